#pragma once
// The game's one HTTP endpoint on cpp-httplib: a POST to any path with the form field "data" is
// answered by the RequestHandler. Tuned for many short keep-alive requests: TCP_NODELAY (without it
// every keep-alive reply waits ~40 ms for delayed ACKs), a thread pool sized to the machine, a long
// keep-alive count, and a bounded body. A keep-alive connection holds its worker until it closes, so
// an idle one is dropped after a few seconds rather than keeping a worker from other clients.
#include <httplib.h>

#include <memory>
#include <string>
#include <thread>

#include "server/api/RequestHandler.h"

struct HttpSettings {
    size_t threads = 0;                     // 0: twice the hardware threads, at least 8
    size_t keepAliveMaxCount = 10000;       // requests per connection
    time_t keepAliveTimeoutSeconds = 5;     // idle seconds before a kept connection is closed
    size_t maxBodyBytes = size_t{4} << 20;  // larger bodies are refused with 413
};

class GameHttpServer {
  public:
    GameHttpServer(RequestHandler& handler, HttpSettings settings = {});
    // Gives `server` this server's connection settings (thread pool, TCP_NODELAY, keep-alive, body
    // limit); benchmarks use it to measure a bare handler under the same conditions.
    static void applySettings(httplib::Server& server, const HttpSettings& settings);
    // The worker count `settings` asks for (its default resolved).
    static size_t workerCount(const HttpSettings& settings);
    // Binds `server` as bind() does, with a listen queue of kListenBacklog connections: the library's
    // own queue of 5 drops connections in a burst, and the game opens a connection per request.
    static int bindServer(httplib::Server& server, const std::string& host, int port);
    static constexpr int kListenBacklog = 1024;
    ~GameHttpServer();
    GameHttpServer(const GameHttpServer&) = delete;
    GameHttpServer& operator=(const GameHttpServer&) = delete;

    // Binds; port 0 picks a free one. Returns the bound port, or -1 when binding failed.
    int bind(const std::string& host, int port);
    // Serves until stop(); returns false when serving could not start.
    bool run();
    // Serves on a background thread (tests); returns once requests are accepted.
    void runInBackground();
    void stop();

  private:
    void handlePost(const httplib::Request& request, httplib::Response& response,
                    const httplib::ContentReader& reader);

    RequestHandler& handler_;
    HttpSettings settings_;
    httplib::Server server_;
    std::thread background_;
};
