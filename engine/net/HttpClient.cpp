/*
 * Posts one form field over HTTP on a worker thread per request and returns at once with an
 * HttpRequest that the worker completes later. postForm checks the address, sets up the
 * connection, starts the thread and lists the Transfer; runTransfer then stores a reply or an
 * error and sets finished. Threads that are done get joined at the next postForm or in the
 * destructor. The mutex guards the list, while the two atomic flags carry signals between the
 * client and the workers.
 */
#include "engine/net/HttpClient.h"

#include <httplib.h>

#include <chrono>
#include <thread>

#include "engine/net/Url.h"

namespace engine {

// What a worker thread shares with the client. The thread holds the Transfer alive, so the client
// may go away first.
struct HttpClient::Transfer {
    std::shared_ptr<HttpRequest> request;
    std::unique_ptr<httplib::Client> connection;
    // Set by the worker as its last step, so a join after seeing it waits only for the thread to
    // exit.
    std::atomic<bool> finished{false};
    std::atomic<bool> cancelled{false};
    std::thread thread;
};

namespace {

std::string describe(httplib::Error error, double timeoutSeconds) {
    switch (error) {
        case httplib::Error::Read:
            return "no reply within " + std::to_string(timeoutSeconds) + " s (or connection lost)";
        case httplib::Error::ConnectionTimeout:
            return "connection timed out";
        case httplib::Error::Connection:
            return "cannot connect";
        case httplib::Error::Canceled:
            return "cancelled";
        default:
            return httplib::to_string(error);
    }
}

}  // namespace

// Runs on the worker thread. The cancelled flag is tested again after the post, because a stopped
// connection reports some error of its own and "cancelled" should win over it.
void HttpClient::runTransfer(const std::shared_ptr<Transfer>& transfer, const std::string& path,
                             const std::string& field, const std::string& value, double timeoutSeconds) {
    if (transfer->cancelled) {
        transfer->request->finishWithError("cancelled");
    } else {
        httplib::Params params{{field, value}};
        httplib::Result result = transfer->connection->Post(path, params);
        if (transfer->cancelled)
            transfer->request->finishWithError("cancelled");
        else if (result)
            transfer->request->finishWithReply(result->status, result->body);
        else
            transfer->request->finishWithError(describe(result.error(), timeoutSeconds));
    }
    transfer->finished = true;
}

namespace {

// Gives callers a request that is already finished, so early failures arrive the same way as
// network errors.
std::shared_ptr<HttpRequest> failedRequest(const std::string& url, std::string error) {
    auto request = std::make_shared<HttpRequest>(url);
    request->finishWithError(std::move(error));
    return request;
}

}  // namespace

std::shared_ptr<HttpRequest> HttpClient::postForm(const std::string& url, const std::string& field,
                                                  const std::string& value, double timeoutSeconds) {
    joinFinished();
    std::string problem;
    std::optional<Url> parsed = Url::parse(url, &problem);
    if (!parsed) return failedRequest(url, "bad address: " + problem);
    // Written as a negation so that NaN, as well as zero and negative values, selects the default.
    if (!(timeoutSeconds > 0)) timeoutSeconds = kDefaultTimeoutSeconds;

    auto transfer = std::make_shared<Transfer>();
    transfer->request = std::make_shared<HttpRequest>(url);
    try {
        transfer->connection = std::make_unique<httplib::Client>(parsed->origin());
    } catch (const std::exception& e) {
        return failedRequest(url, std::string("cannot create connection: ") + e.what());
    }
    if (!transfer->connection->is_valid())
        return failedRequest(url, "cannot create connection to " + parsed->origin());
    auto timeout = std::chrono::duration<double>(timeoutSeconds);
    // 0.25 s becomes 250000 microseconds. The limit applies to connecting, reading and writing
    // separately, not to the exchange as a whole.
    auto micros = std::chrono::duration_cast<std::chrono::microseconds>(timeout);
    transfer->connection->set_connection_timeout(micros);
    transfer->connection->set_read_timeout(micros);
    transfer->connection->set_write_timeout(micros);

    // Copied now because transfer is moved into the list before the return.
    std::shared_ptr<HttpRequest> request = transfer->request;
    try {
        transfer->thread = std::thread(runTransfer, transfer, parsed->path, field, value, timeoutSeconds);
    } catch (const std::system_error& e) {
        return failedRequest(url, std::string("cannot start worker thread: ") + e.what());
    }
    std::lock_guard lock(mutex_);
    // Listed only once its thread has started, so each listed transfer has a thread to join.
    transfers_.push_back(std::move(transfer));
    return request;
}

size_t HttpClient::inFlight() const {
    std::lock_guard lock(mutex_);
    size_t count = 0;
    for (const auto& transfer : transfers_) count += transfer->finished ? 0 : 1;
    return count;
}

void HttpClient::joinFinished() {
    std::lock_guard lock(mutex_);
    // The join must precede the erase: destroying a std::thread that is still joinable ends the
    // program.
    std::erase_if(transfers_, [](const std::shared_ptr<Transfer>& transfer) {
        if (!transfer->finished) return false;
        transfer->thread.join();
        return true;
    });
}

HttpClient::~HttpClient() {
    std::lock_guard lock(mutex_);
    // All are flagged before any is waited for, so the workers can wind down side by side.
    for (auto& transfer : transfers_) transfer->cancelled = true;
    // stop() shuts the socket of a request in flight; repeated because a worker may only be about
    // to open its socket when first asked.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    for (auto& transfer : transfers_) {
        // The deadline is shared: three stuck transfers hold the destructor for about 2 s in
        // total, not 6.
        while (!transfer->finished && std::chrono::steady_clock::now() < deadline) {
            transfer->connection->stop();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // A worker that outlasts the deadline is detached; its own shared_ptr keeps the Transfer
        // alive until it ends.
        if (transfer->finished)
            transfer->thread.join();
        else
            transfer->thread.detach();
    }
}

}  // namespace engine
