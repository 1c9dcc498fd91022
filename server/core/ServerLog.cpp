#include "server/core/ServerLog.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace {

std::mutex g_mutex;
std::atomic<bool> g_quiet{false};

void write(const char* level, std::string_view message) {
    if (g_quiet) return;
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
    std::lock_guard lock(g_mutex);
    std::fprintf(stderr, "%s %s %.*s\n", stamp, level, static_cast<int>(message.size()), message.data());
}

}  // namespace

void ServerLog::info(std::string_view message) {
    write("info", message);
}
void ServerLog::warning(std::string_view message) {
    write("warning", message);
}
void ServerLog::error(std::string_view message) {
    write("error", message);
}
void ServerLog::setQuiet(bool quiet) {
    g_quiet = quiet;
}
