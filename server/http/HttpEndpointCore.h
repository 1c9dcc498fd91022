#pragma once
// What an endpoint's connections share: the routes, the settings, the connection counts, the stop
// flag and the registry of live connections that stop() walks. Internal to server/http.
#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

#include "server/http/HttpConnectionLimits.h"
#include "server/http/HttpEndpoint.h"

class HttpSession;

// One thread with an io context of its own. A connection lives on one of them for its whole life,
// so its request is read, handled and answered on one thread without handing it to another (each
// such hand-over costs a wake-up, which under load costs more than the request).
struct HttpIoThread {
    // Declared first, so it outlives the io context, whose destruction frees the connections that
    // count themselves out of it.
    std::atomic<size_t> connections{0};
    std::thread thread;
    boost::asio::io_context io{1};
};

struct HttpEndpointCore {
    HttpEndpointCore(HttpRouter routes, HttpEndpointSettings endpointSettings)
        : router(std::move(routes)),
          settings(endpointSettings),
          limits(endpointSettings.maxConnections, endpointSettings.maxConnectionsPerAddress) {}

    void addSession(HttpSession* session, std::weak_ptr<HttpSession> handle);
    void removeSession(HttpSession* session);
    // The live connections right now (each kept alive by the copy).
    std::vector<std::shared_ptr<HttpSession>> liveSessions();
    // Waits until no connection is left or `seconds` have passed; true when none is left.
    bool waitForNoSessions(double seconds);

    const HttpRouter router;
    const HttpEndpointSettings settings;
    HttpConnectionLimits limits;
    std::atomic<bool> stopping{false};

    std::mutex sessionsMutex;
    std::condition_variable sessionsEnded;
    std::unordered_map<HttpSession*, std::weak_ptr<HttpSession>> sessions;

    // The thread with the fewest connections, for the next one.
    HttpIoThread& leastBusyThread();

    // The endpoint tears these down in order once its threads are joined: the acceptor (on the
    // first thread's context), then the io threads, whose contexts free the handlers still queued
    // and with them the last connections, while the registry and the counts they release into
    // still exist.
    std::vector<std::unique_ptr<HttpIoThread>> ioThreads;
    std::optional<boost::asio::ip::tcp::acceptor> acceptor;
    std::optional<boost::asio::steady_timer> acceptPause;  // after the process ran out of descriptors

    std::mutex stateMutex;
    std::condition_variable stateChanged;
    bool started = false;
    bool stopped = false;
};
