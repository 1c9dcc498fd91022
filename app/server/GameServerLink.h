#pragma once
// The game's end of the server setting: for a remote server its address and the key read from its
// key file; otherwise the embedded server, started here and owned by the link. The server layer is
// built with layerSettings(); the link must outlive the engine whose layer talks to it.
#include <functional>
#include <memory>
#include <string>

#include "app/server/EmbeddedServer.h"
#include "app/server/ServerSetting.h"
#include "game/net/PHPServerLayer.h"

class GameServerLink {
  public:
    // Reads the remote key (and the store key file when set) or starts the embedded server (files
    // under appDataFolder, tables from tablesFolder, its clock `now` when given, else the system's).
    // Null and a reason (never a key) when a key file is missing, the payload key is not 32 bytes, the
    // store key is no private key, or the embedded server cannot start.
    static std::unique_ptr<GameServerLink> open(const ServerSetting& setting,
                                                const std::string& appDataFolder,
                                                const std::string& tablesFolder, std::string& error,
                                                std::function<double()> now = {});

    const PHPServerSettings& layerSettings() const { return layerSettings_; }
    // The sandbox store's signing key (PEM): the embedded server's, or the remote setting's store key
    // file; empty when there is none (the store then reports billing not supported).
    const std::string& storePrivatePem() const { return storePrivatePem_; }
    // The embedded server, or null when the game talks to a remote one.
    EmbeddedServer* embedded() { return embedded_.get(); }

  private:
    PHPServerSettings layerSettings_;
    std::string storePrivatePem_;
    std::unique_ptr<EmbeddedServer> embedded_;
};
