#pragma once
// One HTTP/1.1 listener, event-driven (Boost.Beast on Asio): a connection that is idle or sends
// slowly holds no thread, only its socket and a few hundred bytes, so neither idle keep-alive
// connections nor a trickle of bytes can keep other clients waiting. A handful of threads run the
// sockets and the route handlers; a handler that blocks (a database transaction) holds its thread
// until it returns.
//
// What the endpoint promises, whatever a client sends:
// - a whole request (headers and body) must arrive within `requestDeadlineSeconds` of its first
//   byte, or it is answered 408 and the connection closed;
// - a kept-alive connection with no request for `idleSeconds` is closed;
// - at most `maxConnectionsPerAddress` connections per client address (503 beyond) and
//   `maxConnections` in all (closed at once beyond);
// - headers: at most `maxHeaderBytes` in all (request line included), `maxHeaderFields` fields and
//   `maxHeaderLineBytes` per field, else 431; a body above `maxBodyBytes` gets 413 (at once when
//   its length says so), so no request holds more memory than about the sum of these limits;
// - malformed framing gets 400 and the connection closed: two Content-Length fields, Content-Length
//   beside Transfer-Encoding, a length that is no number, a transfer coding other than "chunked",
//   a body that ends before its length, an HTTP/1.1 request without Host;
// - pipelined requests are answered one at a time, in order;
// - stop() stops accepting, closes idle connections, lets requests in flight finish (a request being
//   received within its deadline, a handler running, a reply being written) for up to
//   `shutdownGraceSeconds`, then closes what is left and joins its threads.
//
// Several endpoints (each its own listener, routes and settings) may run in one process.
#include <cstddef>
#include <memory>
#include <string>

#include "server/http/HttpRouter.h"

struct HttpEndpointCore;

struct HttpEndpointSettings {
    size_t threads = 0;  // 0: twice the hardware threads, at least HttpEndpoint::kMinThreads
    double requestDeadlineSeconds = 10;
    double idleSeconds = 5;
    double writeDeadlineSeconds = 10;  // a reply the client does not take in this time is dropped
    size_t maxConnections = 15000;
    size_t maxConnectionsPerAddress = 64;  // 0: no limit per address
    size_t maxHeaderBytes = 16 * 1024;
    size_t maxHeaderFields = 64;
    size_t maxHeaderLineBytes = 8 * 1024;
    size_t maxBodyBytes = size_t{4} << 20;
    size_t maxRequestsPerConnection = 10000;
    double shutdownGraceSeconds = 10;
    int listenBacklog = 1024;  // a burst of new connections waits here rather than being refused
};

class HttpEndpoint {
  public:
    HttpEndpoint(HttpRouter router, HttpEndpointSettings settings = {});
    ~HttpEndpoint();  // stops
    HttpEndpoint(const HttpEndpoint&) = delete;
    HttpEndpoint& operator=(const HttpEndpoint&) = delete;

    // Binds and listens; port 0 picks a free one. Returns the bound port, or -1 (and the reason in
    // `error`) when the address cannot be bound.
    int bind(const std::string& host, int port, std::string& error);
    // Starts serving on the endpoint's threads and returns at once. Needs a successful bind().
    void start();
    // Blocks until stop() has finished (from another thread or a signal waiter).
    void waitUntilStopped();
    // Graceful stop as described above; safe to call more than once and from any thread but the
    // endpoint's own.
    void stop();

    // Connections open right now (tests and benchmarks).
    size_t openConnections() const;
    static constexpr size_t kMinThreads = 32;
    // The thread count `settings` asks for (its default resolved).
    static size_t threadCount(const HttpEndpointSettings& settings);

  private:
    std::unique_ptr<HttpEndpointCore> core_;
};
