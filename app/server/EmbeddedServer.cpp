/*
 * Runs the whole game server inside the desktop process. start creates the object and open fills
 * it in stages: keys, game tables, database, service, request handler, HTTP endpoint, optional
 * console and ranking job. Later stages hold references to earlier ones, so Parts fixes both the
 * building and the release order. A stage that fails writes its reason to error, and dropping the
 * half-built object runs stop, which ends what had already started.
 */
#include "app/server/EmbeddedServer.h"

#include <chrono>
#include <optional>

#include "app/server/ServerKeys.h"
#include "engine/core/Log.h"
#include "server/admin/ConsoleHttpServer.h"
#include "server/admin/ConsoleMaintenance.h"
#include "server/api/RequestHandler.h"
#include "server/core/GameService.h"
#include "server/core/NicknameKeys.h"
#include "server/core/OwnerOnlyFiles.h"
#include "server/core/RankingRewardWorker.h"
#include "server/http/GameHttpServer.h"
#include "server/storage/SqliteStorage.h"
#include "server/storage/StorageError.h"

namespace {

// Seconds since the system clock's epoch, with the fraction kept; used when the configuration
// brings no clock of its own.
double systemClock() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

// The game rows the commands check against, from the game's own tables.
struct ServerTables {
    TableSizes sizes;
    ShopCatalog shop;
    BadWordList badWords;
};

// Each table is loaded only if the one before it succeeded, so error keeps the reason of the first
// failure, and testing the last table is enough to cover all three.
std::optional<ServerTables> loadTables(const std::string& folder, std::string& error) {
    std::optional<TableSizes> sizes = TableSizes::load(folder, error);
    std::optional<ShopCatalog> shop = sizes ? ShopCatalog::load(folder, error) : std::nullopt;
    std::optional<BadWordList> badWords = shop ? BadWordList::load(folder, error) : std::nullopt;
    if (!badWords) return std::nullopt;
    return ServerTables{*sizes, *shop, *badWords};
}

}  // namespace

// Declared in the order they are built; destroyed in reverse, so the ranking job's thread and the HTTP
// threads end before the handler, the service and finally the database go.
struct EmbeddedServer::Parts {
    ServerMetrics metrics;  // read by the request handler and the console, so built first
    std::unique_ptr<SqliteStorage> storage;
    std::unique_ptr<GameService> service;
    std::unique_ptr<RequestHandler> handler;
    std::unique_ptr<GameHttpServer> http;
    std::unique_ptr<RankingRewardWorker> rankingRewards;
    // Declared ahead of the console's HTTP server and maintenance, which are both built on
    // *console and so have to be destroyed before it.
    std::unique_ptr<ConsoleServices> console;
    std::unique_ptr<ConsoleHttpServer> consoleHttp;
    std::unique_ptr<ConsoleMaintenance> consoleMaintenance;
};

EmbeddedServer::EmbeddedServer() : parts_(std::make_unique<Parts>()) {}

EmbeddedServer::~EmbeddedServer() {
    stop();
}

std::string EmbeddedServer::serverFolder(const std::string& appDataFolder) {
    return appDataFolder + "/server";
}

std::unique_ptr<EmbeddedServer> EmbeddedServer::start(const EmbeddedServerConfig& config,
                                                      std::string& error) {
    // If open fails, this pointer's destructor calls stop, so an HTTP endpoint that was already
    // running is shut down before the caller receives null.
    std::unique_ptr<EmbeddedServer> server(new EmbeddedServer());
    if (!server->open(config, error)) return nullptr;
    engine::Log::info("embedded game server on " + server->url_ + ", files in " + server->folder_);
    return server;
}

bool EmbeddedServer::open(const EmbeddedServerConfig& config, std::string& error) {
    folder_ = serverFolder(config.appDataFolder);
    std::optional<ServerKeys> keys = ServerKeys::loadOrCreate(folder_, error);
    std::optional<ServerTables> tables = keys ? loadTables(config.tablesFolder, error) : std::nullopt;
    if (!tables || !openDatabase(error)) return false;
    payloadKey_ = keys->payloadKey;
    // The server's settings receive just the public key. The private one is kept in this object
    // for the store side, which signs the purchases.
    storePrivatePem_ = keys->storePrivatePem;
    ServerSettings settings;
    settings.storePublicKeyPem = keys->storePublicPem;
    const std::function<double()> now = config.now ? config.now : std::function<double()>(systemClock);
    parts_->service =
        std::make_unique<GameService>(ServiceContext{*parts_->storage, tables->sizes, settings, now});
    // These fields are not part of the initialiser above and are filled through context(). That
    // has to happen before serve, since request threads may use the context from then on.
    parts_->service->context().shop = tables->shop;
    parts_->service->context().badWords = tables->badWords;
    parts_->service->context().metrics = &parts_->metrics;
    parts_->handler = std::make_unique<RequestHandler>(*parts_->service, payloadKey_);
    if (!serve(config.httpThreads, error)) return false;
    if (!config.consoleAddress.empty() && !serveConsole(config, error)) return false;
    // Daily ranking rewards, as the standalone server pays them: at start-up, then every interval.
    parts_->rankingRewards = std::make_unique<RankingRewardWorker>(
        *parts_->storage, settings.dayOffsetHours, settings.rankingRewardIntervalSeconds, now);
    parts_->rankingRewards->start();
    return true;
}

bool EmbeddedServer::openDatabase(std::string& error) {
    // An empty file is a new database to SQLite, which gives its journal files the same mode.
    if (!OwnerOnlyFiles::createExclusive(databasePath(folder_), "", error) && !error.empty()) return false;
    try {
        parts_->storage = std::make_unique<SqliteStorage>(databasePath(folder_));
        // Inside the try block, so a StorageError during the nickname upgrade also ends the start
        // with a message.
        NicknameKeys::upgrade(*parts_->storage);
    } catch (const StorageError& failure) {
        error = std::string("cannot open the game database: ") + failure.what();
        return false;
    }
    return true;
}

bool EmbeddedServer::serve(size_t threads, std::string& error) {
    HttpEndpointSettings http;
    http.threads = threads;
    parts_->http = std::make_unique<GameHttpServer>(*parts_->handler, http);
    // Port 0 lets the system pick a free port, and the loopback address keeps the endpoint on this
    // machine. The URL can only be put together afterwards, from the port that bind returns.
    port_ = parts_->http->bind("127.0.0.1", 0);
    if (port_ <= 0) {
        error = "the embedded game server cannot listen on 127.0.0.1";
        return false;
    }
    url_ = "http://127.0.0.1:" + std::to_string(port_) + "/game";
    parts_->http->runInBackground();
    return true;
}

bool EmbeddedServer::serveConsole(const EmbeddedServerConfig& config, std::string& error) {
    // Splits at the last colon: "localhost:8080" gives host "localhost" and port 8080. Without a
    // colon the host stays empty and the setting is refused.
    const size_t colon = config.consoleAddress.rfind(':');
    const std::string host = colon == std::string::npos ? "" : config.consoleAddress.substr(0, colon);
    // Stays -1 when stoi throws, on text without a number or one too large for int, so the range
    // check below reports both cases.
    int port = -1;
    try {
        port = colon == std::string::npos ? -1 : std::stoi(config.consoleAddress.substr(colon + 1));
    } catch (const std::exception&) {
    }
    if (host.empty() || port < 0 || port > 65535) {
        error = "the console setting must be HOST:PORT: " + config.consoleAddress;
        return false;
    }
    parts_->console = std::make_unique<ConsoleServices>(
        parts_->service->context(), GameCatalog::load(config.tablesFolder), parts_->metrics);
    parts_->consoleHttp = std::make_unique<ConsoleHttpServer>(*parts_->console);
    // Port 0 passes the check above, so the number that bind returns is the one kept and logged.
    consolePort_ = parts_->consoleHttp->bind(host, port);
    if (consolePort_ < 0) {
        error = "the embedded server's console cannot listen on " + config.consoleAddress;
        return false;
    }
    parts_->consoleHttp->start();
    parts_->consoleMaintenance = std::make_unique<ConsoleMaintenance>(*parts_->console);
    parts_->consoleMaintenance->start();
    engine::Log::info("operator console on " + host + ":" + std::to_string(consolePort_));
    return true;
}

void EmbeddedServer::stop() {
    // parts_ is null after the first stop, so the destructor does nothing after an explicit call.
    if (!parts_) return;
    if (parts_->consoleHttp) parts_->consoleHttp->stop();
    if (parts_->consoleMaintenance) parts_->consoleMaintenance->stop();
    // port_ is positive only after a successful bind, so an endpoint that failed to bind is not
    // asked to stop.
    if (parts_->http && port_ > 0) parts_->http->stop();
    // Destroys the parts in reverse order of declaration; the ranking job, which has no stop call
    // here, ends in this step.
    parts_.reset();
    if (port_ > 0) engine::Log::info("embedded game server stopped");
    port_ = -1;
}
