// The upgrade: what it costs by the upgrades done, the refusals (a material short, no weapon level
// row after it), what it changes, and the result's attack gain.
#include "WeaponTestFixture.h"
#include "engine/ui/Label.h"
#include "game/growth/GrowthStyle.h"
#include "game/growth/ItemListSlot.h"
#include "game/growth/WeaponMaterials.h"
#include "game/lobby/MainMenuWindow.h"

namespace {

using growthtest::GrowthFixture;
using namespace growthtest;

// The last field is the expected outcome; it must agree with both the enable flag set on opening
// and the effect of the click.
struct CostCase {
    const char* name;
    int upgrades;
    int first;    // item 1 held
    int element;  // the weapon's element material held
    bool upgraded;
};

// GoogleTest finds this function through the argument's namespace and prints the case name instead
// of the raw bytes of the struct.
void PrintTo(const CostCase& c, std::ostream* os) {
    *os << c.name;
}

class UpgradeCost : public GrowthFixture, public ::testing::WithParamInterface<CostCase> {};

// A fire weapon (element material: item 3) at its level cap (grade 1: (u + 1) x 10).
TEST_P(UpgradeCost, CostsEightAndFourTimesTheNextUpgradeOrIsRefused) {
    const CostCase& c = GetParam();
    // The level follows the upgrades so that the weapon is exactly at its cap: with 2 upgrades it
    // is level 30, which AddWeapon turns into 2900 experience.
    std::shared_ptr<WeaponData> weapon = AddWeapon(kFireGrade1, (c.upgrades + 1) * 10, c.upgrades);
    Item(1) = c.first;
    Item(3) = c.element;
    Item(2) = 500;  // another element's material never counts
    upgrade->OpenWindow(weapon);
    EXPECT_EQ(upgrade->m_NeedResourceIndex, (std::array<int, 2>{1, 3}));
    // Both costs grow with the number of the upgrade about to be made: after 2 upgrades the third
    // needs 8 x 3 = 24 of item 1 and 4 x 3 = 12 of item 3.
    EXPECT_EQ(upgrade->m_NeedResourceCnt, (std::array<int, 2>{8 * (c.upgrades + 1), 4 * (c.upgrades + 1)}));
    EXPECT_EQ(upgrade->m_UpgradeEnable, c.upgraded);
    // The click is made even when the enable flag is false, so the handler itself has to refuse
    // and queue the message.
    upgrade->ClickUpgrade();
    if (c.upgraded) {
        EXPECT_EQ(int{weapon->m_iCurUpGrade}, c.upgrades + 1);
        EXPECT_EQ(Item(1), c.first - 8 * (c.upgrades + 1));
        EXPECT_EQ(Item(3), c.element - 4 * (c.upgrades + 1));
        EXPECT_FALSE(upgrade->m_isVisible);
        EXPECT_TRUE(result->m_isVisible);
        EXPECT_TRUE(QueuedTexts().empty());
    } else {
        // A refusal must leave everything as it was: neither material is taken, even if one of
        // them would have been enough, and the window stays open.
        EXPECT_EQ(int{weapon->m_iCurUpGrade}, c.upgrades);
        EXPECT_EQ(Item(1), c.first);
        EXPECT_EQ(Item(3), c.element);
        EXPECT_TRUE(upgrade->m_isVisible);
        EXPECT_FALSE(result->m_isVisible);
        EXPECT_EQ(QueuedTexts(), std::vector<std::string>{"not enough materials"});
    }
    EXPECT_EQ(Item(2), 500);
}

// Each material is tried one short while the other is exactly enough, so both are shown to be
// required. The 16 and 8 that paid for the second upgrade must not pay for the third, which needs
// 24 and 12.
INSTANTIATE_TEST_SUITE_P(Materials, UpgradeCost,
                         ::testing::Values(CostCase{"FirstUpgradeExactly", 0, 8, 4, true},
                                           CostCase{"FirstUpgradeOneShortOfItemOne", 0, 7, 4, false},
                                           CostCase{"FirstUpgradeOneElementShort", 0, 8, 3, false},
                                           CostCase{"ThirdUpgradeExactly", 2, 24, 12, true},
                                           CostCase{"ThirdUpgradeAtTheSecondsCost", 2, 16, 8, false},
                                           CostCase{"NoneHeld", 1, 0, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The attack comes from the level row at level + upgrades + grade. Here that is 30 + 0 + 3 = 33,
// giving 330, and one upgrade moves it to row 34 and 340. The cap goes from 30 to 40 while the
// level stays 30.
TEST_F(GrowthFixture, MaterialLabelsSayHeldOverNeededInTheirColours) {
    std::shared_ptr<WeaponData> weapon = AddWeapon(kDarkGrade3, 30);  // dark: item 2
    Item(1) = 20;
    Item(2) = 0;
    upgrade->OpenWindow(weapon);
    EXPECT_EQ(upgrade->m_ResourceLabels[0]->text(), "20/8");
    EXPECT_EQ(upgrade->m_ResourceLabels[1]->text(), "0/4");
    EXPECT_EQ(upgrade->m_ResourceLabels[1]->color(), GrowthStyle::kShort);
    EXPECT_EQ(upgrade->m_ResourceLabels[0]->color(), GrowthStyle::kEnough);
    EXPECT_EQ(upgrade->m_ResourceSlots[1]->m_CntLabel->text(), "") << "no count shown for none held";
    EXPECT_EQ(upgrade->m_LevelLabels[0]->text(), "30/30");
    EXPECT_EQ(upgrade->m_LevelLabels[1]->text(), "30/40");
    EXPECT_EQ(upgrade->m_ATKLabels[0]->text(), "330");
    EXPECT_EQ(upgrade->m_ATKLabels[1]->text(), "340");
}

TEST_F(GrowthFixture, AnUpgradePastTheLastWeaponLevelRowIsRefused) {
    // Grade 5 at level 55 with no upgrade: after it the attack would need row 55 + 1 + 5 = 61 of 60.
    std::shared_ptr<WeaponData> weapon = AddWeapon(kWindGrade5, 55);
    weapon->m_iCurUpGrade = 0;
    // Far more than the 8 and 4 needed is held, so the missing level row is the only ground left
    // for a refusal. It is reported with the same text as a missing material.
    Item(1) = 100;
    Item(6) = 100;
    upgrade->OpenWindow(weapon);
    EXPECT_FALSE(upgrade->m_UpgradeEnable);
    upgrade->ClickUpgrade();
    EXPECT_EQ(int{weapon->m_iCurUpGrade}, 0);
    EXPECT_EQ(Item(1), 100);
    EXPECT_EQ(QueuedTexts(), std::vector<std::string>{"not enough materials"});

    // One level lower the last row still answers: row 54 + 1 + 5 = 60.
    weapon->m_iCurExp = kLevelExp * 53;
    // The lower experience was written straight into the weapon, so the open window has to be told
    // to work out its enable flag again.
    upgrade->UpdateWindow();
    EXPECT_TRUE(upgrade->m_UpgradeEnable);
}

// A grade 2 weapon at level 20 goes from row 22 to row 23, so the attack becomes 230 with a gain
// of 10, and its cap moves from 20 to 30.
TEST_F(GrowthFixture, TheResultShowsTheNewCapAndTheAttackTheUpgradeAdded) {
    std::shared_ptr<WeaponData> weapon = AddWeapon(kLightGrade2, 20);
    Item(1) = 8;
    Item(4) = 4;
    upgrade->OpenWindow(weapon);
    upgrade->ClickUpgrade();
    ASSERT_TRUE(result->m_isVisible);
    EXPECT_EQ(result->m_LevelLabel->text(), "20/30");
    EXPECT_EQ(result->m_ATKLabel->text(), "230");
    EXPECT_EQ(result->m_ATKUpLabel->text(), "+10 ATK");
    EXPECT_FALSE(result->m_ATKUpLabel->gameObject().activeSelf());
    // 0.6 seconds is just past the half-second delay, so the gain label has appeared. The further
    // second below gives it time to finish its rise to kRiseY.
    Run(0.6);
    EXPECT_TRUE(result->m_ATKUpLabel->gameObject().activeSelf()) << "the gains appear after half a second";
    EXPECT_TRUE(result->m_SummonEffect->activeSelf());
    Run(1.0);
    EXPECT_FLOAT_EQ(result->m_ATKUpLabel->gameObject().localPosition().y, WeaponUpgradeResultWindow::kRiseY);
}

struct MarkCase {
    const char* name;
    int level;
    int first, element;
    bool shown;
};

// Has the same role as the printer above, for the mark cases.
void PrintTo(const MarkCase& c, std::ostream* os) {
    *os << c.name;
}

class WeaponMark : public GrowthFixture, public ::testing::WithParamInterface<MarkCase> {};

// The menu bar's weapon mark says exactly when the upgrade window, which the enchant window offers
// from the level cap on, would upgrade.
TEST_P(WeaponMark, FollowsWhatTheUpgradeWindowWouldDo) {
    const MarkCase& c = GetParam();
    // The shared fixture does not build the menu bar, so this test adds it under the same UI root.
    MainMenuWindow* menu = MainMenuWindow::Build(*ui).getComponent<MainMenuWindow>();
    std::shared_ptr<WeaponData> weapon = AddWeapon(kWindGrade5, c.level);
    Item(1) = c.first;
    Item(6) = c.element;
    menu->UpdateWeaponMark();
    EXPECT_EQ(menu->m_WeaponNewMark->activeSelf(), c.shown);
    enchant->OpenWindow(weapon);
    // The enable flag alone is not enough: below the cap the materials may suffice while the
    // enchant window does not offer the upgrade. Only both together match the mark.
    const bool offered = enchant->m_UpgradeBtn->activeSelf();
    upgrade->OpenWindow(weapon);
    EXPECT_EQ(offered && upgrade->m_UpgradeEnable, c.shown);
}

// A grade 5 weapon without upgrades has its cap at 50, and its first upgrade costs 8 and 4. Level
// 53 would use row 53 + 1 + 5 = 59, which exists, while level 55 would need row 61 of 60, so no
// mark is shown although the materials are there.
INSTANTIATE_TEST_SUITE_P(Weapons, WeaponMark,
                         ::testing::Values(MarkCase{"AtTheCap", 50, 8, 4, true},
                                           MarkCase{"LoadedAboveTheCap", 53, 8, 4, true},
                                           MarkCase{"BelowTheCap", 49, 8, 4, false},
                                           MarkCase{"MaterialShort", 50, 8, 3, false},
                                           MarkCase{"NoRowAfterIt", 55, 8, 4, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
