#pragma once
// The debug log. Everything goes to standard error; tests can install a sink and read the error count,
// so a screen that logs an error while it is built fails its test.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
  public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void debug(std::string_view message) { write(LogLevel::Debug, message); }
    static void info(std::string_view message) { write(LogLevel::Info, message); }
    static void warning(std::string_view message) { write(LogLevel::Warning, message); }
    static void error(std::string_view message) { write(LogLevel::Error, message); }
    // Logs a warning only the first time this key is seen in the process (missing sprites, sounds, models).
    static void warnOnce(const std::string& key, std::string_view message);

    static void write(LogLevel level, std::string_view message);
    // Replaces the sink; an empty sink restores standard error. Returns the previous sink.
    static Sink setSink(Sink sink);
    static void setMinimumLevel(LogLevel level);
    static int errorCount();
    static int warningCount();
    static void resetCounts();
    static std::string lastMessage();
};

}  // namespace engine
