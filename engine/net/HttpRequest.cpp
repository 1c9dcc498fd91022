/*
 * Stores the outcome of one exchange under a mutex and sets the atomic done flag only after the
 * fields are written, so a thread that sees isDone() also sees the final outcome.
 */
#include "engine/net/HttpRequest.h"

namespace engine {

bool HttpRequest::succeeded() const {
    if (!isDone()) return false;
    std::lock_guard lock(mutex_);
    return status_ >= 200 && status_ < 300;
}

int HttpRequest::status() const {
    std::lock_guard lock(mutex_);
    return status_;
}

std::string HttpRequest::body() const {
    std::lock_guard lock(mutex_);
    return body_;
}

std::string HttpRequest::error() const {
    std::lock_guard lock(mutex_);
    return error_;
}

void HttpRequest::finishWithReply(int status, std::string body) {
    {
        std::lock_guard lock(mutex_);
        // A finish after the flag is set changes nothing.
        if (isDone()) return;
        status_ = status;
        body_ = std::move(body);
        // A 404 reply keeps its status and body and also gets the error "HTTP 404".
        if (status < 200 || status >= 300) error_ = "HTTP " + std::to_string(status);
    }
    markDone();
}

void HttpRequest::finishWithError(std::string error) {
    {
        std::lock_guard lock(mutex_);
        if (isDone()) return;
        error_ = error.empty() ? "request failed" : std::move(error);
    }
    markDone();
}

void HttpRequest::markDone() {
    done_.store(true, std::memory_order_release);
}

}  // namespace engine
