// A fight with a pet on the shipped tables and art, with the battle screen and the field built as
// the game builds them: the pet shows beside the character, hits the enemy, is swapped mid-fight,
// and nothing logs an error or a warning.
#include <gtest/gtest.h>

#include "engine/model/Model.h"
#include "game/battle/EnemyStat.h"
#include "game/battle/PetCharManager.h"
#include "game/battle/PetStat.h"
#include "game/tables/PetTable.h"
#include "tests/game_battle/ShippedBattleFixture.h"

namespace {

class PetBattleSmoke : public ShippedBattleFixture {
  protected:
    PetBattleSmoke() : ShippedBattleFixture(7) {}
    void play(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 30); ++frame) step();
    }
    void Own(int pet, int rank) { Main::m_GameTableManager->Find_PET_Table(pet)->m_CurRank = rank; }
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
