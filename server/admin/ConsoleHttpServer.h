#pragma once
// The operators' listener: the console's pages (GET /, /app.js, ...), its JSON API (/api/...),
// GET /healthz (200 "ok" while the database answers, else 503) and GET /metrics (the game
// endpoint's counters in the text format metrics scrapers read). A second HttpEndpoint beside the
// game's, in the same process, with its own tighter limits. Meant for loopback or a TLS terminator
// in front (docs/console.md): it speaks plain HTTP.
#include <string>

#include "server/admin/AdminApi.h"
#include "server/http/HttpEndpoint.h"

class ConsoleHttpServer {
  public:
    static HttpEndpointSettings defaultSettings();

    explicit ConsoleHttpServer(ConsoleServices& services, HttpEndpointSettings settings = defaultSettings());

    static HttpRouter routes(ConsoleServices& services, AdminApi& api);

    // Binds; port 0 picks a free one. Returns the bound port, or -1 (and logs why).
    int bind(const std::string& host, int port);
    // Serves on the endpoint's threads and returns at once.
    void start();
    void stop();

  private:
    ConsoleServices& services_;
    AdminApi api_;
    HttpEndpoint endpoint_;
};
