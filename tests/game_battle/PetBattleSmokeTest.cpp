// A fight with a pet on the shipped tables and art, with the battle screen and the field built as
// the game builds them: the pet shows beside the character, hits the enemy, is swapped mid-fight,
// and nothing logs an error or a warning.
#include <gtest/gtest.h>

#include <memory>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/model/Model.h"
#include "engine/ui/UiRoot.h"
#include "game/battle/BattleField.h"
#include "game/battle/BattleRandom.h"
#include "game/battle/BattleStats.h"
#include "game/battle/EnemyStat.h"
#include "game/battle/MyStat.h"
#include "game/battle/PetCharManager.h"
#include "game/battle/PetStat.h"
#include "game/battle/StageManager.h"
#include "game/battle/StageWindow.h"
#include "game/core/Main.h"
#include "game/profile/UserData.h"
#include "game/tables/GameTableManager.h"
#include "game/tables/PetTable.h"

namespace {

class PetBattleSmoke : public ::testing::Test {
  protected:
    void SetUp() override {
        Main::ClearSlots();
        BattleRandom::Seed(7);
        engine::EngineConfig config;
        config.clock = clock;
        eng = std::make_unique<engine::Engine>(config);
        engine::GameObject& managers = eng->scene().root().createChild("Managers");
        GameTableManager::Build(managers);
        user = &managers.createChild("UserData").addComponent<UserData>();
        Main::m_UserData = user;
        user->m_SelectedLanguageIndex = 1;
        BattleStats::Build(managers);
        stage = &managers.createChild("StageManager").addComponent<StageManager>();
        Main::m_StageManager = stage;
        engine::GameObject& uiRoot = eng->scene().root().createChild("UI Root (2D)");
        uiRoot.addComponent<engine::UiRoot>();
        StageWindow::Build(uiRoot);
        BattleField::Build(uiRoot);
        step();
        Main::m_MyStat->ResetStat();
        Main::m_MyStat->ResetHP();
        engine::Log::resetCounts();
    }
    void TearDown() override {
        eng.reset();
        Main::ClearSlots();
    }
    void step() {
        clock->advance(1.0 / 30);
        eng->step();
    }
    void play(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 30); ++frame) step();
    }
    void Own(int pet, int rank) { Main::m_GameTableManager->Find_PET_Table(pet)->m_CurRank = rank; }

    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    std::unique_ptr<engine::Engine> eng;
    UserData* user = nullptr;
    StageManager* stage = nullptr;
};

TEST_F(PetBattleSmoke, APetFightsBesideTheCharacterAndIsSwappedMidFight) {
    ASSERT_NE(Main::m_PetCharManager, nullptr) << "the field builds the pet side";
    PetCharManager& pets = *Main::m_PetCharManager;
    Own(5, 3);
    Own(6, 1);
    user->m_SelectedPetIndex = 5;
    stage->SetStageType(StageType::Normal_Boss);
    stage->SetState(STAGESTATE::LOADING);
    for (int frame = 0; frame < 30 * 15 && stage->m_StageState != STAGESTATE::PLAYING; ++frame) step();
    ASSERT_EQ(stage->m_StageState, STAGESTATE::PLAYING);
    ASSERT_NE(pets.m_Animator, nullptr);
    EXPECT_FALSE(pets.m_Animator->isPlaceholder()) << "the shipped pet model loads";
    EXPECT_EQ(Main::m_PetStat->m_iCurPetIndex, 5);

    const float before = Main::m_EnemyStat->m_CurHP;
    play(7);  // longer than the pet's interval
    EXPECT_LT(float{Main::m_EnemyStat->m_CurHP}, before) << "only the pet attacks here";

    user->m_SelectedPetIndex = 6;
    play(1.5);
    ASSERT_NE(pets.m_Animator, nullptr);
    EXPECT_EQ(pets.m_Animator->gameObject().name(), "frog");
    EXPECT_EQ(Main::m_PetStat->m_iCurPetIndex, 6);
    EXPECT_EQ(engine::Log::errorCount(), 0) << engine::Log::lastMessage();
    EXPECT_EQ(engine::Log::warningCount(), 0) << engine::Log::lastMessage();
}

}  // namespace
