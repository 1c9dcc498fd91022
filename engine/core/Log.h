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
    // Writes the last log lines (at most kRecentLines, each cut at kRecentLineLength bytes) to a
    // file descriptor with write() alone: safe in a signal handler (the crash report).
    static constexpr int kRecentLines = 20;
    static constexpr int kRecentLineLength = 240;
    static void writeRecent(int fd);
};

}  // namespace engine
