// The game loop as a player meets it: start-up, the title's start button, the lobby's enter button,
// a normal stage cleared with taps up to its boss and into the next stage, the battle's lobby button,
// and a restart on the same data folder that finds the progress on the server.
#include <gtest/gtest.h>

#include <functional>

#include "app/server/GameServerLink.h"
#include "engine/backends/sdl/SdlRenderBackend.h"
#include "engine/backends/sdl/SdlSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/battle/MyStat.h"
#include "game/battle/StageManager.h"
#include "game/battle/StageWindow.h"
#include "game/core/LoginWindow.h"
#include "game/lobby/EventWindow.h"
#include "game/lobby/LobbyWindow.h"
#include "game/story/TalkWindowManager.h"
#include "game/tables/GameTableManager.h"
#include "game/tables/LevelTable.h"
#include "tests/app/AppTestSupport.h"

namespace {

constexpr double kFrame = 1.0 / 30;
constexpr int kStrongLevel = 15;  // beats the first boss (level 5) with taps alone

struct Progress {
    int maxClear = 0;
    int stage = 0;
    int64_t exp = 0;
};

bool InLobby() {
    return Main::m_LobbyWindow && Main::m_LobbyWindow->m_isVisible && Main::m_StageManager &&
           Main::m_StageManager->GetState() == STAGESTATE::NONE;
}

// In a stage, one tap on the battle field every fifth frame (it also turns the story's pages) and the
// boss button as soon as it shows, until `done` holds or `seconds` of game time have passed.
bool PlayUntil(apptest::SceneRun& run, double seconds, const std::function<bool()>& done) {
    const double end = run.eng.time().time + seconds;
    for (int frame = 0; run.eng.time().time < end; ++frame) {
        if (done()) return true;
        StageWindow* window = Main::m_StageWindow;
        if (window && window->m_NormalBossBtnObj && window->m_NormalBossBtnObj->activeInHierarchy())
            window->ClickBossSpawnBtn();
        const bool fighting = Main::m_StageManager->GetState() != STAGESTATE::NONE;
        if (fighting && frame % 5 == 0) run.eng.input().queueTap(run.eng.screen().canvasToScreen({0, -50}));
        ExchangePacing::RunGameTime(run.eng, *run.clock, run.eng.time().time + kFrame);
    }
    return done();
}

// A player's tap on the named button, through the pointer path (so a panel over it would catch it).
void TapButton(apptest::SceneRun& run, const std::string& name) {
    engine::GameObject* button = run.eng.scene().find(name);
    ASSERT_NE(button, nullptr) << name;
    const engine::Vec3 at = button->worldPosition();
    run.eng.input().queueTap(run.eng.screen().canvasToScreen({at.x, at.y}));
}

void MakeStrong() {
    const LevelTable* row = Main::m_GameTableManager->Find_LVT_Table(kStrongLevel);
    ASSERT_NE(row, nullptr);
    Main::m_UserData->m_CurExp = int64_t{row->m_iMinExp};
    Main::m_MyStat->ResetStat();
    Main::m_MyStat->ResetHP();
}

Progress FirstSession(const std::string& folder) {
    auto link = apptest::OpenEmbeddedLink(folder);
    if (!link) return {};
    apptest::SceneRun run(folder, link->layerSettings());
    run.eng.setRenderer(engine::sdl::createOffscreenRenderer(360, 640));
    EXPECT_TRUE(run.ReachTitle());
    ExchangePacing::RunGameTime(run.eng, *run.clock, run.eng.time().time + 1);  // the title slides in
    TapButton(run, "StartBtn");
    EXPECT_TRUE(PlayUntil(run, 3, InLobby)) << "the start button leads to the lobby";
    MakeStrong();
    ExchangePacing::RunGameTime(run.eng, *run.clock, run.eng.time().time + 1);  // the lobby slides in
    // The run's first lobby shows the announcement over it: closed as a player closes it.
    EXPECT_TRUE(Main::m_EventWindow && Main::m_EventWindow->m_isVisible);
    if (engine::GameObject* close =
            Main::m_EventWindow ? Main::m_EventWindow->gameObject().find("CloseBtn") : nullptr) {
        const engine::Vec3 at = close->worldPosition();
        run.eng.input().queueTap(run.eng.screen().canvasToScreen({at.x, at.y}));
    }
    ExchangePacing::RunGameTime(run.eng, *run.clock, run.eng.time().time + 0.2);
    TapButton(run, "EnterStageBtn");
    EXPECT_TRUE(PlayUntil(run, 1, [] { return !Main::m_LobbyWindow->m_isVisible; }))
        << "the lobby's enter button starts a stage and closes the lobby";
    const bool cleared = PlayUntil(run, 600, [] {
        return Main::m_UserData->m_MaxClearStageIndex == 1 &&
               Main::m_StageManager->GetState() == STAGESTATE::PLAYING;
    });
    EXPECT_TRUE(cleared) << "stage " << Main::m_UserData->m_CurStageIndex << " state "
                         << static_cast<int>(Main::m_StageManager->GetState());
    EXPECT_EQ(Main::m_UserData->m_CurStageIndex, 1) << "the boss kill moves on to the next stage";
    TapButton(run, "LobbyBtn");
    EXPECT_TRUE(PlayUntil(run, 10, InLobby)) << "the battle's lobby button leads back to the lobby";
    const Progress progress{Main::m_UserData->m_MaxClearStageIndex, Main::m_UserData->m_CurStageIndex,
                            Main::m_UserData->m_CurExp};
    ExchangePacing::PauseAndFinish(run.eng);  // the game is closed
    return progress;
}

Progress SecondSession(const std::string& folder) {
    return apptest::ReadAfterRestart(folder, [] {
        const UserData& user = *Main::m_UserData;
        return Progress{user.m_MaxClearStageIndex, user.m_CurStageIndex, user.m_CurExp};
    });
}

TEST(PlayThroughLobby, ClearsAStageAndFindsTheProgressAfterARestart) {
    Main::ClearSlots();
    engine::sdl::SdlSystem sdl;
    ASSERT_TRUE(sdl.ok()) << sdl.error();
    engine::Log::resetCounts();
    apptest::TempFolder data;
    const Progress played = FirstSession(data.path());
    ASSERT_EQ(played.maxClear, 1);
    const Progress loaded = SecondSession(data.path());
    EXPECT_EQ(loaded.maxClear, played.maxClear);
    EXPECT_EQ(loaded.stage, played.stage);
    EXPECT_EQ(loaded.exp, played.exp);
    EXPECT_EQ(engine::Log::errorCount(), 0) << engine::Log::lastMessage();
    EXPECT_EQ(engine::Log::warningCount(), 0) << engine::Log::lastMessage();
    Main::ClearSlots();
}

}  // namespace
