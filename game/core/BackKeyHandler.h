#pragma once
// The device's back key, handled by Main's frame tick: the first rule of a fixed window order that
// applies is carried out. A message box on show is dismissed as its No button does; then the
// listed windows are closed one at a time, topmost screens first; result and loading screens swallow
// the key; on the lobby it asks whether to quit. While Main::m_MustUpdate is set nothing happens.
//
// Rules of windows whose components do not exist yet are kept in the table as placeholders and are
// skipped, as are rules whose slot is empty. A test fails once a placeholder's window is in the built
// scene, so a placeholder is replaced by its real rule when the window comes.
#include <functional>
#include <string>
#include <vector>

class BackKeyHandler {
  public:
    struct Rule {
        std::string slot;               // the registry slot the rule looks at
        std::function<bool()> applies;  // empty: the window does not exist yet
        std::function<void()> action;   // empty: the key is swallowed
    };

    // The rules in order.
    static const std::vector<Rule>& Rules();
    // Handles one press; returns the slot of the rule carried out, or empty when none applied.
    static std::string Handle();

    // The lobby's rule: queues the exit question (ExitGame, numbered text 185), whose Yes saves and
    // quits. Nothing without a message box.
    static void QueueExitPrompt();
};
