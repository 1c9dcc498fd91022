/*
 * Accepts connections on one listener and spreads them over threads that each run their own io
 * context. The listener and its pause timer belong to the first context; each accepted socket is
 * given to the thread with the fewest connections, and its session is then driven through that
 * session's executor. Sessions are registered in the core, which lets stop() reach them from
 * outside. The order of calls is bind, start, stop, and stopping is final: a stopped endpoint does
 * not start again.
 */
#include "server/http/HttpEndpoint.h"

#include <sched.h>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/post.hpp>
#include <chrono>

#include "server/http/HttpEndpointCore.h"
#include "server/http/HttpSession.h"

namespace net = boost::asio;
using tcp = net::ip::tcp;

namespace {

void acceptNext(HttpEndpointCore& core);

// Out of descriptors: accepting again at once would spin, so wait a moment for some to close.
void pauseAccepting(HttpEndpointCore& core) {
    core.acceptPause->expires_after(std::chrono::milliseconds(50));
    // A cancelled timer or a stop ends the accept chain here, since nothing else would call
    // acceptNext again.
    core.acceptPause->async_wait([&core](boost::system::error_code error) {
        if (!error && !core.stopping) acceptNext(core);
    });
}

void serve(HttpEndpointCore& core, HttpIoThread& home, tcp::socket socket) {
    boost::system::error_code error;
    tcp::endpoint peer = socket.remote_endpoint(error);
    if (error) return;  // gone before we looked
    socket.set_option(tcp::no_delay(true), error);
    const std::string address = peer.address().to_string();
    const HttpConnectionLimits::Admission admission = core.limits.admit(address);
    if (admission == HttpConnectionLimits::Admission::OverTotalLimit) return;  // closes the socket
    // A connection over its address limit still gets a session, so that it can be told of the
    // refusal; one over the total limit gets none.
    const bool admitted = admission == HttpConnectionLimits::Admission::Admitted;
    ++home.connections;
    auto session = std::make_shared<HttpSession>(std::move(socket), core, home, address, admitted);
    core.addSession(session.get(), session);
    // This code runs on the listener's thread, so the session's first step is posted to its own
    // executor instead of being called here.
    net::post(session->executor(), [session, admitted] {
        if (admitted)
            session->start();
        else
            session->refuseAtOnce();
    });
}

void acceptNext(HttpEndpointCore& core) {
    // The thread is chosen when the accept is armed, not when the client arrives, so the balance
    // is approximate.
    HttpIoThread& home = core.leastBusyThread();
    core.acceptor->async_accept(home.io, [&core, &home](boost::system::error_code error, tcp::socket socket) {
        if (core.stopping || error == net::error::operation_aborted) return;
        if (error == net::error::no_descriptors || error == net::error::no_buffer_space ||
            error == net::error::no_memory)
            return pauseAccepting(core);
        // Other errors, such as a client that gave up while queued, cost only that connection;
        // accepting goes on.
        if (!error) serve(core, home, std::move(socket));
        acceptNext(core);
    });
}

}  // namespace

HttpIoThread& HttpEndpointCore::leastBusyThread() {
    HttpIoThread* least = ioThreads.front().get();
    // The strict comparison gives a tie to the earlier thread: counts of 3, 1, 1 pick the second.
    for (const auto& thread : ioThreads)
        if (thread->connections < least->connections) least = thread.get();
    return *least;
}

void HttpEndpointCore::addSession(HttpSession* session, std::weak_ptr<HttpSession> handle) {
    std::lock_guard lock(sessionsMutex);
    sessions.emplace(session, std::move(handle));
}

void HttpEndpointCore::removeSession(HttpSession* session) {
    std::lock_guard lock(sessionsMutex);
    sessions.erase(session);
    if (sessions.empty()) sessionsEnded.notify_all();
}

std::vector<std::shared_ptr<HttpSession>> HttpEndpointCore::liveSessions() {
    std::vector<std::shared_ptr<HttpSession>> live;
    std::lock_guard lock(sessionsMutex);
    // A session whose last owner has gone may still be registered; its handle no longer locks, and
    // it is skipped.
    for (auto& [raw, handle] : sessions)
        if (std::shared_ptr<HttpSession> session = handle.lock()) live.push_back(std::move(session));
    return live;
}

bool HttpEndpointCore::waitForNoSessions(double seconds) {
    std::unique_lock lock(sessionsMutex);
    // The predicate returns at once when the registry is already empty and ignores spurious
    // wake-ups.
    return sessionsEnded.wait_for(lock, std::chrono::duration<double>(seconds),
                                  [this] { return sessions.empty(); });
}

// An explicit setting is used as it stands, even below the floor. By default 8 processors give
// max(32, 16) = 32 threads and 20 give 40.
size_t HttpEndpoint::threadCount(const HttpEndpointSettings& settings) {
    if (settings.threads != 0) return settings.threads;
    // The processors this process may run on (taskset, a container's share), not all the machine's.
    cpu_set_t usable;
    size_t processors = sched_getaffinity(0, sizeof usable, &usable) == 0 ? CPU_COUNT(&usable) : 0;
    if (processors == 0) processors = std::thread::hardware_concurrency();
    // Handlers block on the database, so the floor is set by how many transactions should be able
    // to wait on one commit together rather than by the processors: with fewer threads than busy
    // clients, clients sharing a thread queue behind each other's commit.
    return std::max<size_t>(kMinThreads, 2 * processors);
}

HttpEndpoint::HttpEndpoint(HttpRouter router, HttpEndpointSettings settings)
    : core_(std::make_unique<HttpEndpointCore>(std::move(router), settings)) {
    for (size_t i = 0; i < threadCount(settings); ++i)
        core_->ioThreads.push_back(std::make_unique<HttpIoThread>());
    core_->acceptPause.emplace(core_->ioThreads.front()->io);
}

HttpEndpoint::~HttpEndpoint() {
    stop();
    core_->acceptPause.reset();
    core_->acceptor.reset();
    core_->ioThreads.clear();
}

int HttpEndpoint::bind(const std::string& host, int port, std::string& error) {
    boost::system::error_code failure;
    // Only a literal address is accepted; a host name is not resolved.
    net::ip::address address = net::ip::make_address(host, failure);
    if (failure) {
        error = "not an IP address: " + host;
        return -1;
    }
    tcp::endpoint where(address, static_cast<unsigned short>(port));
    tcp::acceptor acceptor(core_->ioThreads.front()->io);
    acceptor.open(where.protocol(), failure);
    // Lets a restarted server bind again while connections of the previous run are still in
    // TIME_WAIT.
    if (!failure) acceptor.set_option(net::socket_base::reuse_address(true), failure);
    if (!failure) acceptor.bind(where, failure);
    if (!failure) acceptor.listen(core_->settings.listenBacklog, failure);
    tcp::endpoint bound = failure ? tcp::endpoint() : acceptor.local_endpoint(failure);
    if (!failure) {
        // The acceptor is stored only after every step has succeeded. A failed bind therefore
        // stores none, and start() does nothing without one.
        core_->acceptor.emplace(std::move(acceptor));
        return bound.port();
    }
    error = "cannot listen on " + host + ":" + std::to_string(port) + ": " + failure.message();
    return -1;
}

void HttpEndpoint::start() {
    std::lock_guard lock(core_->stateMutex);
    // A stop that came first (a signal right after bind) wins: nothing starts.
    if (core_->started || core_->stopping || !core_->acceptor) return;
    core_->started = true;
    // The first accept is armed before any thread runs, so nothing else can be using the listener
    // yet.
    acceptNext(*core_);
    for (const auto& ioThread : core_->ioThreads) {
        ioThread->thread = std::thread([io = &ioThread->io] {
            // Without the work guard, run() would return at once on a context that has no
            // connection yet, and its thread would end.
            auto work = net::make_work_guard(*io);
            io->run();
        });
    }
}

void HttpEndpoint::stop() {
    bool started = false;
    {
        std::unique_lock lock(core_->stateMutex);
        // The exchange lets exactly one caller do the stopping; later callers wait until it has
        // finished.
        if (core_->stopped || core_->stopping.exchange(true)) {
            core_->stateChanged.wait(lock, [this] { return core_->stopped; });
            return;
        }
        started = core_->started;
    }
    HttpEndpointCore& core = *core_;
    if (!started) {
        // No thread runs the listener yet: close it here, so the port refuses at once.
        boost::system::error_code ignored;
        if (core.acceptor) core.acceptor->close(ignored);
    } else if (core.acceptor) {
        // Once threads run, the listener and timer are touched only on their own context, because
        // Asio objects must not be used from two threads at once.
        net::post(core.acceptor->get_executor(), [&core] {
            boost::system::error_code ignored;
            core.acceptor->close(ignored);
            core.acceptPause->cancel();
        });
    }
    for (const std::shared_ptr<HttpSession>& session : core.liveSessions())
        net::post(session->executor(), [session] { session->stopGracefully(); });
    // The grace period can pass twice, once for requests to finish and once for forced closes: 10
    // seconds means up to about 20 before the contexts are stopped.
    if (!core.waitForNoSessions(core.settings.shutdownGraceSeconds)) {
        for (const std::shared_ptr<HttpSession>& session : core.liveSessions())
            net::post(session->executor(), [session] { session->closeNow(); });
        core.waitForNoSessions(core.settings.shutdownGraceSeconds);
    }
    // Every context is told to stop before the first join, so the threads wind down together.
    // Threads never started are not joinable and are skipped.
    for (const auto& ioThread : core.ioThreads) ioThread->io.stop();
    for (const auto& ioThread : core.ioThreads)
        if (ioThread->thread.joinable()) ioThread->thread.join();
    std::lock_guard lock(core.stateMutex);
    core.stopped = true;
    core.stateChanged.notify_all();
}

void HttpEndpoint::waitUntilStopped() {
    std::unique_lock lock(core_->stateMutex);
    core_->stateChanged.wait(lock, [this] { return core_->stopped; });
}

size_t HttpEndpoint::openConnections() const {
    return core_->limits.open();
}
