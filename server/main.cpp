// gameserver: the game's server on one HTTP endpoint, SQLite or PostgreSQL storage. See docs/protocol.md.
#include <pthread.h>
#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <memory>
#include <thread>

#include "server/admin/ConsoleHttpServer.h"
#include "server/admin/ConsoleMaintenance.h"
#include "server/admin/OperatorTool.h"
#include "server/api/RequestHandler.h"
#include "server/core/GameService.h"
#include "server/core/NicknameKeys.h"
#include "server/core/PayloadKeyFile.h"
#include "server/core/RankingRewardWorker.h"
#include "server/core/ServerFiles.h"
#include "server/core/ServerLog.h"
#include "server/core/ServerOptions.h"
#include "server/http/GameHttpServer.h"
#include "server/storage/StorageError.h"
#include "server/storage/StorageFactory.h"

namespace {

// Blocks SIGINT and SIGTERM in every thread; a waiter thread takes them and stops the server, so
// nothing runs inside a signal handler.
sigset_t blockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

double wallClock() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

// What the rules read from the data folder and the key files; nullopt and the reason otherwise.
struct StartupFiles {
    std::string payloadKey;
    TableSizes tables;
    ShopCatalog shop;
    BadWordList badWords;
};

std::optional<std::string> loadPayloadKey(const ServerOptions& options, std::string& error) {
    if (options.keyFileGiven) return PayloadKeyFile::readPrivate(options.keyFile, error);
    bool created = false;
    std::optional<std::string> key = PayloadKeyFile::readOrCreate(options.keyFile, created, error);
    if (created)
        ServerLog::info("made a new payload key in " + options.keyFile +
                        " (owner-only); give the game this file with --server-key-file");
    return key;
}

std::optional<StartupFiles> loadFiles(ServerOptions& options, std::string& error) {
    if (!options.sqlitePath.empty() && !ServerFiles::prepareDatabase(options.sqlitePath, error))
        return std::nullopt;
    std::optional<std::string> key = loadPayloadKey(options, error);
    std::optional<TableSizes> tables = key ? TableSizes::load(options.dataDir, error) : std::nullopt;
    std::optional<ShopCatalog> shop = tables ? ShopCatalog::load(options.dataDir, error) : std::nullopt;
    std::optional<BadWordList> badWords = shop ? BadWordList::load(options.dataDir, error) : std::nullopt;
    if (!badWords) return std::nullopt;
    if (!options.storePublicKeyFile.empty()) {
        std::optional<std::string> storeKey =
            ServerOptions::readStorePublicKey(options.storePublicKeyFile, error);
        if (!storeKey) return std::nullopt;
        options.settings.storePublicKeyPem = *storeKey;
    }
    return StartupFiles{*key, *tables, *shop, *badWords};
}

HttpEndpointSettings endpointSettings(const ServerOptions& options) {
    HttpEndpointSettings http;
    http.threads = options.threads;
    http.requestDeadlineSeconds = options.http.requestDeadlineSeconds;
    http.idleSeconds = options.http.idleSeconds;
    http.maxConnections = options.http.maxConnections;
    http.maxConnectionsPerAddress = options.http.maxConnectionsPerAddress;
    return http;
}

void logReady(const ServerOptions& options, int port, const OpenedStorage& opened,
              const StartupFiles& files) {
    ServerLog::info("gameserver ready on " + options.host + ":" + std::to_string(port) + ", database " +
                    StorageFactory::redacted(options.databaseUrl) + " (schema " +
                    std::to_string(opened.schemaVersion) + "), " + std::to_string(files.tables.shopSlots) +
                    " shop slots, min version " + options.settings.minVersion + ", " +
                    (options.settings.storePublicKeyPem.empty()
                         ? std::string("no store public key: every purchase is refused")
                         : "purchases checked with the key in " + options.storePublicKeyFile));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "operator")
        return OperatorTool::run({argv + 2, argv + argc}, std::cin, std::cout, std::cerr);
    const sigset_t stopSignals = blockStopSignals();
    // Whatever the server creates (the database, its journals, a key, a folder) is its user's only.
    ::umask(077);
    std::string error;
    std::optional<ServerOptions> options = ServerOptions::parse({argv + 1, argv + argc}, error);
    if (!options) {
        std::fprintf(stderr, "gameserver: %s\n%s", error.c_str(), ServerOptions::usage());
        return 2;
    }
    std::optional<StartupFiles> files = loadFiles(*options, error);
    if (!files) {
        ServerLog::error(error);
        return 1;
    }
    const HttpEndpointSettings http = endpointSettings(*options);
    OpenedStorage opened;
    try {
        // One database connection per HTTP thread: each runs at most one request at a time.
        opened = StorageFactory::open(options->databaseUrl, HttpEndpoint::threadCount(http));
    } catch (const StorageError& failure) {
        ServerLog::error(failure.what());
        return 1;
    }
    Storage& storage = *opened.storage;
    try {
        NicknameKeys::upgrade(storage);
    } catch (const StorageError& failure) {
        ServerLog::error(failure.what());
        return 1;
    }
    GameService service(ServiceContext{storage, files->tables, options->settings, wallClock});
    service.context().shop = files->shop;
    service.context().badWords = files->badWords;
    ServerMetrics metrics;
    service.context().metrics = &metrics;
    RequestHandler handler(service, files->payloadKey);
    GameHttpServer server(handler, http);
    int port = server.bind(options->host, options->port);
    if (port < 0) return 1;
    // The operators' console: off unless --console names its address.
    std::unique_ptr<ConsoleServices> consoleServices;
    std::unique_ptr<ConsoleHttpServer> console;
    std::unique_ptr<ConsoleMaintenance> consoleMaintenance;
    if (!options->consoleHost.empty()) {
        consoleServices = std::make_unique<ConsoleServices>(service.context(),
                                                            GameCatalog::load(options->dataDir), metrics);
        console = std::make_unique<ConsoleHttpServer>(*consoleServices);
        int consolePort = console->bind(options->consoleHost, options->consolePort);
        if (consolePort < 0) return 1;
        console->start();
        consoleMaintenance = std::make_unique<ConsoleMaintenance>(*consoleServices);
        consoleMaintenance->start();
        ServerLog::info("console ready on " + options->consoleHost + ":" + std::to_string(consolePort));
    }
    std::thread stopper([&server, &console, stopSignals] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        if (signal == 0) return;
        // Both listeners stop accepting at once; each lets its requests in flight finish.
        std::thread consoleStop([&console] {
            if (console) console->stop();
        });
        server.stop();
        consoleStop.join();
    });
    logReady(*options, port, opened, *files);
    // Daily ranking rewards: at start-up, then every interval; safe beside other server processes.
    RankingRewardWorker rankingRewards(storage, options->settings.dayOffsetHours,
                                       options->settings.rankingRewardIntervalSeconds, wallClock);
    rankingRewards.start();
    bool served = server.run();
    // Every request in flight has had its reply; nothing can reach the database any more.
    if (console) console->stop();
    if (consoleMaintenance) consoleMaintenance->stop();
    rankingRewards.stop();
    opened.storage.reset();
    ServerLog::info("gameserver stopped, database closed");
    // A stop that did not come from a signal still has the waiter blocked: wake it.
    pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
    return served ? 0 : 1;
}
