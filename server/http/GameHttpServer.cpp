/*
 * Connects the game's request handler to an HTTP endpoint: the route takes the "data" field from
 * the form, passes it on with the client's address and copies the answer into the HTTP response.
 * Bind must succeed before serving.
 */
#include "server/http/GameHttpServer.h"

#include "server/core/ServerLog.h"
#include "server/http/FormBody.h"

HttpRouter GameHttpServer::routes(RequestHandler& handler) {
    HttpRouter router;
    // The handler is held by reference, so it must outlive the router and any endpoint built from
    // it.
    router.add("POST", "/*", [&handler](const HttpRequest& request) {
        std::optional<std::string> data = FormBody::field(request.body, "data");
        if (!data) return HttpResponse::text(400, "refused: no form field \"data\"\n");
        WireResponse answer = handler.handle(*data, request.remoteAddress);
        HttpResponse response;
        response.status = answer.status;
        response.contentType = answer.contentType;
        response.body = std::move(answer.body);
        return response;
    });
    return router;
}

GameHttpServer::GameHttpServer(RequestHandler& handler, HttpEndpointSettings settings)
    : endpoint_(routes(handler), settings) {}

int GameHttpServer::bind(const std::string& host, int port) {
    std::string error;
    int bound = endpoint_.bind(host, port, error);
    if (bound < 0) ServerLog::error(error);
    bound_ = bound >= 0;
    return bound;
}

bool GameHttpServer::run() {
    if (!bound_) return false;
    // If stop() came first, start() does nothing and the wait ends once that stop has finished.
    endpoint_.start();
    endpoint_.waitUntilStopped();
    return true;
}

void GameHttpServer::runInBackground() {
    endpoint_.start();
}

void GameHttpServer::stop() {
    endpoint_.stop();
}
