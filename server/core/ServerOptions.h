#pragma once
// The gameserver's settings, from the command line and an optional settings file:
//   gameserver [--config FILE] --db sqlite:PATH|postgresql://... [--listen HOST:PORT] [--key-file FILE]
//              [--data DIR] [further settings, see usage() and docs/protocol.md]
// The settings file holds the same settings as "name = value" lines (the option without its "--";
// "#" starts a comment); the command line wins over the file. The payload key comes from the key file
// (or the file named by PB_PAYLOAD_KEY_FILE), never from the command line itself; without one the
// server keeps its key in "payload.key" beside the SQLite database, made on the first start.
#include <optional>
#include <string>
#include <vector>

#include "server/core/ServerSettings.h"

// The HTTP endpoint's limits as the operator sets them (the endpoint's own defaults otherwise).
struct HttpLimits {
    double requestDeadlineSeconds = 10;
    double idleSeconds = 5;
    size_t maxConnections = 15000;
    size_t maxConnectionsPerAddress = 64;
};

struct ServerOptions {
    std::string host = "127.0.0.1";
    int port = 8080;
    std::string databaseUrl;    // as given: "sqlite:PATH" or "postgresql://..." (see StorageFactory)
    std::string sqlitePath;     // PATH of a "sqlite:" URL, empty otherwise
    std::string keyFile;        // empty until parse() resolves it
    bool keyFileGiven = false;  // false: the default key file, made when missing
    std::string dataDir = "data";
    std::string storePublicKeyFile;  // PEM of the store's purchase-signing key; none refuses purchases
    size_t threads = 0;
    std::string consoleHost;  // the operators' listener (--console HOST:PORT); none when empty
    int consolePort = 0;
    HttpLimits http;
    ServerSettings settings;

    // Parses the arguments (without the program name) and the settings file they name; nullopt and
    // the reason in `error` when a setting is unknown, lacks its value or is malformed.
    static std::optional<ServerOptions> parse(const std::vector<std::string>& args, std::string& error);
    // Reads the 32-byte key (one trailing line end is ignored); nullopt and a reason otherwise.
    static std::optional<std::string> readKey(const std::string& path, std::string& error);
    // Reads the store's public key (PEM); nullopt and a reason when it cannot be read or parsed.
    static std::optional<std::string> readStorePublicKey(const std::string& path, std::string& error);
    static const char* usage();
};
