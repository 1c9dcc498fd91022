/*
 * Turns the server setting into the address and payload key that the game's server layer is built
 * with. A non-empty address means remote: both then come from the setting and its key file, and no
 * embedded server is started. Otherwise the embedded server is started and its own address and key
 * are copied out, so both cases look alike to the caller. A failure returns null with the reason
 * in error.
 */
#include "app/server/GameServerLink.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/store/SandboxStore.h"
#include "server/core/ServerOptions.h"

namespace {

// The store key must be a private key the sandbox store can sign with; its text is never logged.
bool ReadStoreKey(const std::string& path, std::string& pem, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    // Streaming an empty file marks text as failed, not in, so an empty file passes the next test
    // and is refused by the key check below.
    if (in) text << in.rdbuf();
    if (!in || in.bad()) {
        error = "cannot read the store key file " + path;
        return false;
    }
    try {
        engine::SandboxStoreSigner check(text.str());
    } catch (const std::exception&) {
        error = "the store key file " + path + " holds no private key in PEM form";
        return false;
    }
    // Written only after the check, so a refused file leaves pem as it was.
    pem = text.str();
    return true;
}

}  // namespace

std::unique_ptr<GameServerLink> GameServerLink::open(const ServerSetting& setting,
                                                     const std::string& appDataFolder,
                                                     const std::string& tablesFolder, std::string& error,
                                                     std::function<double()> now) {
    auto link = std::make_unique<GameServerLink>();
    if (setting.remote()) {
        std::optional<std::string> key = ServerOptions::readKey(setting.keyFile, error);
        if (!key) return nullptr;
        link->layerSettings_.server = setting.url;
        link->layerSettings_.key = *key;
        if (!setting.storeKeyFile.empty() &&
            !ReadStoreKey(setting.storeKeyFile, link->storePrivatePem_, error))
            return nullptr;
        engine::Log::info("game server: " + setting.url);
        return link;
    }
    EmbeddedServerConfig config;
    config.appDataFolder = appDataFolder;
    config.tablesFolder = tablesFolder;
    config.now = std::move(now);
    config.consoleAddress = setting.console;
    link->embedded_ = EmbeddedServer::start(config, error);
    if (!link->embedded_) return nullptr;
    // Known only once the server has started, as the system picks the port.
    link->layerSettings_.server = link->embedded_->url();
    link->layerSettings_.key = link->embedded_->payloadKey();
    link->storePrivatePem_ = link->embedded_->storePrivatePem();
    return link;
}
