/*
 * Checks what PetStat takes from a pet's row: the passives its rank has opened, the attack numbers
 * and the totals over all owned pets. Init copies the active pet's values and has MyStat work out
 * its bonuses again, so the tests can read both right after it. The totals are stored and change
 * later only when their update methods are called.
 */
#include <vector>

#include "StatsTestFixture.h"

namespace statstest {
namespace {

struct RankCase {
    int rank;
    std::array<int, 5> slots;
};

TEST_F(StatsTest, PassiveSlotsOpenAtRanksOneTwoFourTenAndTwelve) {
    const RankCase cases[] = {
        {0, {-1, -1, -1, -1, -1}}, {1, {13, -1, -1, -1, -1}}, {3, {13, 6, -1, -1, -1}},
        {4, {13, 6, 18, -1, -1}},  {9, {13, 6, 18, -1, -1}},  {10, {13, 6, 18, 9, -1}},
        {11, {13, 6, 18, 9, -1}},  {12, {13, 6, 18, 9, 1}},   {30, {13, 6, 18, 9, 1}},
    };
    for (const RankCase& c : cases) {
        SCOPED_TRACE(c.rank);
        // Each case starts from an empty table, so the pet of the case before is gone when Init
        // takes the new row.
        tables->m_PET.clear();
        petStat->Init(&AddPet(3, c.rank, {13, 6, 18, 9, 1}));
        EXPECT_EQ(petStat->m_CurPetPassiveIndex, c.slots);
        // Passive 1 sits in the fifth slot and passive 9 in the fourth, so they answer only from
        // ranks 12 and 10 on.
        EXPECT_EQ(petStat->isExistPassive(1), c.rank >= 12);
        EXPECT_EQ(petStat->isExistPassive(9), c.rank >= 10);
    }
}

TEST_F(StatsTest, InitTakesTheRowsNumbersAndAppliesItsPassivesAtOnce) {
    user->m_CurExp = 400;  // attack 100, HP 1000
    myStat->ResetStat();
    PetTable& pet = AddPet(2, 2, {13, 6, -1, -1, -1});
    pet.m_fATKInterval = 4.5f;
    pet.m_ATKCnt = 3;
    // No ResetStat follows, so the 1300 below (1000 + 30 %) shows that Init itself refreshes
    // MyStat. Rank 2 is just enough to open the second slot, which holds passive 6.
    petStat->Init(&pet);
    EXPECT_EQ(petStat->m_iCurPetIndex, 0);
    EXPECT_EQ(float{petStat->m_CurAttackInterval}, 4.5f);
    EXPECT_EQ(int{petStat->m_AttackCnt}, 3);
    EXPECT_EQ(float{myStat->m_MaxHP}, 1300.f);
}

TEST_F(StatsTest, InitWithNoPetClearsEveryPassiveAndTheirBonuses) {
    user->m_CurExp = 400;
    petStat->Init(&AddPet(5, 12, {6, 7, 2, 3, 1}));
    ASSERT_EQ(float{myStat->m_MaxHP}, 1300.f);
    ASSERT_EQ(float{myStat->m_CurAttackStr}, 105.f);

    petStat->Init(nullptr);
    EXPECT_EQ(petStat->m_iCurPetIndex, -1);
    // Locked and empty slots hold -1, so a plain search of the slots for -1 would succeed;
    // isExistPassive has to turn it down.
    for (int passive = 0; passive <= 22; ++passive) EXPECT_FALSE(petStat->isExistPassive(passive)) << passive;
    EXPECT_FALSE(petStat->isExistPassive(-1));  // an empty slot is not a passive
    EXPECT_EQ(float{myStat->m_MaxHP}, 1000.f);
    EXPECT_EQ(float{myStat->m_CurAttackStr}, 100.f);
}

TEST_F(StatsTest, TotalsCountEveryOwnedPetNotOnlyTheActiveOne) {
    PetTable& active = AddPet(1, 2);   // 100 + 2 x 10
    AddPet(3, 0);                      // not owned
    AddPet(5, 1);                      // 1600 + 160
    tables->m_PET.push_back(nullptr);  // an empty slot is skipped
    petStat->Init(&active);
    // 120 + 1760 = 1880; the pet at rank 0 adds nothing to the sum or the count.
    EXPECT_EQ(float{petStat->m_TotalAttackStr}, 1880.f);
    EXPECT_EQ(petStat->m_iPetTotalCnt, 2);

    // The second row goes from rank 0 to 1 and brings 400 + 40 = 440. Each total has its own
    // update call, and both are needed.
    tables->m_PET[1]->m_CurRank = 1;  // a rank-up elsewhere, then the screens ask again
    petStat->UpdateTotalATK();
    petStat->UpdateTotalCnt();
    EXPECT_EQ(float{petStat->m_TotalAttackStr}, 1880.f + 440.f);
    EXPECT_EQ(petStat->m_iPetTotalCnt, 3);
}

TEST_F(StatsTest, AttackIntervalLosesASecondForRuneOneOfSkillThreeAndForPassiveThree) {
    petStat->Init(&AddPet(1, 10, {-1, -1, -1, 3, -1}));  // base 5 s, passive 3 open at rank 10
    EXPECT_EQ(petStat->GetAttackInterval(), 4.f);
    ChooseRune(3, 1);
    EXPECT_EQ(petStat->GetAttackInterval(), 3.f);
    // The rune is still chosen, so only its second comes off: 5 - 1 = 4.
    petStat->Init(&AddPet(1, 9, {-1, -1, -1, 3, -1}));  // rank 9: passive 3 still locked
    EXPECT_EQ(petStat->GetAttackInterval(), 4.f);
}

}  // namespace
}  // namespace statstest
