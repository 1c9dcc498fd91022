/*
 * Serves the console over HTTP: health and metrics, the JSON API, and the built-in pages for other
 * GET paths. The routes hold references to the services and the API object, so both must outlive
 * the endpoint. API answers get their headers in AdminApi, while page answers get theirs here.
 * Callers bind, check the result, and then start.
 */
#include "server/admin/ConsoleHttpServer.h"

#include "server/admin/ConsoleAssets.h"
#include "server/core/ServerLog.h"

namespace {

// Scripts and styles only from the console's own files: a player's text that slipped into the
// page as markup still could not run.
constexpr const char* kContentSecurityPolicy =
    "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self' data:; connect-src 'self'; "
    "form-action 'self'; base-uri 'none'; frame-ancestors 'none'";

void addPageHeaders(HttpResponse& response) {
    response.headers.emplace_back("Content-Security-Policy", kContentSecurityPolicy);
    response.headers.emplace_back("X-Content-Type-Options", "nosniff");
    response.headers.emplace_back("X-Frame-Options", "DENY");
    response.headers.emplace_back("Referrer-Policy", "no-referrer");
}

// The page headers go on the 404 as well as on found files.
HttpResponse asset(const HttpRequest& request) {
    const ConsoleAsset* found = ConsoleAssets::find(request.path);
    HttpResponse response;
    if (!found) {
        response = HttpResponse::text(404, "not found\n");
    } else {
        response.contentType = ConsoleAssets::contentType(request.path);
        // Copied by explicit size, so a zero byte in an asset does not cut it short.
        response.body.assign(found->data, found->size);
        // no-cache lets browsers store the file but makes them check with the server before
        // reusing it, so pages do not go stale after an update.
        response.headers.emplace_back("Cache-Control", "no-cache");
    }
    addPageHeaders(response);
    return response;
}

}  // namespace

HttpEndpointSettings ConsoleHttpServer::defaultSettings() {
    HttpEndpointSettings settings;
    settings.threads = 4;
    settings.maxConnections = 256;
    settings.maxConnectionsPerAddress = 64;
    // 64 * 1024 is 65536 bytes, or 64 KiB.
    settings.maxBodyBytes = 64 * 1024;
    return settings;
}

ConsoleHttpServer::ConsoleHttpServer(ConsoleServices& services, HttpEndpointSettings settings)
    : services_(services), api_(services), endpoint_(routes(services, api_), settings) {}

HttpRouter ConsoleHttpServer::routes(ConsoleServices& services, AdminApi& api) {
    HttpRouter router;
    router.add("GET", "/healthz", [&services](const HttpRequest&) {
        try {
            // The count is ignored; the query is made only to see whether the database answers,
            // and an exception turns into 503.
            services.operators().openSessions();
            return HttpResponse::text(200, "ok\n");
        } catch (const std::exception& failure) {
            ServerLog::warning(std::string("health check: the database does not answer: ") + failure.what());
            return HttpResponse::text(503, "database unavailable\n");
        }
    });
    router.add("GET", "/metrics", [&services](const HttpRequest&) {
        // Stays empty if the count fails, so the remaining metrics are still delivered with status
        // 200, and the failure itself is counted before rendering.
        std::string sessions;
        try {
            sessions =
                "# HELP gameserver_console_sessions Open operator sessions.\n"
                "# TYPE gameserver_console_sessions gauge\ngameserver_console_sessions " +
                std::to_string(services.operators().openSessions()) + "\n";
        } catch (const std::exception&) {
            services.metrics().recordStorageError();
        }
        HttpResponse response = HttpResponse::text(200, services.metrics().render(sessions));
        response.contentType = "text/plain; version=0.0.4; charset=utf-8";
        return response;
    });
    // GET and POST share one handler because dispatch() compares the method with the table itself.
    router.add("GET", "/api/*", [&api](const HttpRequest& request) { return api.dispatch(request); });
    router.add("POST", "/api/*", [&api](const HttpRequest& request) { return api.dispatch(request); });
    router.add("GET", "/*", asset);
    return router;
}

// A negative result means failure, which is logged here and also returned, so the caller decides
// whether to go on.
int ConsoleHttpServer::bind(const std::string& host, int port) {
    std::string error;
    int bound = endpoint_.bind(host, port, error);
    if (bound < 0)
        ServerLog::error("console: cannot listen on " + host + ":" + std::to_string(port) + ": " + error);
    return bound;
}

void ConsoleHttpServer::start() {
    endpoint_.start();
}

void ConsoleHttpServer::stop() {
    endpoint_.stop();
}
