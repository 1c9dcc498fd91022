/*
 * Starts a second copy of the running program that opens many loopback connections and then just
 * holds them. Two pipes join the processes: the child reports its count on standard output, and
 * the parent ends it by closing the child's standard input. The constructor returns only once the
 * full count is open, and release closes the pipe and then collects the child.
 */
#include "bench/server/IdleConnections.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Returns a connected socket the caller must close, or -1 with nothing left open. The source port
// stays 0, so the system picks one.
int connectFrom(const std::string& source, int port) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return -1;
    sockaddr_in from{};
    from.sin_family = AF_INET;
    ::inet_pton(AF_INET, source.c_str(), &from.sin_addr);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<uint16_t>(port));
    ::inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
        ::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

int IdleConnections::holdMain(int port, int count, int perAddress) {
    std::vector<int> held;
    for (int i = 0; i < count; ++i) {
        const int address = i / perAddress;
        const std::string source =
            "127.0." + std::to_string(1 + address / 250) + "." + std::to_string(1 + address % 250);
        int fd = connectFrom(source, port);
        if (fd < 0) break;
        held.push_back(fd);
    }
    std::printf("held %zu\n", held.size());
    // Standard output is a pipe here and therefore buffered; without the flush the parent would
    // wait for the line while this process waits for its input to close.
    std::fflush(stdout);
    char ignored;
    while (::read(STDIN_FILENO, &ignored, 1) > 0) {
    }
    for (int fd : held) ::close(fd);
    return 0;
}

IdleConnections::IdleConnections(int port, int count, int perAddress) {
    int toChild[2], fromChild[2];
    if (::pipe(toChild) != 0) throw std::runtime_error("no pipe for the idle holder");
    if (::pipe(fromChild) != 0) {
        ::close(toChild[0]);
        ::close(toChild[1]);
        throw std::runtime_error("no pipe for the idle holder");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    // If the child kept this write end of its own input, it would never see the end of file that
    // tells it to stop.
    posix_spawn_file_actions_addclose(&actions, toChild[1]);
    posix_spawn_file_actions_addclose(&actions, fromChild[0]);
    std::vector<std::string> args = {"/proc/self/exe", "--hold-idle", std::to_string(port),
                                     std::to_string(count), std::to_string(perAddress)};
    std::vector<char*> argv;
    // These pointers refer into args, which must stay unchanged until the spawn has returned.
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const int spawned = posix_spawn(&child_, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(toChild[0]);
    ::close(fromChild[1]);
    toChild_ = toChild[1];
    if (spawned != 0) {
        ::close(fromChild[0]);
        ::close(toChild_);
        throw std::runtime_error("cannot start the idle holder");
    }
    FILE* reply = ::fdopen(fromChild[0], "r");
    if (!reply || std::fscanf(reply, "held %d", &held_) != 1) held_ = 0;
    if (reply) std::fclose(reply);
    if (held_ < count) {
        // A destructor does not run for an object whose constructor throws, so the child is ended
        // here.
        release();
        throw std::runtime_error("the idle holder opened " + std::to_string(held_) + " of " +
                                 std::to_string(count) + " connections");
    }
}

IdleConnections::~IdleConnections() {
    release();
}

void IdleConnections::release() {
    // Closing comes before the wait, since the child exits only on end of input. Resetting both
    // members makes a second call do nothing.
    if (toChild_ >= 0) ::close(toChild_);
    toChild_ = -1;
    if (child_ > 0) {
        int status = 0;
        ::waitpid(child_, &status, 0);
    }
    child_ = -1;
}
