// The enchant: the per-frame slice of points into experience with its clipping, the level cap
// (also for a weapon loaded above it), the floating level-up text and its baseline, the passives'
// locks and the change button.
#include "WeaponTestFixture.h"
#include "engine/ui/Label.h"
#include "game/growth/WeaponPassiveSlot.h"
#include "game/growth/WeaponSettingSlot.h"
#include "game/tables/QuestCounter.h"
#include "game/tables/QuestTable.h"

namespace {

using growthtest::GrowthFixture;
using namespace growthtest;

// One run of the held button: the state before it, the number of frames, and what must be left
// after them.
struct SliceCase {
    const char* name;
    int kind;
    int64_t startExp;
    int64_t points;
    int64_t levelNeed;  // the first level's need; 0 keeps the table's 100
    int frames;
    int64_t expAfter;
    int64_t pointsAfter;
    bool heldAfter;
    bool upgradeShown;
};

// GoogleTest finds this by its name and parameter type and prints the case's name in messages
// instead of its raw bytes.
void PrintTo(const SliceCase& c, std::ostream* os) {
    *os << c.name;
}

// The growth fixture is already a GoogleTest fixture, so only the parameter interface is added.
// TestWithParam would bring in the Test base a second time.
class EnchantSlice : public GrowthFixture, public ::testing::WithParamInterface<SliceCase> {};

TEST_P(EnchantSlice, SpendsATwentiethOfTheLevelPerFrameWithinThePointsTheLevelAndTheCap) {
    const SliceCase& c = GetParam();
    // Changes the need of the first level only. The other levels keep the table's values.
    if (c.levelNeed > 0) tables->m_WPL[0]->m_iNextLevelNeedExp = c.levelNeed;
    std::shared_ptr<WeaponData> weapon = AddWeapon(c.kind);
    weapon->m_iCurExp = c.startExp;
    user->m_Point = c.points;
    enchant->OpenWindow(weapon);
    // One press is enough: the button counts as held until something lets go of it, and each frame
    // run below spends another slice.
    enchant->OnPressEnchant();
    Run(c.frames / 30.0);
    EXPECT_EQ(weapon->m_iCurExp.get(), c.expAfter);
    EXPECT_EQ(user->m_Point.get(), c.pointsAfter);
    EXPECT_EQ(enchant->m_EnchantOn, c.heldAfter);
    EXPECT_EQ(enchant->m_UpgradeBtn->activeSelf(), c.upgradeShown);
    // Exactly one of the two buttons shows at a time.
    EXPECT_NE(enchant->m_EnchantBtn->activeSelf(), c.upgradeShown);
}

// With a need of 100 the slice is 5, so three frames spend 15. A need of 19 gives 19 / 20 = 0 in
// whole numbers, and the button is let go. From 98 a frame spends only the 2 left in the level,
// and the next frame goes on with 5, to 105. The grade 1 weapon reaches its cap at 900, where the
// button stays held but spends nothing.
INSTANTIATE_TEST_SUITE_P(
    Frames, EnchantSlice,
    ::testing::Values(
        SliceCase{"FivePointsAFrame", kDarkGrade3, 0, 1000, 0, 3, 15, 985, true, false},
        SliceCase{"FewerPointsThanASliceSpendsTheRestThenLetsGo", kDarkGrade3, 0, 3, 0, 2, 3, 0, false,
                  false},
        SliceCase{"NoPointsLetsGoAtOnce", kDarkGrade3, 0, 0, 0, 1, 0, 0, false, false},
        SliceCase{"NeedUnderTwentyGivesNoSlice", kDarkGrade3, 0, 1000, 19, 1, 0, 1000, false, false},
        SliceCase{"ASliceNeverCrossesALevelEnd", kDarkGrade3, 98, 1000, 0, 1, 100, 998, true, false},
        SliceCase{"TheNextFrameGoesOnInTheNewLevel", kDarkGrade3, 98, 1000, 0, 2, 105, 993, true, false},
        SliceCase{"ReachingTheCapSwapsTheButtonsInTheSameFrame", kFireGrade1, 898, 1000, 0, 1, 900, 998, true,
                  true},
        SliceCase{"AtTheCapHoldingSpendsNothing", kFireGrade1, 900, 1000, 0, 5, 900, 1000, true, true},
        SliceCase{"AboveTheCapHoldingSpendsNothing", kFireGrade1, 1150, 1000, 0, 5, 1150, 1000, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

class WeaponEnchant : public GrowthFixture {
  protected:
    WeaponEnchant() {
        // The bound is inclusive because kEnchantLevel is itself used as an index into the quest
        // rows.
        for (int i = 0; i <= QuestCounter::kEnchantLevel; ++i) {
            auto row = std::make_unique<QuestTable>();
            row->m_Index = i;
            tables->m_QST.push_back(std::move(row));
        }
    }
};

// The floating text tells the gain since a baseline, so a first opening must set the baseline
// without showing a text. The quest row holds the level reached, 2 and then 3, not the number of
// levels gained.
TEST_F(WeaponEnchant, TheFirstLevelAfterAnOpeningFloatsTheLevelAndAttackGainedSinceIt) {
    std::shared_ptr<WeaponData> weapon = AddWeapon(kDarkGrade3);
    weapon->m_iCurExp = 90;
    user->m_Point = 1000;
    enchant->OpenWindow(weapon);
    EXPECT_TRUE(FloatingTexts().empty()) << "a first opening takes the baseline";
    EXPECT_EQ(enchant->m_LevelLabel->text(), "1/30");
    EXPECT_EQ(enchant->m_ATKLabel->text(), "40");
    EXPECT_EQ(enchant->m_NextATKLabel->text(), "+10");
    enchant->OnPressEnchant();
    // Two slices of 5 take the experience from 90 to 100, the start of level 2.
    Run(2 / 30.0);
    EXPECT_EQ(weapon->m_iCurExp.get(), 100);
    EXPECT_EQ(FloatingTexts(), std::vector<std::string>{"level +1 atk +10"});
    EXPECT_EQ(tables->m_QST[QuestCounter::kEnchantLevel]->m_CurQuestValue, 2);
    EXPECT_TRUE(enchant->m_LevelChangeEffect->activeSelf());

    // Closed and opened again the same run: no new baseline, so the next level floats too.
    enchant->CloseWindow();
    EXPECT_FALSE(enchant->m_EnchantOn);
    enchant->OpenWindow(weapon);
    EXPECT_FALSE(enchant->m_EnchantOn) << "opening lets go of the button";
    // One point short of level 3, so a single frame, cut to that point, gains the level.
    weapon->m_iCurExp = 199;
    enchant->OnPressEnchant();
    Run(1 / 30.0);
    EXPECT_EQ(FloatingTexts().size(), 2u);
    EXPECT_EQ(tables->m_QST[QuestCounter::kEnchantLevel]->m_CurQuestValue, 3);
}

// Two frames held spend 10 points. The three frames after the exit must add nothing, which shows
// that leaving the button counts as letting go.
TEST_F(WeaponEnchant, AFingerThatSlidesOffTheButtonAndLetsGoReleasesTheEnchant) {
    std::shared_ptr<WeaponData> weapon = AddWeapon(kDarkGrade3);
    user->m_Point = 1000;
    enchant->OpenWindow(weapon);
    auto* button = enchant->m_EnchantBtn->getComponent<engine::Button>();
    button->pointerDown();
    Run(2 / 30.0);
    EXPECT_EQ(weapon->m_iCurExp.get(), 10);
    button->pointerExit();  // no release reaches the button
    Run(3 / 30.0);
    EXPECT_FALSE(enchant->m_EnchantOn);
    EXPECT_EQ(weapon->m_iCurExp.get(), 10);
}

// The levels lie on both sides of the two limits, 3 and 10. A locked passive still shows its
// effect text, and the lock label is compared only where a lock is expected.
TEST_F(WeaponEnchant, PassivesUnlockAtTheirLevels) {
    const struct {
        int level;
        bool firstLocked, secondLocked;
    } cases[] = {{2, true, true}, {3, false, true}, {9, false, true}, {10, false, false}};
    for (const auto& c : cases) {
        std::shared_ptr<WeaponData> weapon = AddWeapon(kFireGrade1, c.level);
        enchant->OpenWindow(weapon);
        WeaponPassiveSlot& first = *enchant->m_WeaponPassiveSlot[0];
        WeaponPassiveSlot& second = *enchant->m_WeaponPassiveSlot[1];
        EXPECT_EQ(first.IsLocked(), c.firstLocked) << "level " << c.level;
        EXPECT_EQ(second.IsLocked(), c.secondLocked) << "level " << c.level;
        EXPECT_EQ(first.m_TextLabel->text(), "fire +10%");
        EXPECT_EQ(second.m_TextLabel->text(), "water +20%");
        if (c.firstLocked) {
            EXPECT_EQ(first.m_LockLabel->text(), "unlocks at 3");
        }
        if (c.secondLocked) {
            EXPECT_EQ(second.m_LockLabel->text(), "unlocks at 10");
        }
        enchant->CloseWindow();
    }
    // A share that is not a whole percent keeps its decimal.
    enchant->OpenWindow(AddWeapon(kLightGrade2));
    EXPECT_EQ(enchant->m_WeaponPassiveSlot[0]->m_TextLabel->text(), "light +12.5%");
}

// At 199 the weapon is one point short of level 3, where the first passive opens. The window is
// not opened again in between, so the slot has to refresh when the level is gained.
TEST_F(WeaponEnchant, ALevelGainedUnlocksAPassiveOnTheSpot) {
    std::shared_ptr<WeaponData> weapon = AddWeapon(kFireGrade1, 2);
    weapon->m_iCurExp = 199;
    user->m_Point = 100;
    enchant->OpenWindow(weapon);
    ASSERT_TRUE(enchant->m_WeaponPassiveSlot[0]->IsLocked());
    enchant->OnPressEnchant();
    Run(1 / 30.0);
    EXPECT_FALSE(enchant->m_WeaponPassiveSlot[0]->IsLocked());
}

// The main slot is slot 0, so m_SubSlots[1] is slot 2 of the deck. Both decks have a weapon there,
// which lets the second half tell apart taking out the opened weapon and emptying whatever the
// slot now holds.
TEST_F(WeaponEnchant, TheChangeButtonTakesTheWeaponOutOfTheSlotItWasOpenedFrom) {
    AddWeapon(kFireGrade1);
    AddWeapon(kDarkGrade3);
    DeckEntry(0, 2) = 1;
    DeckEntry(1, 2) = 2;
    deck->OpenWindow();
    Click(deck->m_SubSlots[1]->gameObject());  // slot 2 of deck 0
    ASSERT_TRUE(enchant->m_isVisible);
    EXPECT_EQ(enchant->m_SettingSlotIndex, 2);
    ASSERT_TRUE(enchant->m_ChangeBtn->activeSelf());
    Click(*enchant->m_ChangeBtn);
    EXPECT_FALSE(enchant->m_isVisible);
    // The slot is emptied by writing -1.
    EXPECT_EQ(DeckEntry(0, 2), -1);
    EXPECT_EQ(user->m_WeaponInven.size(), 2u) << "the weapon stays in the bag";
    EXPECT_EQ(deck->m_SubSlots[1]->m_pWeaponData, nullptr);

    // Another deck selected meanwhile: its slot holds another weapon and keeps it.
    DeckEntry(0, 2) = 1;
    // The entry was written straight into the data, so the deck has to be drawn again. Otherwise
    // the slot would still show empty, and a tap on an empty slot opens the fill list instead of
    // the enchant.
    deck->UpdateWindow();
    Click(deck->m_SubSlots[1]->gameObject());
    // Selects deck 1 while the enchant still shows weapon 1. Slot 2 of that deck holds weapon 2,
    // so the change button must leave both decks as they are.
    deck->ClickSlot2();
    Click(*enchant->m_ChangeBtn);
    EXPECT_EQ(DeckEntry(1, 2), 2);
    EXPECT_EQ(DeckEntry(0, 2), 1);
}

// An index of -1 means that the weapon was not opened from a deck slot, so there is no slot to
// take it out of.
TEST_F(WeaponEnchant, OpenedFromTheBagItHasNoChangeButton) {
    AddWeapon(kFireGrade1);
    bag->OpenWindow();
    Click(bag->m_Pool.UsedSlots()[0]->gameObject());
    ASSERT_TRUE(enchant->m_isVisible);
    EXPECT_EQ(enchant->m_SettingSlotIndex, -1);
    EXPECT_FALSE(enchant->m_ChangeBtn->activeSelf());
    bag->CloseWindow();
    EXPECT_FALSE(enchant->m_isVisible) << "the bag closes the enchant with it";
}

// Level 10 is the cap of this grade 1 weapon, so the upgrade button stands in place of the enchant
// button. The upgrade window must receive the same weapon object, not one equal to it.
TEST_F(WeaponEnchant, AtTheCapTheUpgradeButtonLeadsToTheUpgradeOfTheSameWeapon) {
    std::shared_ptr<WeaponData> weapon = AddWeapon(kFireGrade1, 10);
    enchant->OpenWindow(weapon);
    Click(*enchant->m_UpgradeBtn);
    EXPECT_FALSE(enchant->m_isVisible);
    EXPECT_TRUE(upgrade->m_isVisible);
    EXPECT_EQ(upgrade->m_pWeaponData, weapon);
}

}  // namespace
