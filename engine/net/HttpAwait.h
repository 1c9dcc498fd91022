#pragma once
// Lets a routine wait for an HTTP request: `co_await engine::WaitForHttp{request};` resumes in the
// first routine pass after the request is done (at once if it already is, or if there is none).
#include <memory>

#include "engine/net/HttpRequest.h"
#include "engine/routine/Routine.h"

namespace engine {

class WaitForHttp {
  public:
    // A constructor rather than an aggregate: GCC 12 destroys members of an aggregate temporary
    // twice when it is the operand of co_await.
    explicit WaitForHttp(std::shared_ptr<HttpRequest> request) : request_(std::move(request)) {}

    bool await_ready() const { return !request_ || request_->isDone(); }
    void await_suspend(Routine::Handle h) const {
        WaitUntil{[request = request_] { return request->isDone(); }}.await_suspend(h);
    }
    void await_resume() const noexcept {}

  private:
    std::shared_ptr<HttpRequest> request_;
};

}  // namespace engine
