// The back key in battle: the result and game-over windows swallow it, even with a window further
// down the fixed order open, and the battle screen alone acts as its lobby button.
#include <functional>

#include "engine/ui/UiRoot.h"
#include "game/battle/BossStageRewardWindow.h"
#include "game/battle/GameOverWindow.h"
#include "game/battle/NormalStageClearWindow.h"
#include "game/battle/SpecialBossGameOverWindow.h"
#include "game/battle/StageWindow.h"
#include "game/core/BackKeyHandler.h"
#include "game/core/OptionWindow.h"
#include "tests/game_battle/StageTestFixture.h"

namespace stagetest {
namespace {

// Every test starts in a running normal fight, with the battle screen showing and the four result
// windows and the options built under one UiRoot. The base SetUp has to come first, since it
// prepares the scene the windows are attached to.
class BattleBackKey : public StageTest {
  protected:
    void SetUp() override {
        StageTest::SetUp();
        engine::GameObject& ui = eng.scene().root().createChild("UI Root (2D)");
        ui.addComponent<engine::UiRoot>();
        StageWindow::Build(ui);
        NormalStageClearWindow::Build(ui);
        BossStageRewardWindow::Build(ui);
        GameOverWindow::Build(ui);
        SpecialBossGameOverWindow::Build(ui);
        OptionWindow::Build(ui);
        startFight(StageType::Normal);
        ASSERT_TRUE(Main::m_StageWindow->m_isVisible);
    }
};

TEST_F(BattleBackKey, ResultWindowsSwallowTheKeyAndTheBattleScreenLeavesForTheLobby) {
    struct Case {
        const char* name;
        std::function<void()> open;  // besides the battle screen and the options
        const char* handledBy;
        STAGESTATE after;
    };
    const Case cases[] = {
        {"stage clear window", [] { Main::m_NormalStageClearWindow->OpenWindow(); },
         "m_NormalStageClearWindow", STAGESTATE::PLAYING},
        {"boss reward window", [] { Main::m_BossStageRewardWindow->OpenWindow(); }, "m_BossStageRewardWindow",
         STAGESTATE::PLAYING},
        {"game-over window", [] { Main::m_GameOverWindow->OpenWindow(); }, "m_GameOverWindow",
         STAGESTATE::PLAYING},
        {"special boss game-over window", [] { Main::m_SpecialBossGameOverWindow->OpenWindow(); },
         "m_SpecialBossGameOverWindow", STAGESTATE::PLAYING},
    };
    // One pass opens the options plus one result window over the battle screen. Handle() returns
    // the name of the window that took the key, so a wrong order shows up by name. The options
    // staying visible and the stage staying in PLAYING prove that nothing else acted on it.
    for (const Case& c : cases) {
        Main::m_OptionWindow->OpenWindow();
        c.open();
        step();
        EXPECT_EQ(BackKeyHandler::Handle(), c.handledBy) << c.name;
        EXPECT_TRUE(Main::m_OptionWindow->m_isVisible) << c.name << ": the key reached the options";
        EXPECT_EQ(stage->m_StageState, c.after) << c.name;
        // All five windows are closed, whichever one the case opened, so that a pass inherits
        // nothing from the one before and the check after the loop finds the battle screen alone.
        Main::m_NormalStageClearWindow->CloseWindow();
        Main::m_BossStageRewardWindow->CloseWindow();
        Main::m_GameOverWindow->CloseWindow();
        Main::m_SpecialBossGameOverWindow->CloseWindow();
        Main::m_OptionWindow->CloseWindow();
    }

    // This check must stay last, because the key now moves the stage to LOADINGLOBBY while the
    // cases above expect PLAYING.
    EXPECT_EQ(BackKeyHandler::Handle(), "m_StageWindow") << "the battle screen alone";
    EXPECT_EQ(stage->m_StageState, STAGESTATE::LOADINGLOBBY) << "as its lobby button does";
}

}  // namespace
}  // namespace stagetest
