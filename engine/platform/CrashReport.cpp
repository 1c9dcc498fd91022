/*
 * Writes a report from inside a signal handler and moves it aside at a later start. Install
 * prepares what the handler needs beforehand, namely the path, the version, the unwinder and a
 * separate stack, and registers onCrash last. onCrash writes to a fixed file name and truncates
 * it, so TakePrevious must rename an older report before another crash for that report to survive.
 */
#include "engine/platform/CrashReport.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr std::array<int, 5> kSignals = {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS};
constexpr size_t kPathCapacity = 4096;
constexpr int kMaxFrames = 64;

// Set before any handler can run; read only by the handler.
char g_path[kPathCapacity];
char g_version[128];
// The kernel keeps the address of this buffer, so it must not be resized while the handlers are
// installed; Install sizes it once.
std::vector<char> g_altStack;

void put(int fd, const char* text) {
    ssize_t ignored = ::write(fd, text, std::strlen(text));
    (void)ignored;
}

const char* signalName(int sig) {
    switch (sig) {
        case SIGSEGV:
            return "SIGSEGV (invalid memory access)";
        case SIGABRT:
            return "SIGABRT (aborted)";
        case SIGFPE:
            return "SIGFPE (arithmetic fault)";
        case SIGILL:
            return "SIGILL (illegal instruction)";
        case SIGBUS:
            return "SIGBUS (bus error)";
    }
    return "signal";
}

void onCrash(int sig) {
    int fd = ::open(g_path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd >= 0) {
        put(fd, "Pocket Blade crashed\nversion: ");
        put(fd, g_version);
        put(fd, "\nsignal: ");
        put(fd, signalName(sig));
        put(fd, "\n\nstack:\n");
        void* frames[kMaxFrames];
        int count = backtrace(frames, kMaxFrames);
        backtrace_symbols_fd(frames, count, fd);
        put(fd, "\nlast log lines:\n");
        Log::writeRecent(fd);
        ::close(fd);
        put(STDERR_FILENO, "The game crashed; a report is in ");
        put(STDERR_FILENO, g_path);
        put(STDERR_FILENO, "\n");
    }
    // The handler was installed to run once: the signal now ends the process as it would have.
    ::raise(sig);
}

// Cuts text that does not fit and terminates it: the 128 bytes of g_version hold at most 127
// characters. The capacity must be at least 1, as capacity - 1 would wrap around for 0.
void copyInto(char* target, size_t capacity, const std::string& text) {
    size_t n = std::min(text.size(), capacity - 1);
    std::memcpy(target, text.data(), n);
    target[n] = '\0';
}
}  // namespace

void CrashReport::Install(const std::string& folder, const std::string& version) {
    copyInto(g_path, sizeof g_path, (std::filesystem::path(folder) / kFileName).string());
    copyInto(g_version, sizeof g_version, version);
    // backtrace() loads its unwinder on first use: do that now, not inside the handler.
    void* warmUp[1];
    backtrace(warmUp, 1);
    // A stack of its own, so a stack overflow can still be reported.
    if (g_altStack.empty()) {
        g_altStack.resize(std::max<size_t>(SIGSTKSZ, 64 * 1024));
        stack_t stack{};
        stack.ss_sp = g_altStack.data();
        stack.ss_size = g_altStack.size();
        sigaltstack(&stack, nullptr);
    }
    struct sigaction action {};
    action.sa_handler = onCrash;
    // SA_RESETHAND restores the default action before onCrash runs; without it the raise at its
    // end would start the handler again. SA_ONSTACK selects the alternate stack set above.
    action.sa_flags = SA_RESETHAND | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int sig : kSignals) sigaction(sig, &action, nullptr);
}

std::string CrashReport::TakePrevious(const std::string& folder) {
    std::error_code error;
    const std::filesystem::path report = std::filesystem::path(folder) / kFileName;
    if (!std::filesystem::is_regular_file(report, error)) return "";
    struct stat info {};
    // The file's modification time dates the crash itself, not this start, and is written in UTC;
    // the current time stands in when stat fails.
    const std::time_t when = ::stat(report.c_str(), &info) == 0 ? info.st_mtime : std::time(nullptr);
    char stamp[32];
    std::tm utc{};
    gmtime_r(&when, &utc);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    std::filesystem::path kept =
        std::filesystem::path(folder) / (std::string("crash-report-") + stamp + ".txt");
    std::filesystem::rename(report, kept, error);
    if (error) {
        Log::warning("cannot keep the crash report " + report.string() + ": " + error.message());
        // The report still has its old name here, so the next start can find it again.
        return report.string();
    }
    return kept.string();
}

}  // namespace engine
