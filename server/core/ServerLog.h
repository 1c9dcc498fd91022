#pragma once
// The server's log: one line per message on standard error, safe from every worker thread. Callers
// never pass secrets (payload key, login keys) into it. Whatever a message holds, it stays one line:
// control characters (and the Unicode line and paragraph separators) are written as escapes, a
// backslash as two, and a message is cut at kMaxMessageBytes.
#include <cstddef>
#include <string>
#include <string_view>

class ServerLog {
  public:
    static constexpr size_t kMaxMessageBytes = 2048;

    static void info(std::string_view message);
    static void warning(std::string_view message);
    static void error(std::string_view message);
    // Silences the log (tests that provoke errors on purpose keep their output readable).
    static void setQuiet(bool quiet);

    // At most `maxBytes` of `text` (cut at a UTF-8 character boundary) with a note of how much was
    // cut: outside input inside a message (the log escapes it).
    static std::string cut(std::string_view text, size_t maxBytes);
    // `text` cut as above and escaped as the log escapes it: outside input inside a reply.
    static std::string printable(std::string_view text, size_t maxBytes = kMaxMessageBytes);
};
