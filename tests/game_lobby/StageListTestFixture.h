/*
 * Builds the managers and the list windows in a new engine for each test, then picks up the
 * windows from Main's slots, the same place other game code can reach them. Tests set the player's
 * progress, open a list or click a row, and read the message queue or the dialogue window for the
 * outcome. Messages are only queued by a click; frames must run before the box shows one, which
 * answerYes takes care of. The log counts start at zero once the setup is done.
 */
#pragma once
// The stage, boss and story lists on the shipped tables and numbered texts, with the real message
// box, dialogue window and stage manager, on 1/30 s frames of a manual clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/UiRoot.h"
#include "game/battle/StageManager.h"
#include "game/core/ErrorList.h"
#include "game/core/Main.h"
#include "game/core/MessageBoxManager.h"
#include "game/lobby/BossStageInfoWindow.h"
#include "game/lobby/BossStageListWindow.h"
#include "game/lobby/NormalStageListWindow.h"
#include "game/lobby/StoryListWindow.h"
#include "game/profile/UserData.h"
#include "game/story/TalkWindowManager.h"
#include "game/tables/GameTableManager.h"

namespace stagelisttest {

class StageListTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The slots are static, so pointers from the test before must go before the new windows
        // are built.
        Main::ClearSlots();
        engine::EngineConfig config;
        config.clock = clock;
        eng = std::make_unique<engine::Engine>(config);
        engine::GameObject& managers = eng->scene().root().createChild("Managers");
        tables = &GameTableManager::Build(managers);
        user = &managers.createChild("UserData").addComponent<UserData>();
        // The slots for the profile and the stage manager are filled by hand here; those of the
        // windows are read back further down.
        Main::m_UserData = user;
        user->m_SelectedLanguageIndex = 1;
        stage = &managers.createChild("StageManager").addComponent<StageManager>();
        Main::m_StageManager = stage;
        engine::GameObject& ui = eng->scene().root().createChild("UI Root (2D)");
        ui.addComponent<engine::UiRoot>();
        messages = MessageBoxManager::Build(ui).getComponent<MessageBoxManager>();
        TalkWindowManager::Build(ui);
        NormalStageListWindow::Build(ui);
        BossStageListWindow::Build(ui);
        BossStageInfoWindow::Build(ui);
        StoryListWindow::Build(ui);
        step();
        ErrorList::Load_ErrorListFile("GameTable/ErrorList");
        // Read only after the windows are built and one frame has run. A slot that was not filled
        // would leave a null pointer here and fail the tests that use it.
        normal = Main::m_NormalStageListWindow;
        boss = Main::m_BossStageListWindow;
        info = Main::m_BossStageInfoWindow;
        story = Main::m_StoryListWindow;
        talk = Main::m_TalkWindowManager;
        // Last on purpose: whatever the setup logged is forgotten, so expectQuietLog judges only
        // what the test itself caused.
        engine::Log::resetCounts();
    }
    void TearDown() override {
        // The engine goes first, since the scene it owns holds the objects that the slots and the
        // pointers below refer to.
        eng.reset();
        ErrorList::Clear();
        Main::ClearSlots();
    }
    void step() {
        clock->advance(1.0 / 30);
        eng->step();
    }
    void runFor(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 30) step();
    }
    void setProgress(int maxClear, int current) {
        user->m_MaxClearStageIndex = maxClear;
        user->m_CurStageIndex = current;
    }
    // The message queued last (the box shows it on a later frame).
    const YesNoWindowElement& lastQueued() const { return messages->m_YesNoWindows.back(); }
    // Check this before calling lastQueued, because back() on an empty queue is undefined.
    size_t queued() const { return messages->m_YesNoWindows.size(); }
    // Lets the box show the queued message and answers it with Yes.
    void answerYes() {
        // Waits at most 10 frames, so a box that does not appear ends in a failure and not in an
        // endless loop. The ASSERT leaves only this helper: ClickYes is skipped, but the calling
        // test goes on.
        for (int frame = 0; frame < 10 && !messages->isShow; ++frame) step();
        ASSERT_TRUE(messages->isShow);
        messages->ClickYes();
    }
    void expectQuietLog() {
        // The last logged message is printed with a failed count, as a hint to what was logged.
        EXPECT_EQ(engine::Log::errorCount(), 0) << engine::Log::lastMessage();
        EXPECT_EQ(engine::Log::warningCount(), 0) << engine::Log::lastMessage();
    }

    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    std::unique_ptr<engine::Engine> eng;
    GameTableManager* tables = nullptr;
    UserData* user = nullptr;
    StageManager* stage = nullptr;
    MessageBoxManager* messages = nullptr;
    NormalStageListWindow* normal = nullptr;
    BossStageListWindow* boss = nullptr;
    BossStageInfoWindow* info = nullptr;
    StoryListWindow* story = nullptr;
    TalkWindowManager* talk = nullptr;
};

}  // namespace stagelisttest
