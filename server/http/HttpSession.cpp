/*
 * Runs one connection as a chain of asynchronous steps: wait for readability, read and check the
 * header, read the body, dispatch to the router, write the reply, then start over or drain and
 * close. phase_ names the current step, and completions and the deadline consult it to decide what
 * to do. Each pending operation holds a shared pointer to the session, so the object dies once the
 * last completion is gone. A single timer is re-armed for waiting, receiving, writing and
 * draining. Failures that can still be answered go through refuse, the rest through closeNow.
 */
#include "server/http/HttpSession.h"

#include <algorithm>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>
#include <chrono>

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

namespace {

// How long a refused client may go on sending before the connection is closed under it.
constexpr double kLingerSeconds = 1.0;
constexpr size_t kLingerChunk = 16 * 1024;
// What a request reads at a time: a game's save (tens of KiB) in one or two reads, not in the
// parser's 512-byte steps. Only a connection in the middle of a request holds this buffer.
constexpr size_t kReadChunk = 64 * 1024;

const char* reasonFor(int status) {
    switch (status) {
        case 400:
            return "bad request";
        case 408:
            return "request timeout";
        case 413:
            return "body too large";
        case 431:
            return "request header fields too large";
        case 503:
            return "too many connections";
        case 505:
            return "HTTP version not supported";
        default:
            return "refused";
    }
}

HttpHeaders headersOf(const http::request<http::string_body>& message) {
    HttpHeaders headers;
    for (const auto& field : message)
        headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
    return headers;
}

// Takes "chunked" in any case with blanks around it; a list such as "gzip, chunked" fails.
bool isChunkedOnly(beast::string_view value) {
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
    return beast::iequals(value, "chunked");
}

// Each error category is a single object, so comparing addresses tells HTTP errors from socket
// errors; partial_message serves only to reach the category.
bool isParseError(const beast::error_code& error) {
    return &error.category() == &http::make_error_code(http::error::partial_message).category();
}

}  // namespace

HttpSession::HttpSession(net::ip::tcp::socket socket, HttpEndpointCore& core, HttpIoThread& home,
                         std::string address, bool counted)
    : socket_(std::move(socket)),
      deadline_(socket_.get_executor()),
      core_(core),
      home_(home),
      address_(std::move(address)),
      counted_(counted),
      buffer_(core.settings.maxHeaderBytes + 64 * 1024) {}

HttpSession::~HttpSession() {
    --home_.connections;
    if (counted_) core_.limits.release(address_);
    core_.removeSession(this);
}

// The session must already be owned by a shared_ptr, since the first wait calls shared_from_this.
void HttpSession::start() {
    awaitRequest();
}

void HttpSession::refuseAtOnce() {
    refuse(503, reasonFor(503));
}

// Phases other than Idle are left alone, because respond, onWritten and awaitRequest look at
// core_.stopping and end the connection there.
void HttpSession::stopGracefully() {
    if (phase_ != Phase::Idle) return;
    // A request whose first bytes have arrived is in flight: the pending wait reads it.
    beast::error_code error;
    if (socket_.available(error) > 0 && !error) return;
    closeNow();
}

void HttpSession::closeNow() {
    if (phase_ == Phase::Closed) return;
    // Set before the socket closes, so the failed completions of aborted operations find Closed
    // and return instead of trying to answer.
    phase_ = Phase::Closed;
    ++deadlineGeneration_;
    beast::error_code ignored;
    deadline_.cancel();
    socket_.shutdown(net::ip::tcp::socket::shutdown_both, ignored);
    socket_.close(ignored);
}

void HttpSession::arm(double seconds) {
    // Cancelling can't recall an expiry whose handler is already queued with success, so each wait
    // remembers its generation: if the first wait holds 1 and a new arm makes it 2, the late
    // handler compares 1 with 2 and does nothing.
    const unsigned generation = ++deadlineGeneration_;
    timedOut_ = false;
    deadline_.expires_after(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(seconds)));
    deadline_.async_wait([self = shared_from_this(), generation](beast::error_code error) {
        if (!error && generation == self->deadlineGeneration_) self->onDeadline();
    });
}

void HttpSession::onDeadline() {
    switch (phase_) {
        case Phase::Receiving: {
            // The pending read ends with operation_aborted and answers 408.
            timedOut_ = true;
            beast::error_code ignored;
            socket_.cancel(ignored);
            return;
        }
        case Phase::Handling:
            return;  // a handler holds no deadline; its reply gets the write deadline
        default:
            closeNow();
    }
}

void HttpSession::awaitRequest() {
    if (core_.stopping) return closeNow();
    phase_ = Phase::Idle;
    // An idle connection holds no buffer: it waits for readability, not for bytes.
    buffer_.shrink_to_fit();
    arm(core_.settings.idleSeconds);
    socket_.async_wait(net::ip::tcp::socket::wait_read, [self = shared_from_this()](beast::error_code error) {
        if (self->phase_ != Phase::Idle) return;
        if (error) return self->closeNow();
        self->readHeader();
    });
}

void HttpSession::readHeader() {
    phase_ = Phase::Receiving;
    buffer_.reserve(std::min(kReadChunk, buffer_.max_size()));
    arm(core_.settings.requestDeadlineSeconds);
    parser_.emplace();
    parser_->header_limit(static_cast<std::uint32_t>(core_.settings.maxHeaderBytes));
    parser_->body_limit(core_.settings.maxBodyBytes);
    http::async_read_header(
        socket_, buffer_, *parser_,
        [self = shared_from_this()](beast::error_code error, size_t) { self->onHeader(error); });
}

std::optional<int> HttpSession::refusalOfHeader() const {
    const http::request<http::string_body>& message = parser_->get();
    size_t fields = 0, lengths = 0, codings = 0;
    bool chunkedOnly = true;
    for (const auto& field : message) {
        ++fields;
        // With a limit of 100, a 10-character name passes with a value of 88 (10 + 88 + 2 = 100)
        // and gets 431 with one of 89.
        if (field.name_string().size() + field.value().size() + 2 > core_.settings.maxHeaderLineBytes)
            return 431;
        if (field.name() == http::field::content_length) ++lengths;
        if (field.name() == http::field::transfer_encoding) {
            ++codings;
            chunkedOnly = chunkedOnly && isChunkedOnly(field.value());
        }
    }
    if (fields > core_.settings.maxHeaderFields) return 431;
    // Repeated lengths or codings would leave the end of the body open to different readings, so
    // they are refused before readBody starts.
    if (lengths > 1 || codings > 1 || (codings == 1 && !chunkedOnly)) return 400;
    if (message.version() != 10 && message.version() != 11) return 505;
    if (message.version() == 11 && message.find(http::field::host) == message.end()) return 400;
    return std::nullopt;
}

void HttpSession::onHeader(beast::error_code error) {
    if (error) return onReadFailed(error);
    if (std::optional<int> status = refusalOfHeader()) return refuse(*status, reasonFor(*status));
    const http::request<http::string_body>& message = parser_->get();
    auto expect = message.find(http::field::expect);
    // A client that sent this expectation may hold back its body until the interim reply, so
    // readBody starts only after that write. A refused header never gets here, and its client is
    // not invited to send.
    if (expect != message.end() && beast::iequals(expect->value(), "100-continue") &&
        message.version() == 11) {
        // Static because the write still uses these bytes after the function has returned.
        static const std::string kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
        net::async_write(socket_, net::buffer(kContinue),
                         [self = shared_from_this()](beast::error_code written, size_t) {
                             if (written) return self->closeNow();
                             self->readBody();
                         });
        return;
    }
    readBody();
}

void HttpSession::readBody() {
    // Continues with the same parser and buffer, so body bytes that arrived with the header are
    // used first.
    http::async_read(socket_, buffer_, *parser_,
                     [self = shared_from_this()](beast::error_code error, size_t) { self->onBody(error); });
}

void HttpSession::onBody(beast::error_code error) {
    if (error) return onReadFailed(error);
    handle();
}

void HttpSession::onReadFailed(beast::error_code error) {
    if (phase_ == Phase::Closed) return;
    // Comes before the other checks because the deadline's cancel arrives as operation_aborted,
    // which would otherwise fall through to closeNow without a 408.
    if (timedOut_) return refuse(408, reasonFor(408));
    if (error == http::error::end_of_stream) return closeNow();  // closed between requests
    if (error == http::error::header_limit) return refuse(431, reasonFor(431));
    if (error == http::error::body_limit) return refuse(413, reasonFor(413));
    if (error == http::error::buffer_overflow)
        return refuse(parser_->is_header_done() ? 400 : 431,
                      reasonFor(parser_->is_header_done() ? 400 : 431));
    // Any other parse failure (framing, a body cut short by the client's end of sending) is the
    // client's fault; a transport failure leaves no one to answer.
    if (isParseError(error)) return refuse(400, reasonFor(400));
    closeNow();
}

void HttpSession::handle() {
    phase_ = Phase::Handling;
    ++deadlineGeneration_;
    deadline_.cancel();
    http::request<http::string_body> message = parser_->release();
    parser_.reset();
    HttpRequest request;
    request.method = std::string(message.method_string());
    std::string target(message.target());
    size_t question = target.find('?');
    // "/a?b=1?c" gives the path "/a" and the query "b=1?c"; without a "?" find returns npos and
    // substr takes the whole target.
    request.path = target.substr(0, question);
    if (question != std::string::npos) request.query = target.substr(question + 1);
    request.headers = headersOf(message);
    request.body = std::move(message.body());
    request.remoteAddress = address_;
    // With a maximum of 3, served_ reaches 1 and 2 for replies that keep the connection, and the
    // third reply closes it.
    const bool keepAlive = message.keep_alive() && ++served_ < core_.settings.maxRequestsPerConnection;
    // The handler runs right here on the io thread, so the other connections of that thread wait
    // until it returns.
    respond(core_.router.dispatch(request), keepAlive);
}

void HttpSession::respond(HttpResponse response, bool keepAlive) {
    keepAlive = keepAlive && !core_.stopping;
    phase_ = Phase::Writing;
    // A member rather than a local, because async_write refers to it until onWritten runs.
    response_ = {};
    response_.version(11);
    response_.result(static_cast<unsigned>(response.status));
    response_.set(http::field::content_type, response.contentType);
    // insert keeps repeated names, where set would replace the earlier one.
    for (auto& [name, value] : response.headers) response_.insert(name, value);
    response_.body() = std::move(response.body);
    response_.keep_alive(keepAlive);
    // Needs the body in place, since Content-Length is computed from it.
    response_.prepare_payload();
    arm(core_.settings.writeDeadlineSeconds);
    http::async_write(socket_, response_,
                      [self = shared_from_this(), keepAlive](beast::error_code error, size_t) {
                          self->onWritten(error, keepAlive);
                      });
}

void HttpSession::onWritten(beast::error_code error, bool keepAlive) {
    if (phase_ == Phase::Closed) return;
    if (error) return closeNow();
    response_ = {};
    if (!keepAlive) return linger();
    // A pipelined request already waits in the buffer: read it at once, under its own deadline.
    if (buffer_.size() > 0 && !core_.stopping) return readHeader();
    awaitRequest();
}

void HttpSession::refuse(int status, const char* reason) {
    parser_.reset();
    // Never keeps the connection: the rest of the refused request may still arrive and could not
    // be told from a new one.
    respond(HttpResponse::text(status, std::string("refused: ") + reason + "\n"), false);
}

void HttpSession::linger() {
    // Only the first call sets the deadline; later rounds keep it, so a client that goes on
    // sending can't stretch the drain.
    if (phase_ != Phase::Lingering) {
        phase_ = Phase::Lingering;
        beast::error_code ignored;
        socket_.shutdown(net::ip::tcp::socket::shutdown_send, ignored);
        buffer_.clear();
        arm(kLingerSeconds);
    }
    // Nothing is committed, so each read overwrites the last and the buffer stays empty.
    socket_.async_read_some(buffer_.prepare(kLingerChunk),
                            [self = shared_from_this()](beast::error_code error, size_t) {
                                if (self->phase_ != Phase::Lingering) return;
                                if (error) return self->closeNow();
                                self->linger();
                            });
}
