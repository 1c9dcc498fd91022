#pragma once
// What the app tests share: a throwaway folder per test (mkdtemp, so parallel test processes never
// meet) and the whole scene run on a manual clock until the room state reaches TITLE.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/DataFolderPlatform.h"
#include "app/ExchangePacing.h"
#include "app/scene/SceneBuilder.h"
#include "app/server/GameServerLink.h"
#include "engine/app/Engine.h"
#include "engine/time/Clock.h"
#include "game/core/LobbyManager.h"
#include "game/core/Main.h"
#include "game/profile/UserData.h"
#include "game/ui/IDManager.h"

namespace apptest {

class TempFolder {
  public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pb-app-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

// One run of the whole game scene with its data folder in `dataFolder`, talking to `server`.
class SceneRun {
  public:
    SceneRun(const std::string& dataFolder, const PHPServerSettings& server, const std::string& stage = {},
             int language = -1, const SandboxSetting& sandbox = {})
        : eng(Config(clock)) {
        Main::ClearSlots();
        IDManager::Reset();
        eng.setPlatform(std::make_unique<DataFolderPlatform>(dataFolder));
        SceneOptions options;
        options.server = server;
        options.stage = stage;
        if (language >= 0) options.language = language;
        options.sandbox = sandbox;
        SceneBuilder::BuildScene(eng, options);
    }
    ~SceneRun() {
        Main::ClearSlots();
        IDManager::Reset();
    }

    GAMEROOMSTATE State() const {
        return Main::m_LobbyManager ? Main::m_LobbyManager->GetState() : GAMEROOMSTATE::NONE;
    }
    // Runs game time in steps of 0.5 s until TITLE and a finished login, for at most `seconds`.
    bool ReachTitle(double seconds = 10) {
        while (eng.time().time < seconds) {
            if (State() == GAMEROOMSTATE::TITLE && Main::m_UserData && Main::m_UserData->m_isLoginEnd)
                return true;
            ExchangePacing::RunGameTime(eng, *clock, eng.time().time + 0.5);
        }
        return false;
    }
    std::string UserId() const { return Main::m_UserData ? Main::m_UserData->m_ID : std::string(); }

    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    engine::Engine eng;

  private:
    static engine::EngineConfig Config(std::shared_ptr<engine::ManualClock> clock) {
        engine::EngineConfig config;
        config.clock = std::move(clock);
        config.dataDir = PB_TEST_DATA_DIR;
        return config;
    }
};

// The embedded server on `folder`, opened as the game opens it; nullptr, with a failed expectation,
// when it cannot be.
inline std::unique_ptr<GameServerLink> OpenEmbeddedLink(const std::string& folder) {
    std::string error;
    auto link = GameServerLink::open({}, folder, PB_TEST_DATA_DIR, error);
    EXPECT_NE(link, nullptr) << error;
    return link;
}

// Starts the game again on `folder`, runs it to the title and returns what `read` finds there (a
// default value when the game could not start).
template <class Read>
auto ReadAfterRestart(const std::string& folder, Read read) -> decltype(read()) {
    auto link = OpenEmbeddedLink(folder);
    if (!link) return {};
    SceneRun run(folder, link->layerSettings());
    EXPECT_TRUE(run.ReachTitle());
    return read();
}

}  // namespace apptest
