#pragma once
// One accepted connection of an endpoint, from its first byte to its close. Every step runs on the
// one thread of its io context; the connection lives as long as an operation of its own is pending.
// Internal to server/http.
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <memory>
#include <optional>
#include <string>

#include "server/http/HttpEndpointCore.h"

class HttpSession : public std::enable_shared_from_this<HttpSession> {
  public:
    // `counted`: the connection was admitted by the endpoint's limits and releases its place there.
    // `socket` runs on `home`'s io context.
    HttpSession(boost::asio::ip::tcp::socket socket, HttpEndpointCore& core, HttpIoThread& home,
                std::string address, bool counted);
    ~HttpSession();

    boost::asio::ip::tcp::socket::executor_type executor() { return socket_.get_executor(); }
    // Serves requests until the connection ends.
    void start();
    // Answers 503 without reading anything and closes (a connection over its address's limit).
    void refuseAtOnce();
    // The endpoint is stopping: an idle connection closes now; one in the middle of a request
    // finishes it and closes after its reply.
    void stopGracefully();
    // Closes now, whatever is pending.
    void closeNow();

  private:
    enum class Phase { Idle, Receiving, Handling, Writing, Lingering, Closed };
    using Parser = boost::beast::http::request_parser<boost::beast::http::string_body>;

    void awaitRequest();
    void readHeader();
    void onHeader(boost::beast::error_code error);
    void readBody();
    void onBody(boost::beast::error_code error);
    void handle();
    void respond(HttpResponse response, bool keepAlive);
    void onWritten(boost::beast::error_code error, bool keepAlive);
    // Answers `status` with Connection: close, then drains what the client still sends for a moment
    // before closing, so the client reads the answer instead of a reset.
    void refuse(int status, const char* reason);
    void linger();
    void onReadFailed(boost::beast::error_code error);
    std::optional<int> refusalOfHeader() const;
    void arm(double seconds);
    void onDeadline();

    boost::asio::ip::tcp::socket socket_;
    boost::asio::steady_timer deadline_;
    HttpEndpointCore& core_;
    HttpIoThread& home_;
    std::string address_;
    bool counted_;
    boost::beast::flat_buffer buffer_;
    std::optional<Parser> parser_;
    boost::beast::http::response<boost::beast::http::string_body> response_;
    Phase phase_ = Phase::Idle;
    unsigned deadlineGeneration_ = 0;
    bool timedOut_ = false;
    size_t served_ = 0;
};
