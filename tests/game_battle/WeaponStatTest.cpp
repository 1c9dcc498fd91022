#include "StatsTestFixture.h"

namespace statstest {
namespace {

// Weapon level L starts at experience (L - 1) x 100 and the row of level L has attack 10 x L.
TEST_F(StatsTest, WeaponAttackReadsTheRowOfLevelPlusUpgradesPlusGrade) {
    const int kind = AddWeaponKind(2, 0, 10.f, 5, 1, 20.f, 10);
    WeaponData& weapon = AddWeapon(kind, 3, 1);
    EXPECT_EQ(weaponStat->GetLevel(weapon.m_iCurExp), 3);
    EXPECT_EQ(weaponStat->GetATK(weapon), 60);       // row 3 + 1 + 2
    EXPECT_EQ(weaponStat->GetATK(weapon, 2), 80);    // the upgrade preview asks two rows further
    EXPECT_EQ(weaponStat->GetMaxLevel(weapon), 30);  // (1 + 2) x 10
    EXPECT_EQ(weaponStat->GetCurLevelExpValue(250), 50);
    EXPECT_EQ(weaponStat->GetCurLevelMaxExpValue(250), 100);
}

TEST_F(StatsTest, WeaponLevelsPastTheTableUseTheLastRow) {
    const int kind = AddWeaponKind(5, 0, 10.f, 5, 1, 20.f, 10);
    WeaponData& weapon = AddWeapon(kind, 28, 4);  // row 37 of a 30-row table
    EXPECT_EQ(weaponStat->GetATK(weapon), 300);
    EXPECT_EQ(weaponStat->GetLevel(int64_t{1} << 40), 30);
    tables->m_WPL.clear();
    EXPECT_EQ(weaponStat->GetATK(weapon), 0);
    EXPECT_EQ(weaponStat->GetLevel(500), 1);
}

TEST_F(StatsTest, DeckTotalSkipsEmptySlotsDestroyedAndUnknownWeapons) {
    const int kind = AddWeaponKind(1, 0, 10.f, 5, 1, 20.f, 10);
    const int32_t a = AddWeapon(kind, 1).m_id;  // 20
    const int32_t b = AddWeapon(kind, 4).m_id;  // 50
    const int32_t gone = AddWeapon(kind, 9).m_id;
    const int32_t strange = AddWeapon(77, 9).m_id;  // a kind the table lacks
    user->RemoveWeapon(gone);
    SetDeck({a, -1, b, gone, strange});
    EXPECT_EQ(weaponStat->GetCurDeckWeaponTotalATK(), 70);
    EXPECT_EQ(int{weaponStat->GetRealCurDeckWeaponTotalATK()}, 70);

    // Only the selected deck counts.
    user->m_SelectedWeaponDeckIndex = 2;
    EXPECT_EQ(weaponStat->GetCurDeckWeaponTotalATK(), 0);
    user->m_SelectedWeaponDeckIndex = 9;  // a broken profile value: nothing, no crash
    EXPECT_EQ(weaponStat->GetCurDeckWeaponTotalATK(), 0);
}

struct ElementCase {
    int weaponLevel;
    int enemyElement;
    int expected;
};

TEST_F(StatsTest, ElementBonusesNeedTheUnlockLevelAndTheEnemysElement) {
    // Grade 1: weapon level L reads row L + 1 (attack 10 (L + 1)).
    // Entry 0: +10 % against element 1 from level 5; entry 1: +15 % against element 3 from level 10.
    const int kind = AddWeaponKind(1, 1, 10.f, 5, 3, 15.f, 10);
    const ElementCase cases[] = {
        {4, 1, 50},    // entry 0 still locked
        {5, 1, 66},    // 60 + 6
        {9, 3, 100},   // entry 1 still locked
        {10, 3, 126},  // 110 + 16.5 truncated
        {10, 1, 121},  // 110 + 11
        {10, 2, 110},  // no entry against element 2
    };
    for (const ElementCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.weaponLevel << " vs " << c.enemyElement);
        user->m_WeaponInven.clear();
        SetDeck({AddWeapon(kind, c.weaponLevel).m_id});
        enemyStat->m_CurElement = c.enemyElement;
        EXPECT_EQ(int{weaponStat->GetRealCurDeckWeaponTotalATK()}, c.expected);
        EXPECT_EQ(weaponStat->GetCurDeckWeaponTotalATK(), 10 * (c.weaponLevel + 1));
    }
}

TEST_F(StatsTest, BothEntriesAgainstTheSameElementBothCount) {
    const int kind = AddWeaponKind(1, 2, 15.f, 1, 2, 25.f, 1);
    SetDeck({AddWeapon(kind, 1).m_id});  // attack 20
    enemyStat->m_CurElement = 2;
    EXPECT_EQ(int{weaponStat->GetRealCurDeckWeaponTotalATK()}, 28);  // 20 + 3 + 5
}

struct WeaponPassiveCase {
    std::initializer_list<int> passives;
    int rowAttack;
    int enemyElement;
    int expected;
};

TEST_F(StatsTest, PassivesEighteenToTwentyTwoRaiseWeaponsOfTheirElement) {
    // Entry 0 of the kind is element 1, so passive 19 is the one that matches; it unlocks at level 1.
    const int kind = AddWeaponKind(1, 1, 10.f, 1, 4, 20.f, 99);
    const WeaponPassiveCase cases[] = {
        {{}, 100, 0, 100},
        {{19}, 100, 0, 110},
        {{18, 20, 21, 22}, 100, 0, 100},  // the other elements' passives
        {{19}, 9, 0, 9},                  // 0.9 truncated adds nothing
        {{19}, 100, 1, 120},              // bonus from the attack before the passive: 100 + 10 + 10
        {{19}, 19, 1, 21},                // 19 + 1 (1.9) + 1 (1.9)
    };
    for (const WeaponPassiveCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rowAttack << " vs " << c.enemyElement);
        tables->m_WPL[1]->m_iATK = c.rowAttack;  // a level-1 grade-1 weapon reads row 2
        user->m_WeaponInven.clear();
        SetDeck({AddWeapon(kind, 1).m_id});
        GivePassives(c.passives);
        enemyStat->m_CurElement = c.enemyElement;
        EXPECT_EQ(int{weaponStat->GetRealCurDeckWeaponTotalATK()}, c.expected);
    }
}

TEST_F(StatsTest, RealAttackAddsTheDeckAgainstTheEnemyAndRuneZeroOfSkillThree) {
    user->m_CurExp = 150;  // own attack 19
    myStat->ResetStat();
    const int kind = AddWeaponKind(1, 1, 10.f, 5, 3, 15.f, 10);
    SetDeck({AddWeapon(kind, 5).m_id});  // 60, +6 against element 1
    enemyStat->m_CurElement = 1;
    EXPECT_EQ(float{myStat->GetRealAttackStr()}, 85.f);
    ChooseRune(3, 0);
    EXPECT_FLOAT_EQ(float{myStat->GetRealAttackStr()}, 102.f);  // +20 %, not rounded
    ChooseRune(3, 1);
    EXPECT_EQ(float{myStat->GetRealAttackStr()}, 85.f);
}

}  // namespace
}  // namespace statstest
