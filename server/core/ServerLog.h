#pragma once
// The server's log: one line per message on standard error, safe from every worker thread. Callers
// never pass secrets (payload key, login keys) into it.
#include <string_view>

class ServerLog {
  public:
    static void info(std::string_view message);
    static void warning(std::string_view message);
    static void error(std::string_view message);
    // Silences the log (tests that provoke errors on purpose keep their output readable).
    static void setQuiet(bool quiet);
};
