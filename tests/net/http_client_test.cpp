/*
 * Drives HttpClient over real loopback sockets and checks how each request ends: answered,
 * refused, timed out, rejected or cancelled. A test starts a peer, posts a form, polls the
 * returned request with waitDone() and only then reads its status, body and error. LoopbackServer
 * gives real answers, while SilentListener and closedPort() supply the peers that never reply. The
 * timing checks use the steady clock with wide margins, so that they tell one outcome from another
 * without measuring speed.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/net/HttpClient.h"

using engine::HttpClient;
using engine::HttpRequest;

namespace {

using Clock = std::chrono::steady_clock;

// Polls every 2 ms until the request is done or the deadline passes. The flag is read once more at
// the end, so a request finishing just at the deadline still counts as done.
bool waitDone(const HttpRequest& request, double seconds = 10) {
    auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    while (!request.isDone() && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return request.isDone();
}

// A cpp-httplib server on 127.0.0.1 with an ephemeral port, run on its own thread.
class LoopbackServer {
  public:
    LoopbackServer() {
        // Answers with the content type, a bar and the decoded field, so one body comparison
        // covers both the header and the form encoding.
        server_.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("Content-Type") + "|" + req.get_param_value("data"),
                            "text/plain");
        });
        server_.Post("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such page", "text/plain");
        });
        server_.Post("/broken", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("oops", "text/plain");
        });
        // Binding comes before the thread starts, so port_ is already set when url() is called.
        // The constructor then waits until the server runs, which also means the destructor's
        // stop() has a running loop to end before join().
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        server_.stop();
        thread_.join();
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

  private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

// A socket that listens but never accepts or answers: the kernel completes the connection and the
// client then waits for a reply that never comes.
class SilentListener {
  public:
    SilentListener() {
        // The address keeps port 0, which lets the kernel choose a free port; getsockname() then
        // reads back the one it chose.
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(fd_, 4);
        socklen_t length = sizeof address;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~SilentListener() { ::close(fd_); }
    int port() const { return port_; }

  private:
    int fd_ = -1;
    int port_ = 0;
};

// A loopback port on which nothing listens.
int closedPort() {
    // The port number is copied into the return value before the listener's destructor closes the
    // socket, so the caller gets a port that has just been released.
    SilentListener listener;
    return listener.port();
}

}  // namespace

TEST(HttpClient, PostsOneFormFieldAndReturnsTheBody) {
    LoopbackServer server;
    HttpClient client;
    // The value holds the characters that form encoding must escape. Sent raw, the & would end the
    // field after "a=b", and the + would be decoded as a space.
    auto request = client.postForm(server.url("/echo"), "data", "a=b&c d+용");
    ASSERT_TRUE(waitDone(*request));
    EXPECT_TRUE(request->succeeded()) << request->error();
    EXPECT_EQ(request->status(), 200);
    EXPECT_EQ(request->body(), "application/x-www-form-urlencoded|a=b&c d+용");
    EXPECT_EQ(request->error(), "");
}

TEST(HttpClient, ReportsErrorStatusesWithTheirBody) {
    LoopbackServer server;
    HttpClient client;
    // An HTTP error is a finished exchange: the request fails, yet it keeps the status and the
    // body, and its error text is built from the status, as in "HTTP 404".
    for (auto [path, status, body] :
         {std::tuple{"/missing", 404, "no such page"}, std::tuple{"/broken", 500, "oops"}}) {
        SCOPED_TRACE(path);
        auto request = client.postForm(server.url(path), "data", "x");
        ASSERT_TRUE(waitDone(*request));
        EXPECT_FALSE(request->succeeded());
        EXPECT_EQ(request->status(), status);
        EXPECT_EQ(request->body(), body);
        EXPECT_EQ(request->error(), "HTTP " + std::to_string(status));
    }
}

TEST(HttpClient, ServerThatNeverAnswersHitsTheTimeout) {
    SilentListener listener;
    HttpClient client;
    auto start = Clock::now();
    auto request =
        client.postForm("http://127.0.0.1:" + std::to_string(listener.port()) + "/", "data", "x", 1.0);
    // postForm() must return before the exchange ends, so the request is still open here.
    EXPECT_FALSE(request->isDone());
    ASSERT_TRUE(waitDone(*request, 5));
    double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    EXPECT_FALSE(request->succeeded());
    EXPECT_EQ(request->status(), 0);
    EXPECT_FALSE(request->error().empty());
    // The timeout is 1 second: ending before 0.9 would mean failing for another reason, ending
    // after 3 would mean the timeout was not applied.
    EXPECT_GE(elapsed, 0.9);
    EXPECT_LT(elapsed, 3.0);
}

TEST(HttpClient, UnreachablePortFailsFast) {
    HttpClient client;
    auto start = Clock::now();
    auto request =
        client.postForm("http://127.0.0.1:" + std::to_string(closedPort()) + "/", "data", "x", 5.0);
    ASSERT_TRUE(waitDone(*request, 5));
    EXPECT_FALSE(request->succeeded());
    EXPECT_EQ(request->status(), 0);
    EXPECT_FALSE(request->error().empty());
    // The timeout is 5 seconds, so finishing within 1 shows that the refused connection was
    // reported and not waited out.
    EXPECT_LT(std::chrono::duration<double>(Clock::now() - start).count(), 1.0);
}

TEST(HttpClient, BadAddressGivesAFailedRequestAtOnce) {
    HttpClient client;
    // An unsupported scheme, a text without a scheme and a port above 65535. There is no
    // waitDone() here, because the request must already be done when postForm() returns.
    for (const char* url : {"ftp://127.0.0.1/", "not an address", "http://127.0.0.1:99999/"}) {
        auto request = client.postForm(url, "data", "x");
        EXPECT_TRUE(request->isDone()) << url;
        EXPECT_FALSE(request->succeeded()) << url;
        EXPECT_NE(request->error().find("bad address"), std::string::npos) << request->error();
    }
    EXPECT_EQ(client.inFlight(), 0u);
}

TEST(HttpClient, DestroyingTheClientStopsRequestsInFlight) {
    SilentListener listener;
    // Declared outside the inner scope so that the request outlives the client and can be
    // inspected after the client is destroyed.
    std::shared_ptr<HttpRequest> request;
    auto start = Clock::now();
    {
        HttpClient client;
        request =
            client.postForm("http://127.0.0.1:" + std::to_string(listener.port()) + "/", "data", "x", 20.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_EQ(client.inFlight(), 1u);
    }
    // The request had 20 seconds to run, so leaving the scope within 3 shows that the destructor
    // does not wait for the timeout.
    EXPECT_LT(std::chrono::duration<double>(Clock::now() - start).count(), 3.0);
    ASSERT_TRUE(waitDone(*request, 3));
    EXPECT_FALSE(request->succeeded());
    EXPECT_EQ(request->error(), "cancelled");
}
