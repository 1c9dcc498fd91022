#pragma once
// A TCP connection to a test server that sends exactly the bytes a test gives it (malformed
// requests, trickles, pipelines) and reads raw HTTP replies with a time limit.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace testsupport {

struct RawReply {
    int status = 0;
    std::string head;  // status line and headers
    std::string body;
    bool closes() const { return head.find("Connection: close") != std::string::npos; }
};

class RawHttpConnection {
  public:
    // Connects to 127.0.0.1:port, from `sourceAddress` when given (any address of 127.0.0.0/8).
    explicit RawHttpConnection(int port, const char* sourceAddress = nullptr) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        if (fd_ < 0) return;
        int one = 1;
        ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        if (sourceAddress) {
            sockaddr_in source{};
            source.sin_family = AF_INET;
            ::inet_pton(AF_INET, sourceAddress, &source.sin_addr);
            if (::bind(fd_, reinterpret_cast<sockaddr*>(&source), sizeof source) != 0) {
                close();
                return;
            }
        }
        sockaddr_in server{};
        server.sin_family = AF_INET;
        server.sin_port = htons(static_cast<uint16_t>(port));
        ::inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
        if (::connect(fd_, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0) close();
    }
    ~RawHttpConnection() { close(); }
    RawHttpConnection(const RawHttpConnection&) = delete;
    RawHttpConnection& operator=(const RawHttpConnection&) = delete;
    RawHttpConnection(RawHttpConnection&& other) noexcept
        : fd_(other.fd_), ended_(other.ended_), pending_(std::move(other.pending_)) {
        other.fd_ = -1;
    }

    bool connected() const { return fd_ >= 0; }

    // False when the server no longer takes bytes (closed or reset).
    bool send(std::string_view bytes) {
        while (!bytes.empty() && fd_ >= 0) {
            ssize_t sent = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) return false;
            bytes.remove_prefix(static_cast<size_t>(sent));
        }
        return fd_ >= 0;
    }
    void shutdownSending() {
        if (fd_ >= 0) ::shutdown(fd_, SHUT_WR);
    }

    // The next whole reply (by its Content-Length), or nullopt when none arrives within `seconds`
    // or the connection ends first.
    std::optional<RawReply> readReply(double seconds = 5) {
        const auto until = deadline(seconds);
        for (;;) {
            size_t headEnd = pending_.find("\r\n\r\n");
            if (headEnd != std::string::npos) {
                RawReply reply;
                reply.head = pending_.substr(0, headEnd);
                size_t length = contentLength(reply.head);
                if (pending_.size() >= headEnd + 4 + length) {
                    reply.status = std::stoi(reply.head.substr(9, 3));
                    reply.body = pending_.substr(headEnd + 4, length);
                    pending_.erase(0, headEnd + 4 + length);
                    return reply;
                }
            }
            if (!readSome(until)) return std::nullopt;
        }
    }

    // True when the server closes the connection (end of stream or reset) within `seconds`; bytes
    // that arrive meanwhile are kept for readReply.
    bool closedByServer(double seconds) {
        const auto until = deadline(seconds);
        while (readSome(until)) {
        }
        return ended_;
    }

  private:
    using Clock = std::chrono::steady_clock;
    static Clock::time_point deadline(double seconds) {
        return Clock::now() +
               std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    }
    static size_t contentLength(const std::string& head) {
        size_t at = head.find("Content-Length: ");
        return at == std::string::npos ? 0 : std::stoul(head.substr(at + 16));
    }
    // Reads what arrives before `until`; false on time-out or end of stream.
    bool readSome(Clock::time_point until) {
        if (fd_ < 0 || ended_) return false;
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        if (left <= 0) return false;
        pollfd waiting{fd_, POLLIN, 0};
        if (::poll(&waiting, 1, static_cast<int>(left)) <= 0) return false;
        char chunk[16384];
        ssize_t got = ::recv(fd_, chunk, sizeof chunk, 0);
        if (got <= 0) {
            ended_ = true;
            return false;
        }
        pending_.append(chunk, static_cast<size_t>(got));
        return true;
    }
    void close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

    int fd_ = -1;
    bool ended_ = false;
    std::string pending_;
};

// "POST path HTTP/1.1" with Host and Content-Length for `body`, plus `extraHeaders` (each ending
// in CR LF).
inline std::string rawPost(std::string_view path, std::string_view body, std::string_view extraHeaders = {}) {
    return "POST " + std::string(path) +
           " HTTP/1.1\r\nHost: test\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" +
           std::string(extraHeaders) + "\r\n" + std::string(body);
}

}  // namespace testsupport
