/*
 * Runs the server as a forked child whose stdout and stderr share one pipe, which a background
 * thread reads into a capped log. start() watches that log for the ready line and, between looks,
 * checks whether the child has already exited. Later endings go through reap(), which waits for
 * the child and then joins the reader. Both threads use log_ under logMutex_, and a pid_ above 0
 * means a child still has to be reaped.
 */
#include "tests/server_crash/ServerProcess.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <regex>

namespace {

// The log kept for a failure message: the last part is what explains it.
constexpr size_t kLogKeep = 64 * 1024;

}  // namespace

ServerProcess::~ServerProcess() {
    if (running()) kill();
    if (drain_.joinable()) drain_.join();
}

bool ServerProcess::start(const std::vector<std::string>& args, double waitSeconds) {
    if (drain_.joinable()) drain_.join();
    {
        std::lock_guard lock(logMutex_);
        log_.clear();
    }
    port_ = 0;
    int pipeFds[2];
    // O_CLOEXEC closes both original descriptors at exec, while the dup2 copies stay open, so the
    // server holds the pipe only as its stdout and stderr.
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return false;
    std::vector<std::string> argvText = {PB_GAMESERVER_PATH};
    argvText.insert(argvText.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& text : argvText) argv.push_back(text.data());
    argv.push_back(nullptr);

    pid_ = fork();
    if (pid_ == 0) {
        dup2(pipeFds[1], STDERR_FILENO);
        dup2(pipeFds[1], STDOUT_FILENO);
        // The user changes last, because after setuid the process would lack the right to change
        // its groups.
        if (user_ != static_cast<uid_t>(-1) &&
            (setgroups(0, nullptr) != 0 || setgid(group_) != 0 || setuid(user_) != 0))
            _exit(126);
        execv(argv[0], argv.data());
        _exit(127);
    }
    // While the parent held a write end, the reader would never see end of file and joining it
    // would hang.
    close(pipeFds[1]);
    if (pid_ < 0) {
        close(pipeFds[0]);
        return false;
    }
    drain_ = std::thread([this, fd = pipeFds[0]] { drainLog(fd); });

    static const std::regex ready(R"(ready on [0-9.]+:([0-9]+))");
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<double>(waitSeconds);
    while (std::chrono::steady_clock::now() < giveUp) {
        std::smatch match;
        std::string text = log();
        if (std::regex_search(text, match, ready)) {
            port_ = std::stoi(match[1]);
            return true;
        }
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            if (drain_.joinable()) drain_.join();  // the whole log of the failed start
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    kill();
    return false;
}

void ServerProcess::drainLog(int fd) {
    char buffer[4096];
    while (true) {
        ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        std::lock_guard lock(logMutex_);
        log_.append(buffer, static_cast<size_t>(got));
        // Past 131072 bytes the log is cut to its last 65536, so the text is not shifted on every
        // read.
        if (log_.size() > 2 * kLogKeep) log_.erase(0, log_.size() - kLogKeep);
    }
    close(fd);
}

void ServerProcess::kill() {
    if (!running()) return;
    ::kill(pid_, SIGKILL);
    reap();
}

int ServerProcess::stop() {
    if (!running()) return -1;
    ::kill(pid_, SIGTERM);
    return reap();
}

void ServerProcess::signalStop() {
    if (running()) ::kill(pid_, SIGTERM);
}

int ServerProcess::waitForExit() {
    return running() ? reap() : -1;
}

int ServerProcess::reap() {
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    // The join comes after the wait: the child's death closes its pipe ends, so the reader can
    // finish and the log is complete.
    if (drain_.joinable()) drain_.join();
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ServerProcess::log() const {
    std::lock_guard lock(logMutex_);
    return log_;
}
