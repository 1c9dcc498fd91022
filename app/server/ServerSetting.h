#pragma once
// Which game server the game talks to. By default the embedded one (EmbeddedServer); a remote server
// is named by an address and the file holding the 32-byte payload key shared with it, given on the
// command line (--server, --server-key-file) or in <data folder>/settings.json:
//     {"server": "http://host:8080/game", "server-key-file": "/path/to/key"}
// A key of the command line replaces the same key of the file. A relative key-file path in the file
// is taken from the data folder. "store-key-file" (--store-key-file) names the sandbox store's
// private key for a remote server. The embedded server also opens the operators' console when the
// file names its address: {"console": "127.0.0.1:8081"} (docs/console.md).
#include <optional>
#include <string>

struct AppOptions;

struct ServerSetting {
    std::string url;      // empty: the embedded server
    std::string keyFile;  // with url: the payload key's file
    // With url: the sandbox store's private key (PEM) that the remote server's store key checks;
    // empty: real-money purchases are off (the embedded server brings its own key).
    std::string storeKeyFile{};
    std::string console{};  // "HOST:PORT" of the embedded server's console; empty: none

    bool remote() const { return !url.empty(); }

    // The setting of `options` over the settings file in `dataFolder` (a missing file is no error).
    // nullopt and a reason when the file is not a JSON object of texts, the address is not an
    // http(s) address, or the address and the key file do not come together.
    static std::optional<ServerSetting> resolve(const AppOptions& options, const std::string& dataFolder,
                                                std::string& error);
    static std::string settingsFilePath(const std::string& dataFolder) {
        return dataFolder + "/settings.json";
    }
};
