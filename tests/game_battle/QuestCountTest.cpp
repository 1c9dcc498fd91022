// The quests the battle and growth code sees are counted on the quest table's records as the events
// happen, whether or not the quest window is there.
#include <functional>

#include "game/battle/WeaponStat.h"
#include "game/growth/CharExpPurchase.h"
#include "game/tables/QuestTable.h"
#include "tests/game_battle/SkillTestFixture.h"

namespace skilltest {
namespace {

// Runs a table of events within one fight and compares the quest each should raise with an
// expected value. For every case the loop zeroes the quest values, performs the action and then
// asks for the expected value, in that order because some expectations read what the action has
// just changed. User, pets and stage are not put back between cases, so later cases build on what
// earlier ones left.
class QuestCount : public SkillTest {
  protected:
    int quest(int index) const { return tables->m_QST.at(static_cast<size_t>(index))->m_CurQuestValue; }
    void resetQuests() {
        for (auto& row : tables->m_QST) row->m_CurQuestValue = 0;
    }
    void killThe(StageType type) {
        startFight(type);
        killEnemy();
        step();
    }
    // Carries the total from the weapon case's action to its expectation, which are separate
    // lambdas sharing nothing but the fixture.
    int deckAttack = 0;
};

TEST_F(QuestCount, EachEventRaisesItsQuest) {
    ASSERT_GE(tables->m_QST.size(), 17u) << "the shipped quest table";
    struct Case {
        const char* event;
        int quest;
        std::function<void()> act;
        std::function<int()> expected;
    };
    auto one = [] { return 1; };
    const Case cases[] = {
        {"a skill used from its slot", 2, [this] { slot(0).ClickBtn(); }, one},
        {"a normal monster killed", 0, [this] { killEnemy(), step(); }, one},
        {"a normal stage boss killed", 1, [this] { killThe(StageType::Normal_Boss); }, one},
        {"the highest stage cleared after a boss", 9,
         [this] {
             // The expectation is the new maximum itself, so it starts at 0 and the check for a
             // value above 0 shows that the kill raised it.
             user->m_CurStageIndex = 0;
             user->m_MaxClearStageIndex = 0;
             killThe(StageType::Normal_Boss);
         },
         [this] { return int{user->m_MaxClearStageIndex}; }},
        {"the highest special boss stage cleared", 10,
         [this] {
             user->m_CurBossStageIndex = 0;
             user->m_MaxClearBossStageIndex = 0;
             killThe(StageType::SpecialBoss);
         },
         one},
        {"the owned pets recounted", 4,
         [this] {
             for (int i = 0; i < 3; ++i) tables->m_PET[static_cast<size_t>(i)]->m_CurRank = 1;
             petStat->UpdateTotalCnt();
         },
         [] { return 3; }},
        {"the owned pets' attack summed", 5,
         [this] {
             // Pets 1 and 2 keep rank 1 from the case before, so the expectation is read from the
             // summed total, not worked out from pet 0.
             tables->m_PET[0]->m_CurRank = 2;  // grade 1: 10 attack a rank
             petStat->UpdateTotalATK();
         },
         [this] { return static_cast<int>(petStat->m_TotalAttackStr); }},
        {"the deck's weapon attack summed", 6,
         [this] {
             WeaponStat& weapons = WeaponStat::Build(eng.scene().root());
             user->m_WeaponDeckList[0] = user->CreateWeapon(0).m_id;
             deckAttack = weapons.GetCurDeckWeaponTotalATK();
         },
         [this] { return deckAttack; }},
        {"a level bought with points", 3,
         [this] {
             // The quest takes the level reached, 2, not the number of purchases, 1.
             user->m_CurExp = 99;  // one experience short of level 2
             user->m_Point = 1000;
             CharExpPurchase::BuyStep(*user, *myStat);
         },
         [] { return 2; }},
    };
    for (const Case& c : cases) {
        resetQuests();
        c.act();
        const int expected = c.expected();
        EXPECT_GT(expected, 0) << c.event;
        EXPECT_EQ(quest(c.quest), expected) << c.event << " does not count quest " << c.quest;
    }
}

}  // namespace
}  // namespace skilltest
