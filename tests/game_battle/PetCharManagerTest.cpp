// The pet in battle: following the selection, the attack tick and its bursts, passives 0, 3 and
// 13-17, and the removal at stage load.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

#include "game/battle/PetCharManager.h"
#include "game/tables/SkillTable.h"
#include "tests/game_battle/StageTestFixture.h"

namespace {

using stagetest::kFrame;

constexpr int kPet = 5;
constexpr int kOtherPet = 6;
constexpr int kRank = 12;    // every passive slot open
constexpr int kPetATK = 80;  // GetATK at rank 12, grade 1: 80 + 12 * 10 = 200
// Holds only for OwnPet's default attack and rank; a pet given other values needs its own sum.
constexpr float kOwnAttack = 200.f;

// One drop of the enemy's HP. The time counts from the start of the recording to the end of the
// frame, and hits landing in the same frame would merge into one.
struct Hit {
    double time;
    float damage;
};

// A test sets up a pet with OwnPet, picks it with Select, starts the fight and then watches HP
// frame by frame. Hits are seen only through the HP they cost, which is why the enemy gets so much
// of it.
class PetBattleTest : public stagetest::StageTest {
  protected:
    void SetUp() override {
        StageTest::SetUp();
        stagetest::LevelNumbers numbers;
        numbers.normalEnemyHP = 1000000;  // no kill unless a test makes one
        FillTables(numbers);
        tables->m_SKT.clear();
        // Each row's index equals its position, so m_SKT[3] is skill 3 when a test sets its rune.
        for (int i = 0; i < 4; ++i) {
            auto skill = std::make_unique<SkillTable>();
            skill->m_Index = i;
            tables->m_SKT.push_back(std::move(skill));
        }
        pets = &PetCharManager::Build(eng.scene().root(), {0, 0, 0});
    }

    // Changes the table's row in place and returns it. A rank above 0 makes the pet owned, so it
    // counts in the total attack even when it is not selected.
    PetTable& OwnPet(int index, float interval, int hits, std::initializer_list<int> passives,
                     int atk = kPetATK, int rank = kRank) {
        PetTable& row = *tables->m_PET[static_cast<size_t>(index)];
        row.m_ATK = atk;
        row.m_CurRank = rank;
        row.m_fATKInterval = interval;
        row.m_ATKCnt = hits;
        // Clears what an earlier case left. The list then fills the slots from the first one, with
        // no check on its length, so it must not be longer than the row has slots.
        row.m_PassiveIndex.fill(-1);
        size_t slot = 0;
        for (int p : passives) row.m_PassiveIndex[slot++] = p;
        return row;
    }
    void Select(int index) { user->m_SelectedPetIndex = index; }

    // Frames for `seconds`, noting every drop of the enemy's HP.
    std::vector<Hit> RecordHits(double seconds) {
        std::vector<Hit> hits;
        double t = 0;
        for (; t < seconds - 1e-9; t += kFrame) {
            float before = enemyStat->m_CurHP;
            step();
            float after = enemyStat->m_CurHP;
            // Only drops count; HP that rises or stays the same is no hit.
            if (after < before) hits.push_back({t + kFrame, before - after});
        }
        return hits;
    }
    // Frames until the player's HP changes (at most 1 s); whether it did.
    bool RunUntilHPChanges() {
        // Stops at the first change, whether up or down, so the caller has to check the direction.
        const float start = myStat->m_CurHP;
        for (double t = 0; t < 1.0 && myStat->m_CurHP == start; t += kFrame) step();
        return myStat->m_CurHP != start;
    }
    size_t PetModelCount() const { return pets->m_ModelingRoot->children().size(); }

    PetCharManager* pets = nullptr;
};

TEST_F(PetBattleTest, AttackIntervalLosesASecondForRuneOneOfSkillThreeAndForPassiveThree) {
    struct Case {
        bool rune;
        bool passive3;
        float expected;
    };
    // Each reduction takes 1 s off the base of 4 s, and the two add up: 4 - 1 - 1 = 2.
    for (const Case& c :
         {Case{false, false, 4.f}, Case{true, false, 3.f}, Case{false, true, 3.f}, Case{true, true, 2.f}}) {
        SCOPED_TRACE(::testing::Message() << "rune " << c.rune << " passive3 " << c.passive3);
        tables->m_SKT[3]->m_UseRuneArrayIndex = c.rune ? 1 : 0;
        if (c.passive3)
            OwnPet(kPet, 4.f, 1, {3});
        else
            OwnPet(kPet, 4.f, 1, {});
        Select(kPet);
        startFight(StageType::Normal);
        std::vector<Hit> hits = RecordHits(12);
        ASSERT_GE(hits.size(), 3u);
        // Only the gaps are checked. The time of the first hit depends on the last attack of the
        // case before, which is not reset here.
        for (size_t i = 1; i < hits.size(); ++i) {
            double gap = hits[i].time - hits[i - 1].time;
            // The tick asks for strictly more than the interval, so the next frame after it.
            EXPECT_GT(gap, c.expected);
            EXPECT_LE(gap, c.expected + kFrame + 1e-6);
        }
    }
}

TEST_F(PetBattleTest, ABurstLandsItsHitsHalfASecondApartAndSplitsTheTotalAttack) {
    OwnPet(kOtherPet, 0.f, 1, {}, 1000, 1);  // owned, not active: adds 1010 to the total
    const float total = kOwnAttack + 1010.f;
    // The total of 1210 splits into 1210, 605 or 302.5 per hit. These amounts are exact in float
    // steps of 0.0625, the spacing just below 1000000, so the HP differences come out without
    // rounding.
    for (int count : {1, 2, 4}) {
        SCOPED_TRACE(count);
        OwnPet(kPet, 5.f, count, {});
        Select(kPet);
        // Puts the last attack far into the past, so the interval is already over and the burst
        // starts with the fight. Otherwise the loop's previous case would delay it.
        petStat->m_LastAttackTime = -100.f;
        startFight(StageType::Normal);
        // The longest burst, four hits, lasts 1.5 s, and the next one needs more than 5 s, so the
        // recording holds exactly one burst.
        std::vector<Hit> hits = RecordHits(5);
        ASSERT_GE(hits.size(), static_cast<size_t>(count));
        for (size_t i = 0; i < static_cast<size_t>(count); ++i) {
            EXPECT_FLOAT_EQ(hits[i].damage, total / static_cast<float>(count));
            if (i > 0) {
                EXPECT_NEAR(hits[i].time - hits[i - 1].time, PetCharManager::kHitGap, 1e-6);
            }
        }
        EXPECT_EQ(hits.size(), static_cast<size_t>(count)) << "one burst within the interval";
    }
}

TEST_F(PetBattleTest, ElementPassiveAddsTwentyPercentOnlyAgainstItsElement) {
    struct Case {
        int passive;  // -1 none
        int enemyElement;
        float factor;
    };
    // In the matching pairs the element is the passive minus 13: 13 with 0, 15 with 2, 17 with 4.
    // There the damage is 200 x 1.2 = 240; in the other cases it stays 200.
    for (const Case& c : {Case{13, 0, 1.2f}, Case{15, 2, 1.2f}, Case{17, 4, 1.2f}, Case{14, 0, 1.f},
                          Case{16, 4, 1.f}, Case{-1, 3, 1.f}}) {
        SCOPED_TRACE(::testing::Message() << "passive " << c.passive << " element " << c.enemyElement);
        if (c.passive >= 0)
            OwnPet(kPet, 30.f, 1, {c.passive});
        else
            OwnPet(kPet, 30.f, 1, {});
        Select(kPet);
        petStat->m_LastAttackTime = -100.f;
        startFight(StageType::Normal);
        // Set after the start of the fight, so that nothing done while starting can replace it.
        enemyStat->m_CurElement = c.enemyElement;
        std::vector<Hit> hits = RecordHits(1);
        ASSERT_EQ(hits.size(), 1u);
        EXPECT_FLOAT_EQ(hits[0].damage, kOwnAttack * c.factor);
    }
}

TEST_F(PetBattleTest, PassiveZeroHealsByTheActivePetsOwnAttackEvenWhenTheHitIsDropped) {
    OwnPet(kOtherPet, 0.f, 1, {}, 1000, 1);  // raises the damage, not the heal
    OwnPet(kPet, 30.f, 3, {0});
    Select(kPet);
    petStat->m_LastAttackTime = -100.f;
    startFight(StageType::Normal);
    myStat->m_CurHP = 100.f;
    ASSERT_TRUE(RunUntilHPChanges());
    // Each hit heals a hundredth of the active pet's own attack, 200 / 100 = 2, however many hits
    // the burst has and whatever the other pets add.
    EXPECT_FLOAT_EQ(myStat->m_CurHP, 100.f + kOwnAttack / 100.f);
    // One of three hits from a total of 1210 is about 403.33. The tolerance is wide because floats
    // near 1000000 are 0.0625 apart.
    EXPECT_NEAR(enemyStat->m_MaxHP - enemyStat->m_CurHP, (kOwnAttack + 1010.f) / 3.f, 0.1f)
        << "the damage sums every owned pet";

    // Out of the fight the enemy drops the burst's next hit; the heal still comes.
    stage->SetState(STAGESTATE::NONE);
    float enemyHP = enemyStat->m_CurHP;
    float before = myStat->m_CurHP;
    ASSERT_TRUE(RunUntilHPChanges());
    EXPECT_FLOAT_EQ(myStat->m_CurHP, before + kOwnAttack / 100.f);
    EXPECT_FLOAT_EQ(enemyStat->m_CurHP, enemyHP);

    // A player at 0 HP is not healed by the third hit.
    myStat->m_CurHP = 0.f;
    // The third hit is due half a second after the second, well within the second that is watched,
    // so no change means that the heal was refused.
    EXPECT_FALSE(RunUntilHPChanges());
}

TEST_F(PetBattleTest, NoPetOrABaseIntervalOfZeroNeverAttacks) {
    struct Case {
        int selected;
        float interval;
        bool modelShown;
    };
    // The first case owns a pet but selects none, so owning is not enough to attack. In the second
    // the interval would be 0 - 1 = -1, which any elapsed time exceeds; the base of 0 must
    // therefore rule out attacks before reductions count.
    for (const Case& c : {Case{-1, 2.f, false}, Case{kPet, 0.f, true}}) {
        SCOPED_TRACE(c.selected);
        OwnPet(kPet, c.interval, 2, {3, 13, 14, 15, 16});  // passive 3 would make a negative interval
        Select(c.selected);
        startFight(StageType::Normal);
        EXPECT_TRUE(RecordHits(10).empty());
        EXPECT_EQ(PetModelCount() > 0, c.modelShown);
        EXPECT_EQ(pets->m_CurShowPetModelIndex, c.selected);
    }
}

TEST_F(PetBattleTest, StageLoadRemovesThePetAndTheNextFightShowsItAgain) {
    OwnPet(kPet, 3.f, 1, {7});
    Select(kPet);
    startFight(StageType::Normal);
    run(1.5);  // spawn delay and slide back in
    ASSERT_EQ(PetModelCount(), 1u);
    EXPECT_FLOAT_EQ(pets->m_ModelingRoot->localScale().x, -1.f) << "faces the enemy";
    EXPECT_FLOAT_EQ(pets->m_ModelingRoot->localPosition().x, 0.f);

    // Loading takes away the model and the shown index within one frame, but leaves PetStat alone,
    // so its passives still hold during the load.
    stage->SetState(STAGESTATE::LOADING);
    step();
    EXPECT_EQ(pets->m_CurShowPetModelIndex, -1);
    EXPECT_EQ(PetModelCount(), 0u);
    EXPECT_EQ(petStat->m_iCurPetIndex, kPet) << "PetStat keeps the pet until the next spawn";
    EXPECT_TRUE(petStat->isExistPassive(7));

    ASSERT_TRUE(runUntilState(STAGESTATE::PLAYING));
    run(1.5);
    EXPECT_EQ(pets->m_CurShowPetModelIndex, kPet);
    EXPECT_EQ(PetModelCount(), 1u);
}

TEST_F(PetBattleTest, ChangingThePetSlidesTheOldOneOutForASecondThenShowsTheNewOne) {
    OwnPet(kPet, 30.f, 1, {7});
    OwnPet(kOtherPet, 30.f, 1, {6});
    // Gives the second pet another model than the default slime, so the name of the animated
    // object tells which pet is shown.
    tables->m_PET[kOtherPet]->m_ModelingFileName = "monster/owl";
    Select(kPet);
    startFight(StageType::Normal);
    run(1.5);
    Select(kOtherPet);
    run(0.5);
    EXPECT_LT(pets->m_ModelingRoot->localPosition().x, -50.f) << "sliding out";
    EXPECT_EQ(pets->m_Animator->gameObject().name(), "slime");
    EXPECT_TRUE(petStat->isExistPassive(7)) << "the old passives hold while the model is swapped";
    // 1.25 s after the selection, past the second of sliding out. Model, index and passives have
    // changed over together by now.
    run(0.75);
    ASSERT_NE(pets->m_Animator, nullptr);
    EXPECT_EQ(pets->m_Animator->gameObject().name(), "owl");
    EXPECT_EQ(petStat->m_iCurPetIndex, kOtherPet);
    EXPECT_TRUE(petStat->isExistPassive(6));
    EXPECT_FALSE(petStat->isExistPassive(7));
    run(1.5);
    EXPECT_FLOAT_EQ(pets->m_ModelingRoot->localPosition().x, 0.f) << "slid back in";
}

TEST_F(PetBattleTest, ASelectionMissingFromThePetTableShowsNothingAndLogs) {
    Select(999);
    // The test compares with the count from before the fight, so errors logged earlier do not
    // matter.
    const int errors = engine::Log::errorCount();
    startFight(StageType::Normal);
    EXPECT_TRUE(RecordHits(5).empty());
    EXPECT_EQ(PetModelCount(), 0u);
    EXPECT_EQ(petStat->m_iCurPetIndex, -1);
    EXPECT_GT(engine::Log::errorCount(), errors);
}

}  // namespace
