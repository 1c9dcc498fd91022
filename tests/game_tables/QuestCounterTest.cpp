// The quest counters on the quest table's records: adding, raising to a maximum, and quests that no
// record has.
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "game/core/Main.h"
#include "game/tables/GameTableManager.h"
#include "game/tables/QuestCounter.h"

namespace {

class QuestCounterTest : public testing::Test {
  protected:
    void SetUp() override {
        Main::ClearSlots();
        // Quests 0 and 5 only, the second in slot 1: looked up by number, not by slot.
        for (int number : {0, 5}) {
            tables_.m_QST.push_back(std::make_unique<QuestTable>());
            tables_.m_QST.back()->m_Index = number;
        }
        Main::m_GameTableManager = &tables_;
    }
    void TearDown() override { Main::ClearSlots(); }

    int counter(size_t slot) const { return tables_.m_QST[slot]->m_CurQuestValue; }

    GameTableManager tables_;
};

TEST_F(QuestCounterTest, AddsRaisesToAMaximumAndIgnoresQuestsWithoutARecord) {
    struct Case {
        const char* name;
        int start;  // quest 5's counter before
        void (*count)(int, int);
        int quest;
        int value;
        int expected;  // quest 5's counter after
    };
    const Case cases[] = {
        {"add one", 7, &QuestCounter::AddQuestCnt, 5, 1, 8},
        {"add a jewel pack's amount at once", 7, &QuestCounter::AddQuestCnt, 5, 550, 557},
        {"add stays within 32 bits", INT_MAX - 1, &QuestCounter::AddQuestCnt, 5, 5, INT_MAX},
        {"raise to a higher value", 7, &QuestCounter::UpdateQuest, 5, 12, 12},
        {"a lower value leaves it", 7, &QuestCounter::UpdateQuest, 5, 3, 7},
        {"a quest no record has: nothing", 7, &QuestCounter::AddQuestCnt, 1, 4, 7},
    };
    for (const Case& c : cases) {
        tables_.m_QST[0]->m_CurQuestValue = 0;
        tables_.m_QST[1]->m_CurQuestValue = c.start;
        c.count(c.quest, c.value);
        EXPECT_EQ(counter(1), c.expected) << c.name;
        EXPECT_EQ(counter(0), 0) << c.name << ": another quest moved";
    }
}

TEST_F(QuestCounterTest, WithoutTablesNothingHappens) {
    Main::m_GameTableManager = nullptr;
    QuestCounter::AddQuestCnt(0, 1);
    QuestCounter::UpdateQuest(5, 9);
    EXPECT_EQ(counter(0), 0);
    EXPECT_EQ(counter(1), 0);
}

}  // namespace
