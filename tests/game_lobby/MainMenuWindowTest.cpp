// The main menu bar: the option button's toggle, HideAllWindow over the windows that exist, the three
// new-marks and their five-second refresh.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiRoot.h"
#include "game/battle/MyStat.h"
#include "game/battle/SpecialBossGameOverWindow.h"
#include "game/battle/WeaponStat.h"
#include "game/core/LanguageSelectWindow.h"
#include "game/core/Main.h"
#include "game/core/OptionWindow.h"
#include "game/economy/JewelWindow.h"
#include "game/lobby/MainMenuWindow.h"
#include "game/profile/UserData.h"
#include "game/tables/GameTableManager.h"

namespace {

// The clock is taken by value and moved into the config, so the fixture and the engine share the
// same clock object.
engine::EngineConfig ManualConfig(std::shared_ptr<engine::ManualClock> clock) {
    engine::EngineConfig config;
    config.clock = std::move(clock);
    return config;
}

// The bar over small tables made in code: levels 1-3 (starting at 0, 100 and 350 experience), weapon
// levels 1-40 (one per 100 experience), items 0-7 and no pets; the option, language, special-boss
// result and jewel windows exist.
class MainMenuTest : public ::testing::Test {
  protected:
    // The order matters: the slots are cleared before anything registers itself, the managers and
    // user data are built before the windows, and the tables are filled last, after the first
    // engine step.
    void SetUp() override {
        // The slots in Main are static and outlive a test, so they are cleared here and again in
        // TearDown. Otherwise a slot could point into the scene of an engine that is already gone.
        Main::ClearSlots();
        engine::GameObject& managers = eng.scene().root().createChild("Managers");
        tables = &GameTableManager::Build(managers);
        user = &managers.createChild("UserData").addComponent<UserData>();
        Main::m_UserData = user;
        MyStat::Build(managers);
        WeaponStat::Build(managers);
        engine::GameObject& ui = eng.scene().root().createChild("UI Root (2D)");
        ui.addComponent<engine::UiRoot>();
        OptionWindow::Build(ui);
        LanguageSelectWindow::Build(ui);
        SpecialBossGameOverWindow::Build(ui);
        JewelWindow::Build(ui);
        MainMenuWindow::Build(ui);
        // No Build result is kept for the bar; the pointer comes from the slot in Main, so this
        // has to follow MainMenuWindow::Build.
        menu = Main::m_MainMenuWindow;
        eng.step();  // the table manager loads the shipped tables at its start; replace them
        FillTables();
    }
    void TearDown() override { Main::ClearSlots(); }

    void FillTables() {
        tables->m_LVT.clear();
        // Each need is the distance to the next start: 100 - 0 = 100 and 350 - 100 = 250. The
        // third level has no row after it, so its 500 matches no start.
        const int64_t starts[] = {0, 100, 350};
        const int64_t needs[] = {100, 250, 500};
        for (int i = 0; i < 3; ++i) {
            auto row = std::make_unique<LevelTable>();
            row->m_iLevel = i + 1;
            row->m_iMinExp = starts[i];
            row->m_iNextLevelNeedExp = needs[i];
            tables->m_LVT.push_back(std::move(row));
        }
        tables->m_WPL.clear();
        for (int level = 1; level <= 40; ++level) {
            auto row = std::make_unique<WeaponLevelTable>();
            row->m_iLevel = level;
            // Level 10 starts at 900 and level 30 at 2900. The weapon tests use the same formula
            // to turn a level into experience.
            row->m_iMinExp = (level - 1) * 100;
            row->m_iNextLevelNeedExp = 100;
            tables->m_WPL.push_back(std::move(row));
        }
        tables->m_ITM.clear();
        // Index and position agree, so the tests can reach an item directly as m_ITM[i].
        for (int i = 0; i < 8; ++i) {
            auto row = std::make_unique<ItemTable>();
            row->index = i;
            tables->m_ITM.push_back(std::move(row));
        }
        // Pets and weapon kinds stay empty; a test that needs them adds its own, and the first one
        // added gets position 0.
        tables->m_PET.clear();
        tables->m_WPT.clear();
    }

    // runUntil takes an absolute time, so the current engine time is added to make the argument a
    // duration.
    void Run(double seconds) { eng.runUntil(eng.time().time + seconds); }

    // Must stay declared before eng: members are initialised in declaration order, and the
    // initialiser of eng reads this pointer.
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    engine::Engine eng{ManualConfig(clock)};
    GameTableManager* tables = nullptr;
    UserData* user = nullptr;
    MainMenuWindow* menu = nullptr;
};

// --- Toggle buttons -------------------------------------------------------------------------------

TEST_F(MainMenuTest, TheMenuButtonOpensTheOptionsAndClosesThemWhenPressedAgain) {
    menu->ClickMenuBtn();
    EXPECT_TRUE(Main::m_OptionWindow->m_isVisible);
    EXPECT_TRUE(Main::m_JewelWindow->m_isVisible);  // the options show the jewels beside them
    menu->ClickMenuBtn();
    EXPECT_FALSE(Main::m_OptionWindow->m_isVisible);
    EXPECT_FALSE(Main::m_JewelWindow->m_isVisible);
}

// The language window stays open, which shows that the closing press does not go through
// HideAllWindow; that runs when the press opens the options.
TEST_F(MainMenuTest, ClosingAnOpenWindowLeavesTheOthersOpen) {
    Main::m_OptionWindow->OpenWindow();
    Main::m_LanguageSelectWindow->OpenWindow();  // opened from the options
    menu->ClickMenuBtn();
    EXPECT_FALSE(Main::m_OptionWindow->m_isVisible);
    EXPECT_TRUE(Main::m_LanguageSelectWindow->m_isVisible);
}

// The other windows have to be hidden before the options open. In the reverse order the options,
// being a menu window themselves, would be closed again at once.
TEST_F(MainMenuTest, OpeningClosesTheOtherMenuWindowsFirst) {
    Main::m_LanguageSelectWindow->OpenWindow();
    Main::m_SpecialBossGameOverWindow->OpenWindow();
    menu->ClickMenuBtn();
    EXPECT_FALSE(Main::m_LanguageSelectWindow->m_isVisible);
    EXPECT_FALSE(Main::m_SpecialBossGameOverWindow->m_isVisible);
    EXPECT_TRUE(Main::m_OptionWindow->m_isVisible);
}

TEST_F(MainMenuTest, HideAllWindowClosesEveryExistingMenuWindow) {
    Main::m_OptionWindow->OpenWindow();
    Main::m_LanguageSelectWindow->OpenWindow();
    Main::m_SpecialBossGameOverWindow->OpenWindow();
    menu->HideAllWindow();
    EXPECT_FALSE(Main::m_OptionWindow->m_isVisible);
    EXPECT_FALSE(Main::m_LanguageSelectWindow->m_isVisible);
    EXPECT_FALSE(Main::m_SpecialBossGameOverWindow->m_isVisible);
    // The jewel window is not opened by name in this test; it comes and goes with the options.
    EXPECT_FALSE(Main::m_JewelWindow->m_isVisible);
}

TEST_F(MainMenuTest, WithoutTheOptionWindowTheMenuButtonDoesNothing) {
    Main::m_LanguageSelectWindow->OpenWindow();
    // Empties the slot in Main while the window object stays in the scene. The language window
    // remaining open shows that the press gives up before hiding anything.
    Main::m_OptionWindow = nullptr;
    menu->ClickMenuBtn();
    EXPECT_TRUE(Main::m_LanguageSelectWindow->m_isVisible);
}

// --- Marks ----------------------------------------------------------------------------------------

struct CharMarkCase {
    const char* name;
    // Total experience, not the part gained within the level.
    int64_t exp;
    int64_t points;
    bool shown;
};

// The test framework finds this overload through the argument's namespace and prints the case name
// in failure messages instead of the raw bytes of the struct.
void PrintTo(const CharMarkCase& c, std::ostream* os) {
    *os << c.name;
}

class CharMark : public MainMenuTest, public ::testing::WithParamInterface<CharMarkCase> {};

// Calls the update directly, so the result doesn't depend on the bar being open or on the refresh
// timer.
TEST_P(CharMark, ShownWhenThePointsCoverTheMissingExperience) {
    const CharMarkCase& c = GetParam();
    user->m_CurExp = c.exp;
    user->m_Point = c.points;
    menu->UpdateCharMark();
    EXPECT_EQ(menu->m_CharNewMark->activeSelf(), c.shown);
}

// The missing experience is the level's start plus its need, minus the current experience. At 150
// the level runs from 100 to 350, so 200 points are enough and 199 are not. The lambda turns the
// case name into a part of the test name, so names must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Levels, CharMark,
                         ::testing::Values(CharMarkCase{"ExactlyTheWholeLevel", 0, 100, true},
                                           CharMarkCase{"OnePointShort", 0, 99, false},
                                           CharMarkCase{"ExactlyTheRestOfTheLevel", 30, 70, true},
                                           CharMarkCase{"RestOfTheLevelOneShort", 30, 69, false},
                                           CharMarkCase{"SecondLevelExactly", 150, 200, true},
                                           CharMarkCase{"SecondLevelOneShort", 150, 199, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PetMarkCase {
    const char* name;
    // Current rank first, then cards held.
    std::vector<std::pair<int, int>> rankAndCards;
    bool shown;
};

void PrintTo(const PetMarkCase& c, std::ostream* os) {
    *os << c.name;
}

class PetMark : public MainMenuTest, public ::testing::WithParamInterface<PetMarkCase> {};

// The next rank costs one card more than the current rank: rank 2 needs 3 cards, so {2, 3} shows
// the mark and {2, 2} doesn't, while rank 0 needs a single card.
TEST_P(PetMark, ShownWhenSomePetHoldsTheCardsOfItsNextRank) {
    const PetMarkCase& c = GetParam();
    for (auto [rank, cards] : c.rankAndCards) {
        auto pet = std::make_unique<PetTable>();
        // Taken before the push, so the index equals the position the pet is about to get.
        pet->m_Index = static_cast<int>(tables->m_PET.size());
        pet->m_CurRank = rank;
        pet->m_HaveCardCnt = cards;
        tables->m_PET.push_back(std::move(pet));
    }
    tables->m_PET.push_back(nullptr);  // an empty slot is skipped
    menu->UpdatePetMark();
    EXPECT_EQ(menu->m_PetNewMark->activeSelf(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Cards, PetMark,
                         ::testing::Values(PetMarkCase{"NoPets", {}, false},
                                           PetMarkCase{"NoCards", {{0, 0}, {3, 0}}, false},
                                           PetMarkCase{"OneShortOfTheNextRank", {{0, 0}, {2, 2}}, false},
                                           PetMarkCase{"ExactlyTheNextRank", {{0, 0}, {2, 3}}, true},
                                           PetMarkCase{"FirstCardOfRankZero", {{0, 1}}, true},
                                           PetMarkCase{"MoreThanEnough", {{1, 9}, {0, 0}}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct WeaponMarkCase {
    const char* name;
    int grade;
    // Upgrades already done; they raise both the maximum level and the material cost of the next
    // one.
    int upgrades;
    int level;
    int upgradeMaterial;  // item 1
    int elementMaterial;  // item 3: the fire material, the weapon's first element being fire
    bool shown;
};

void PrintTo(const WeaponMarkCase& c, std::ostream* os) {
    *os << c.name;
}

class WeaponMark : public MainMenuTest, public ::testing::WithParamInterface<WeaponMarkCase> {};

TEST_P(WeaponMark, ShownForAWeaponAtItsMaximumLevelWithTheUpgradeMaterials) {
    const WeaponMarkCase& c = GetParam();
    // The kind table is empty until now, so this kind becomes number 0, the number passed to
    // CreateWeapon below.
    auto kind = std::make_unique<WeaponTable>();
    kind->m_iGrade = c.grade;
    kind->m_vsElementIndex = {1, 3};
    tables->m_WPT.push_back(std::move(kind));
    // It stays as created, so the mark has to come from the second weapon, and a scan that looked
    // no further than the first would miss it.
    user->CreateWeapon(0);  // a fresh weapon ahead of the one tested
    WeaponData& weapon = user->CreateWeapon(0);
    weapon.m_iCurUpGrade = c.upgrades;
    // Puts the weapon exactly at the start of its level: level 10 gives 900, the first experience
    // value that counts as level 10.
    weapon.m_iCurExp = (c.level - 1) * 100;
    tables->m_ITM[1]->m_CurCnt = c.upgradeMaterial;
    tables->m_ITM[3]->m_CurCnt = c.elementMaterial;
    tables->m_ITM[4]->m_CurCnt = 100;  // the second element's material does not count
    menu->UpdateWeaponMark();
    EXPECT_EQ(menu->m_WeaponNewMark->activeSelf(), c.shown);
}

// At grade 1 the maximum level is 10 before any upgrade and 20 after one; at grade 3 it starts at
// 30. The first upgrade costs 8 and 4 materials, the second 16 and 8. The failing cases each miss
// a single condition, or pay the first price for the second upgrade.
INSTANTIATE_TEST_SUITE_P(
    Upgrades, WeaponMark,
    ::testing::Values(WeaponMarkCase{"MaxLevelWithMaterials", 1, 0, 10, 8, 4, true},
                      WeaponMarkCase{"OneUpgradeMaterialShort", 1, 0, 10, 7, 4, false},
                      WeaponMarkCase{"OneElementMaterialShort", 1, 0, 10, 8, 3, false},
                      WeaponMarkCase{"BelowMaxLevel", 1, 0, 9, 50, 50, false},
                      WeaponMarkCase{"SecondUpgradeCostsTwice", 1, 1, 20, 16, 8, true},
                      WeaponMarkCase{"SecondUpgradeWithTheFirstCost", 1, 1, 20, 8, 4, false},
                      WeaponMarkCase{"HigherGradeRaisesTheMaxLevel", 3, 0, 30, 8, 4, true},
                      WeaponMarkCase{"HigherGradeBelowItsMaxLevel", 3, 0, 10, 8, 4, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The kind table is empty here, so the lookup for kind 5 finds no row. Experience 900 means level
// 10, enough for a grade 1 weapon, and materials are plentiful, so the missing kind is what keeps
// the mark off.
TEST_F(MainMenuTest, AWeaponOfAnUnknownKindShowsNoMark) {
    WeaponData& weapon = user->CreateWeapon(5);  // no such weapon kind
    weapon.m_iCurExp = 900;
    tables->m_ITM[1]->m_CurCnt = 100;
    tables->m_ITM[2]->m_CurCnt = 100;
    menu->UpdateWeaponMark();
    EXPECT_FALSE(menu->m_WeaponNewMark->activeSelf());
}

// --- Mark timer -----------------------------------------------------------------------------------

TEST_F(MainMenuTest, MarksRefreshOnTheFirstVisibleFrameAndThenEveryFiveSeconds) {
    // 1000 points exceed the need of every level in the small table, so the mark is due from here
    // on and just waits for a refresh.
    user->m_Point = 1000;
    eng.step();
    EXPECT_FALSE(menu->m_CharNewMark->activeSelf());  // hidden bar: no refresh

    menu->OpenWindow();
    eng.step();
    EXPECT_TRUE(menu->m_CharNewMark->activeSelf());

    // The mark is now out of date but stays on at 4.8 seconds and goes off by 5.1, so it changes
    // with the timer and not with the points.
    user->m_Point = 0;
    Run(4.8);
    EXPECT_TRUE(menu->m_CharNewMark->activeSelf());
    Run(0.3);
    EXPECT_FALSE(menu->m_CharNewMark->activeSelf());

    menu->CloseWindow();
    user->m_Point = 1000;
    // Longer than one refresh interval, so a timer still running behind the closed bar would have
    // switched the mark on.
    Run(6);
    EXPECT_FALSE(menu->m_CharNewMark->activeSelf());
}

}  // namespace
