#include "server/http/GameHttpServer.h"

#include <sys/socket.h>

#include <algorithm>
#include <memory>

#include "server/core/ServerLog.h"
#include "server/http/FormBody.h"

GameHttpServer::GameHttpServer(RequestHandler& handler, HttpSettings settings)
    : handler_(handler), settings_(settings) {
    applySettings(server_, settings_);
    // A handler with its own content reader: the library then leaves the body to us instead of
    // parsing form bodies itself, which it refuses above 8 KiB.
    server_.Post(R"(/.*)",
                 [this](const httplib::Request& request, httplib::Response& response,
                        const httplib::ContentReader& reader) { handlePost(request, response, reader); });
}

size_t GameHttpServer::workerCount(const HttpSettings& settings) {
    if (settings.threads != 0) return settings.threads;
    return std::max<size_t>(8, 2 * std::thread::hardware_concurrency());
}

void GameHttpServer::applySettings(httplib::Server& server, const HttpSettings& settings) {
    const size_t threads = workerCount(settings);
    server.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    server.set_tcp_nodelay(true);
    server.set_keep_alive_max_count(settings.keepAliveMaxCount);
    server.set_keep_alive_timeout(settings.keepAliveTimeoutSeconds);
    server.set_payload_max_length(settings.maxBodyBytes);
}

GameHttpServer::~GameHttpServer() {
    stop();
}

int GameHttpServer::bind(const std::string& host, int port) {
    return bindServer(server_, host, port);
}

int GameHttpServer::bindServer(httplib::Server& server, const std::string& host, int port) {
    // The library listens with its fixed queue right after binding; listening again on the bound
    // socket only lengthens the queue.
    auto socket = std::make_shared<int>(-1);
    server.set_socket_options([socket](socket_t handle) {
        httplib::default_socket_options(handle);
        *socket = static_cast<int>(handle);
    });
    int bound = port == 0 ? server.bind_to_any_port(host) : (server.bind_to_port(host, port) ? port : -1);
    if (bound >= 0 && *socket >= 0 && ::listen(*socket, kListenBacklog) != 0)
        ServerLog::warning("cannot lengthen the listen queue; new connections may be refused in bursts");
    return bound;
}

bool GameHttpServer::run() {
    return server_.listen_after_bind();
}

void GameHttpServer::runInBackground() {
    background_ = std::thread([this] { server_.listen_after_bind(); });
    for (int waited = 0; !server_.is_running() && waited < 5000; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void GameHttpServer::stop() {
    server_.stop();
    if (background_.joinable()) background_.join();
}

void GameHttpServer::handlePost(const httplib::Request& request, httplib::Response& response,
                                const httplib::ContentReader& reader) {
    std::string body;
    // The library stops reading (and the reader fails) at the payload limit; the check here covers
    // bodies without a length.
    bool read = reader([&](const char* data, size_t length) {
        if (body.size() + length > settings_.maxBodyBytes) return false;
        body.append(data, length);
        return true;
    });
    if (!read) {
        response.status = 413;
        response.set_content("refused: body too large\n", "text/plain");
        return;
    }
    std::optional<std::string> data = FormBody::field(body, "data");
    if (!data) {
        response.status = 400;
        response.set_content("refused: no form field \"data\"\n", "text/plain");
        return;
    }
    WireResponse answer = handler_.handle(*data, request.remote_addr);
    response.status = answer.status;
    response.set_content(answer.body, answer.contentType.c_str());
}
