#pragma once
// The game server inside the game process, for play without a server of one's own: the same
// request handler, commands and SQLite storage as the standalone server, on 127.0.0.1 with a port
// the system picks, served by a small pool of HTTP threads.
//
// Its files live in <app data folder>/server (mode 0700): game.db (the accounts and profiles),
// payload.key (the 32-byte payload key the game and this server share) and store_private.pem /
// store_public.pem (the sandbox store's RSA pair that signs and checks purchases). The key and the
// pair are made on the first start, each file created owner-only (0600), and read on later starts,
// so progress and purchases survive restarts. The key never reaches a log.
//
// The owner keeps the server alive for as long as the game talks to it; destroying it (or stop())
// stops serving, joins the HTTP threads and closes the database.
#include <functional>
#include <memory>
#include <string>

struct EmbeddedServerConfig {
    std::string appDataFolder;  // the game's persistent-data folder; the server's files go below it
    std::string tablesFolder;   // the folder holding "GameTable/..." (the game's own data folder)
    size_t httpThreads = 4;
    std::function<double()> now;  // seconds since 1970 UTC; the system clock when empty
    std::string consoleAddress;   // "HOST:PORT": also serve the operators' console there; empty: none
};

class EmbeddedServer {
  public:
    static constexpr size_t kKeyBytes = 32;

    // Prepares the files and starts serving. Null and a reason (never holding the key) when a file
    // is missing its partner, unreadable or corrupt, the tables cannot be read, the database cannot
    // be opened or no port can be bound.
    static std::unique_ptr<EmbeddedServer> start(const EmbeddedServerConfig& config, std::string& error);

    ~EmbeddedServer();
    EmbeddedServer(const EmbeddedServer&) = delete;
    EmbeddedServer& operator=(const EmbeddedServer&) = delete;

    // Stops serving and closes the database; safe to call more than once.
    void stop();

    // The address the game posts to ("http://127.0.0.1:PORT/game").
    const std::string& url() const { return url_; }
    int port() const { return port_; }
    // The console's port, or -1 when it was not asked for.
    int consolePort() const { return consolePort_; }
    const std::string& payloadKey() const { return payloadKey_; }
    // The sandbox store's signing key (PEM), for issuing purchases this server accepts.
    const std::string& storePrivatePem() const { return storePrivatePem_; }
    const std::string& folder() const { return folder_; }

    // <appDataFolder>/server and the paths of its files.
    static std::string serverFolder(const std::string& appDataFolder);
    static std::string databasePath(const std::string& folder) { return folder + "/game.db"; }
    static std::string payloadKeyPath(const std::string& folder) { return folder + "/payload.key"; }
    static std::string storePrivateKeyPath(const std::string& folder) {
        return folder + "/store_private.pem";
    }
    static std::string storePublicKeyPath(const std::string& folder) { return folder + "/store_public.pem"; }

  private:
    struct Parts;
    EmbeddedServer();

    bool open(const EmbeddedServerConfig& config, std::string& error);
    bool openDatabase(std::string& error);
    bool serve(size_t threads, std::string& error);
    bool serveConsole(const EmbeddedServerConfig& config, std::string& error);

    std::unique_ptr<Parts> parts_;
    std::string folder_;
    std::string url_;
    int port_ = -1;
    int consolePort_ = -1;
    std::string payloadKey_;
    std::string storePrivatePem_;
};
