#pragma once
// The game's one HTTP endpoint: a POST to any path with the form field "data" is answered by the
// RequestHandler; everything about connections, deadlines and limits is the HttpEndpoint's.
#include <memory>
#include <string>

#include "server/api/RequestHandler.h"
#include "server/http/HttpEndpoint.h"

class GameHttpServer {
  public:
    GameHttpServer(RequestHandler& handler, HttpEndpointSettings settings = {});

    // The routes of the game's endpoint, for a benchmark or a test that builds its own endpoint.
    static HttpRouter routes(RequestHandler& handler);

    // Binds; port 0 picks a free one. Returns the bound port, or -1 (and logs why) when binding failed.
    int bind(const std::string& host, int port);
    // Serves until stop() has finished; returns false when serving could not start (not bound).
    bool run();
    // Serves on the endpoint's threads and returns at once (tests, the embedded server).
    void runInBackground();
    // Graceful: stops accepting, lets requests in flight finish, closes the connections.
    void stop();

    HttpEndpoint& endpoint() { return endpoint_; }

  private:
    HttpEndpoint endpoint_;
    bool bound_ = false;
};
