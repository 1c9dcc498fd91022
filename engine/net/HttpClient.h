#pragma once
// Posts forms to a web server without blocking the caller: each request runs on its own worker
// thread and is observed through its HttpRequest.
//
//   auto request = client.postForm("http://127.0.0.1:8080/login", "data", payload);
//   co_await engine::WaitForHttp{request};
//   if (request->succeeded()) use(request->body());
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/net/HttpRequest.h"

namespace engine {

class HttpClient {
  public:
    static constexpr double kDefaultTimeoutSeconds = 20.0;

    HttpClient() = default;
    // Stops requests still in flight (they finish as failed) and waits briefly for their threads;
    // a thread that does not stop in time is detached and only touches its own request.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts a POST of one form field (application/x-www-form-urlencoded) and returns at once.
    // timeoutSeconds bounds the connection and each wait for data; reaching it fails the request.
    // A malformed address or unsupported scheme gives a request that is already done and failed.
    std::shared_ptr<HttpRequest> postForm(const std::string& url, const std::string& field,
                                          const std::string& value,
                                          double timeoutSeconds = kDefaultTimeoutSeconds);

    // Number of requests whose worker has not finished yet.
    size_t inFlight() const;

  private:
    struct Transfer;

    static void runTransfer(const std::shared_ptr<Transfer>& transfer, const std::string& path,
                            const std::string& field, const std::string& value, double timeoutSeconds);
    void joinFinished();

    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<Transfer>> transfers_;
};

}  // namespace engine
