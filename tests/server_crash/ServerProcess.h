#pragma once
// The real gameserver binary as a child process: started on 127.0.0.1 with a free port chosen by the
// server itself (its "ready on" line names it), its log drained on a thread so it never blocks, and
// killed or stopped by its process id.
#include <sys/types.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

class ServerProcess {
  public:
    ServerProcess() = default;
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // Starts the server on the database and key file and waits until it listens (at most
    // `waitSeconds`). False, with the log so far in log(), when it exited or did not get ready.
    bool start(const std::vector<std::string>& args, double waitSeconds = 30);
    // The server runs as this user and group (the test must be root); file permissions then apply
    // to it, as they do not to root.
    void runAs(uid_t user, gid_t group) {
        user_ = user;
        group_ = group;
    }
    // SIGKILL, then reaps the process: nothing of it runs any more when this returns.
    void kill();
    // SIGTERM and reap; the exit status (-1 when it ended by a signal).
    int stop();
    // SIGTERM only; waitForExit() reaps.
    void signalStop();
    int waitForExit();

    bool running() const { return pid_ > 0; }
    // The exit status of a start that failed because the server exited (-1 after a signal).
    int exitStatus() const { return exitStatus_; }
    int port() const { return port_; }
    std::string log() const;

  private:
    int reap();
    void drainLog(int fd);

    pid_t pid_ = -1;
    int exitStatus_ = 0;
    uid_t user_ = static_cast<uid_t>(-1);
    gid_t group_ = static_cast<gid_t>(-1);
    int port_ = 0;
    std::thread drain_;
    mutable std::mutex logMutex_;
    std::string log_;
};
