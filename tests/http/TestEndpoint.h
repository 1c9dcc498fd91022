#pragma once
// An endpoint on 127.0.0.1 with a few test routes: POST /echo answers its body, GET /hello a fixed
// text, POST /held waits until the test opens its gate (a request in flight on demand).
#include <gtest/gtest.h>

#include <condition_variable>
#include <memory>
#include <mutex>

#include "server/http/HttpEndpoint.h"
#include "tests/support/RawHttpConnection.h"

namespace httptest {

using testsupport::RawHttpConnection;
using testsupport::rawPost;
using testsupport::RawReply;

class Gate {
  public:
    void open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    void waitOpen() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return open_; });
    }
    void markEntered() {
        std::lock_guard lock(mutex_);
        entered_ = true;
        changed_.notify_all();
    }
    void waitEntered() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return entered_; });
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
    bool entered_ = false;
};

inline HttpRouter testRoutes(Gate& gate) {
    HttpRouter router;
    router.add("POST", "/echo",
               [](const HttpRequest& request) { return HttpResponse::text(200, request.body); });
    router.add("GET", "/hello", [](const HttpRequest&) { return HttpResponse::text(200, "hello"); });
    router.add("POST", "/held", [&gate](const HttpRequest&) {
        gate.markEntered();
        gate.waitOpen();
        return HttpResponse::text(200, "released");
    });
    return router;
}

// Small limits and short deadlines, so the tests see every edge quickly.
inline HttpEndpointSettings smallSettings() {
    HttpEndpointSettings settings;
    settings.threads = 2;
    settings.requestDeadlineSeconds = 30;
    settings.idleSeconds = 30;
    settings.maxHeaderBytes = 4096;
    settings.maxHeaderFields = 20;
    settings.maxHeaderLineBytes = 1024;
    settings.maxBodyBytes = 64 * 1024;
    settings.shutdownGraceSeconds = 5;
    return settings;
}

class EndpointTest : public ::testing::Test {
  protected:
    void serve(HttpEndpointSettings settings = smallSettings()) {
        endpoint = std::make_unique<HttpEndpoint>(testRoutes(gate), settings);
        std::string error;
        port = endpoint->bind("127.0.0.1", 0, error);
        ASSERT_GT(port, 0) << error;
        endpoint->start();
    }
    void TearDown() override {
        gate.open();
        if (endpoint) endpoint->stop();
    }
    RawHttpConnection connect(const char* from = nullptr) { return RawHttpConnection(port, from); }

    // One request on a fresh connection and its reply.
    std::optional<RawReply> exchange(const std::string& bytes, double seconds = 5) {
        RawHttpConnection connection = connect();
        connection.send(bytes);
        return connection.readReply(seconds);
    }

    Gate gate;
    std::unique_ptr<HttpEndpoint> endpoint;
    int port = 0;
};

}  // namespace httptest
