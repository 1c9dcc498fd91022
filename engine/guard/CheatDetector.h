#pragma once
// The process-wide place where anti-cheat checks report what they saw. The game installs a
// callback (to tell the server, or to end the session); without one, reports are logged.
#include <functional>

namespace engine {

enum class CheatKind { GuardedValueTampered, SpeedHack };

const char* cheatKindName(CheatKind kind);

class CheatDetector {
  public:
    using Callback = std::function<void(CheatKind)>;

    // Replaces the callback (an empty one restores logging) and returns the previous one.
    static Callback setCallback(Callback callback);
    // Logs a warning and calls the callback. Safe from any thread; the callback runs on the caller's.
    static void report(CheatKind kind);
};

}  // namespace engine
