#include "app/server/GameServerLink.h"

#include "engine/core/Log.h"
#include "server/core/ServerOptions.h"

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
    link->layerSettings_.server = link->embedded_->url();
    link->layerSettings_.key = link->embedded_->payloadKey();
    return link;
}
