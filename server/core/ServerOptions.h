#pragma once
// The gameserver command line:
//   gameserver --listen HOST:PORT --db sqlite:PATH|postgresql://... --key-file FILE --data DIR
//              [--min-version 2.2] [--day-offset-hours 9] [--threads N] [--store-public-key FILE]
//              [--min-clear-time 0.03] [--ranking-reward-interval 60] [--console HOST:PORT]
// The payload key comes from --key-file or the file named by PB_PAYLOAD_KEY_FILE, never from the
// command line itself.
#include <optional>
#include <string>
#include <vector>

#include "server/core/ServerSettings.h"

struct ServerOptions {
    std::string host = "127.0.0.1";
    int port = 8080;
    std::string databaseUrl;  // as given: "sqlite:PATH" or "postgresql://..." (see StorageFactory)
    std::string sqlitePath;   // PATH of a "sqlite:" URL, empty otherwise
    std::string keyFile;
    std::string dataDir = "data";
    std::string storePublicKeyFile;  // PEM of the store's purchase-signing key; none refuses purchases
    size_t threads = 0;
    std::string consoleHost;  // the operators' listener (--console HOST:PORT); none when empty
    int consolePort = 0;
    ServerSettings settings;

    // Parses the arguments (without the program name); nullopt and the reason in `error` when one
    // is unknown, lacks its value or is malformed.
    static std::optional<ServerOptions> parse(const std::vector<std::string>& args, std::string& error);
    // Reads the 32-byte key (one trailing line end is ignored); nullopt and a reason otherwise.
    static std::optional<std::string> readKey(const std::string& path, std::string& error);
    // Reads the store's public key (PEM); nullopt and a reason when it cannot be read or parsed.
    static std::optional<std::string> readStorePublicKey(const std::string& path, std::string& error);
    static const char* usage();
};
