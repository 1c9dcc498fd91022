#pragma once
// One HTTP exchange in progress. The client's worker thread fills it in; the main thread polls
// isDone() and then reads the outcome. All accessors are safe from any thread.
#include <atomic>
#include <mutex>
#include <string>

namespace engine {

class HttpRequest {
  public:
    explicit HttpRequest(std::string url) : url_(std::move(url)) {}

    const std::string& url() const { return url_; }
    // True once the exchange has finished, failed or timed out; the outcome no longer changes.
    bool isDone() const { return done_.load(std::memory_order_acquire); }
    // Done, a reply arrived, and its status is 2xx.
    bool succeeded() const;
    // The reply's HTTP status, or 0 when no reply arrived (not done, refused, timed out).
    int status() const;
    // The reply body (also for non-2xx replies); empty while not done.
    std::string body() const;
    // Why the request did not succeed ("HTTP 404", "timed out", ...); empty on success or while running.
    std::string error() const;

    // Called once by the worker: a reply arrived.
    void finishWithReply(int status, std::string body);
    // Called once by the worker: no reply (connection refused, time-out, bad address).
    void finishWithError(std::string error);

  private:
    void markDone();

    const std::string url_;
    mutable std::mutex mutex_;
    int status_ = 0;
    std::string body_;
    std::string error_;
    std::atomic<bool> done_{false};
};

}  // namespace engine
