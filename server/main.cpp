// gameserver: the game's server on one HTTP endpoint, SQLite storage. See docs/protocol.md.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>

#include "server/api/RequestHandler.h"
#include "server/core/GameService.h"
#include "server/core/ServerLog.h"
#include "server/core/ServerOptions.h"
#include "server/http/GameHttpServer.h"
#include "server/storage/SqliteStorage.h"
#include "server/storage/StorageError.h"

namespace {

GameHttpServer* g_server = nullptr;

void onSignal(int) {
    if (g_server) g_server->stop();
}

double wallClock() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    std::optional<ServerOptions> options = ServerOptions::parse({argv + 1, argv + argc}, error);
    if (!options) {
        std::fprintf(stderr, "gameserver: %s\n%s", error.c_str(), ServerOptions::usage());
        return 2;
    }
    std::optional<std::string> key = ServerOptions::readKey(options->keyFile, error);
    std::optional<TableSizes> tables = key ? TableSizes::load(options->dataDir, error) : std::nullopt;
    if (!key || !tables) {
        ServerLog::error(error);
        return 1;
    }
    std::unique_ptr<SqliteStorage> storage;
    try {
        storage = std::make_unique<SqliteStorage>(options->sqlitePath);
    } catch (const StorageError& failure) {
        ServerLog::error(failure.what());
        return 1;
    }
    GameService service(ServiceContext{*storage, *tables, options->settings, wallClock});
    RequestHandler handler(service, *key);
    HttpSettings http;
    http.threads = options->threads;
    GameHttpServer server(handler, http);
    int port = server.bind(options->host, options->port);
    if (port < 0) {
        ServerLog::error("cannot listen on " + options->host + ":" + std::to_string(options->port));
        return 1;
    }
    g_server = &server;
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    ServerLog::info("gameserver ready on " + options->host + ":" + std::to_string(port) + ", database sqlite:" +
                    options->sqlitePath + " (schema " + std::to_string(storage->schemaVersion()) + "), " +
                    std::to_string(tables->shopSlots) + " shop slots, min version " +
                    options->settings.minVersion);
    bool served = server.run();
    g_server = nullptr;
    return served ? 0 : 1;
}
