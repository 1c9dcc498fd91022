#include "engine/core/Log.h"

#include <cstdio>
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
}  // namespace

void Log::write(LogLevel level, std::string_view message) {
    Sink sink;
    {
        std::lock_guard lock(state().mutex);
        if (level == LogLevel::Error) ++state().errors;
        if (level == LogLevel::Warning) ++state().warnings;
        state().last.assign(message);
        if (level < state().minimum && !state().sink) return;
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
