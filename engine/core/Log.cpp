/*
 * Passes each log message to the installed sink or, without one, to standard error, and on the way
 * updates the counts, the last message and a ring of recent lines. One mutex guards the shared
 * state. The ring is filled while that mutex is held but read without it, using only an atomic
 * counter. The mutex is not recursive, so code here releases it before calling the sink or logging
 * again.
 */
#include "engine/core/Log.h"

#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <unordered_set>

namespace engine {

namespace {
struct LogState {
    std::mutex mutex;
    Log::Sink sink;
    LogLevel minimum = LogLevel::Info;
    int errors = 0;
    int warnings = 0;
    std::string last;
    std::unordered_set<std::string> onceKeys;
};
// The last lines in fixed storage, so a signal handler can read them without allocating or
// locking; a line being overwritten at the moment of a crash may come out mixed.
struct RecentLines {
    std::array<std::array<char, Log::kRecentLineLength + 1>, Log::kRecentLines> lines{};
    // Counts the lines stored so far rather than naming a slot; the slot is this value modulo
    // kRecentLines, so after 23 lines the next one replaces slot 3.
    std::atomic<unsigned> next{0};
};
RecentLines& recent() {
    static RecentLines r;
    return r;
}
void remember(LogLevel level, std::string_view message);
LogState& state() {
    static LogState s;
    return s;
}
const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}
void remember(LogLevel level, std::string_view message) {
    // Indexed by the numeric value of LogLevel, so the order must match the enum.
    static constexpr const char* kTags[] = {"[debug] ", "[info] ", "[warning] ", "[error] "};
    RecentLines& r = recent();
    auto& line = r.lines[r.next.load() % Log::kRecentLines];
    std::string_view tag = kTags[static_cast<int>(level)];
    size_t n = std::min(tag.size(), line.size() - 1);
    std::memcpy(line.data(), tag.data(), n);
    // The tag uses up part of the line: after the 7 bytes of "[info] ", 233 of the 240 remain for
    // the message.
    size_t m = std::min(message.size(), line.size() - 1 - n);
    std::memcpy(line.data() + n, message.data(), m);
    line[n + m] = '\0';
    // Advanced last, so a reader counts the new line only once its text and terminator are in
    // place.
    r.next.fetch_add(1);
}
}  // namespace

void Log::writeRecent(int fd) {
    RecentLines& r = recent();
    const unsigned end = r.next.load();
    const unsigned count = std::min<unsigned>(end, kRecentLines);
    // Goes from oldest to newest: with 23 lines stored, i runs from 3 to 22.
    for (unsigned i = end - count; i != end; ++i) {
        const char* line = r.lines[i % kRecentLines].data();
        ssize_t ignored = ::write(fd, line, std::strlen(line));
        ignored = ::write(fd, "\n", 1);
        (void)ignored;
    }
}

void Log::write(LogLevel level, std::string_view message) {
    Sink sink;
    {
        std::lock_guard lock(state().mutex);
        if (level == LogLevel::Error) ++state().errors;
        if (level == LogLevel::Warning) ++state().warnings;
        state().last.assign(message);
        if (level >= LogLevel::Info) remember(level, message);
        // Counts and last message are already updated, so a filtered message still shows there. An
        // installed sink gets every level, whatever the minimum.
        if (level < state().minimum && !state().sink) return;
        // Copied so it can run after the lock is released; a sink that logs or replaces itself
        // would otherwise deadlock.
        sink = state().sink;
    }
    if (sink) {
        sink(level, message);
        return;
    }
    std::fprintf(stderr, "[%s] %.*s\n", levelName(level), static_cast<int>(message.size()), message.data());
}

void Log::warnOnce(const std::string& key, std::string_view message) {
    {
        std::lock_guard lock(state().mutex);
        if (!state().onceKeys.insert(key).second) return;
    }
    // Outside the locked block because write takes the same mutex.
    warning(message);
}

Log::Sink Log::setSink(Sink sink) {
    std::lock_guard lock(state().mutex);
    std::swap(state().sink, sink);
    return sink;
}

void Log::setMinimumLevel(LogLevel level) {
    std::lock_guard lock(state().mutex);
    state().minimum = level;
}

int Log::errorCount() {
    std::lock_guard lock(state().mutex);
    return state().errors;
}

int Log::warningCount() {
    std::lock_guard lock(state().mutex);
    return state().warnings;
}

void Log::resetCounts() {
    std::lock_guard lock(state().mutex);
    state().errors = 0;
    state().warnings = 0;
}

std::string Log::lastMessage() {
    std::lock_guard lock(state().mutex);
    return state().last;
}

}  // namespace engine
