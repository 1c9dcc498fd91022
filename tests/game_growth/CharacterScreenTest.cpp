// The character screen: buying experience by holding the level-up button, the level-up text and the
// stats it shows, and the skill window's runes.
#include <string>
#include <vector>

#include "GrowthTestFixture.h"
#include "engine/model/Model.h"
#include "engine/ui/Label.h"
#include "game/core/BackKeyHandler.h"
#include "game/growth/CharExpPurchase.h"
#include "game/growth/EnchantUpValueText.h"
#include "game/growth/RuneSlot.h"
#include "game/growth/SkillInfoSlot.h"

namespace {

using growthtest::GrowthTest;

// One purchase step: the starting state and the amount it should buy. The same amount is taken
// from the points and added to the experience, one for one.
struct StepCase {
    const char* name;
    // Passed to FillLevels, which applies it to level 1 alone; the other levels keep a need of
    // 1000.
    int64_t firstNeed;  // experience level 1 needs
    int level;          // level and experience into it at the start
    int64_t into;
    int64_t points;
    int64_t bought;
};

class ExpStep : public GrowthTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(ExpStep, BuysAHundredthOfTheLevelsNeed) {
    const StepCase& c = GetParam();
    FillLevels(c.firstNeed);
    // Turns level and progress into total experience, as the profile stores it. Level 2 with 995
    // into it is 1995, and a step of 10 makes 2005, which already lies in level 3.
    const int64_t start = c.level == 1 ? c.into : int64_t{1000} * (c.level - 1) + c.into;
    user->m_CurExp = start;
    user->m_Point = c.points;
    EXPECT_EQ(CharExpPurchase::BuyStep(*user, *Main::m_MyStat), c.bought);
    EXPECT_EQ(int64_t{user->m_Point}, c.points - c.bought);
    EXPECT_EQ(int64_t{user->m_CurExp}, start + c.bought);
}

// The step is the level's need divided by 100 in whole numbers: 250 gives 2, 1000 gives 10 and 99
// gives 0. Too few points cut it down, so 7 points buy 7. At level 10 with 995 of 1000 filled,
// only the remaining 5 are bought.
INSTANTIATE_TEST_SUITE_P(
    Steps, ExpStep,
    ::testing::Values(StepCase{"LevelOf250InStepsOfTwo", 250, 1, 0, 100, 2},
                      StepCase{"NeedUnderAHundredBuysNothing", 99, 1, 0, 100, 0},
                      StepCase{"PointsShortOfAStep", 1000, 2, 0, 7, 7},
                      StepCase{"NoPoints", 1000, 2, 0, 0, 0},
                      // No clipping at an ordinary level's end: the step carries into the next level.
                      StepCase{"StepCarriesPastTheLevelEnd", 1000, 2, 995, 100, 10},
                      // The table's last level stops where it is full.
                      StepCase{"LastLevelStopsAtItsEnd", 1000, 10, 995, 100, 5},
                      StepCase{"FullLastLevelBuysNothing", 1000, 10, 1000, 100, 0}),
    [](const ::testing::TestParamInfo<StepCase>& info) { return info.param.name; });

// Hold and Release are separate so that a test can run frames while the button is down, which a
// plain Click does not allow.
class CharacterScreen : public GrowthTest {
  protected:
    engine::GameObject* LevelUpButton() { return charInfo->m_LevelUpBtn; }
    void Hold() { LevelUpButton()->getComponent<engine::Button>()->pointerDown(); }
    void Release() { LevelUpButton()->getComponent<engine::Button>()->pointerUp(true); }
    // An empty string stands for a screen without a model, so a comparison with a state name fails
    // instead of dereferencing null.
    std::string ModelState() { return charInfo->m_CharModel ? charInfo->m_CharModel->currentState() : ""; }
};

TEST_F(CharacterScreen, HoldingBuysEveryFrameAndTheCrossingStepShowsTheNewStats) {
    // Total experience is 1950, five steps of 10 short of level 3.
    SetLevel(2, 950);
    user->m_Point = 100000;
    charInfo->OpenWindow();
    EXPECT_EQ(Text(charInfo->m_NameLabel), "Hero Lv.2");
    EXPECT_EQ(Text(charInfo->m_HPLabel), "200");
    Hold();
    StepFrame();  // 960
    EXPECT_EQ(int64_t{user->m_CurExp}, 1000 + 960);
    eng.step();  // a frame in which no game time passes buys nothing
    EXPECT_EQ(int64_t{user->m_CurExp}, 1000 + 960);
    EXPECT_EQ(ModelState(), "levelup");
    // These four frames bring the progress to 970, 980, 990 and 1000. A total of 2000 is where
    // level 3 starts, so the label below reads 0/1000.
    for (int i = 0; i < 4; ++i) StepFrame();  // 1000 + 1000: level 3
    EXPECT_EQ(Main::m_MyStat->GetLevel(user->m_CurExp), 3);
    // The labels follow the recomputed stats in the same frame as the new level.
    EXPECT_EQ(Text(charInfo->m_NameLabel), "Hero Lv.3");
    EXPECT_EQ(Text(charInfo->m_HPLabel), "300");
    EXPECT_EQ(Text(charInfo->m_ATKLabel), "30");
    EXPECT_EQ(Text(charInfo->m_ExpLabel), "0/1000");
    Release();
    // Taken after the release; a further frame must leave the points as they are.
    const int64_t held = user->m_Point;
    StepFrame();
    EXPECT_EQ(int64_t{user->m_Point}, held);
}

TEST_F(CharacterScreen, NothingToBuyPlaysFailAndReleasesTheButton) {
    // Three separate reasons for a step of zero: a need too small to divide by 100, no points to
    // spend, and no room left in the table's last level.
    const struct {
        const char* name;
        int64_t firstNeed;
        int level;
        int64_t into;
        int64_t points;
    } cases[] = {{"need under 100", 99, 1, 0, 500},
                 {"no points", 1000, 2, 0, 0},
                 {"full last level", 1000, 10, 1000, 500}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a closed screen, and the half second lets the previous one settle
        // before its state is replaced.
        charInfo->CloseWindow();
        RunFor(0.5);
        // Must come before SetLevel: it throws away the old level rows, and the stats have to be
        // recomputed from the new ones.
        FillLevels(c.firstNeed);
        SetLevel(c.level, c.into);
        user->m_Point = c.points;
        charInfo->OpenWindow();
        Hold();
        StepFrame();
        EXPECT_EQ(int64_t{user->m_Point}, c.points);
        EXPECT_EQ(ModelState(), "fail");
        // The button was never released by the test, so the screen itself must have ended the
        // hold.
        EXPECT_FALSE(charInfo->m_EnchantOn);
    }
}

// The floating texts in use, oldest first.
std::vector<std::string> FloatingTexts(const EnchantUpValueTextManager& manager) {
    std::vector<std::string> texts;
    // The manager keeps faded texts in its list for reuse, so those with m_Enable off are skipped.
    for (const EnchantUpValueText* text : manager.m_TextList)
        if (text->m_Enable) texts.push_back(text->m_MessageLabel->text());
    return texts;
}

TEST_F(CharacterScreen, ALevelGainedWhileClosedIsNotAnnouncedButOneBoughtHereIs) {
    SetLevel(2);
    charInfo->OpenWindow();
    charInfo->CloseWindow();
    SetLevel(4, 990);  // elsewhere
    user->m_Point = 1000;
    charInfo->OpenWindow();
    // Opening takes the current level and stats as the baseline. Had it kept level 2 from the
    // first visit, the jump to 4 would be announced here.
    EXPECT_EQ(int{charInfo->m_iLastLevel}, 4);
    EXPECT_EQ(int{charInfo->m_iLastATK}, 40);
    EXPECT_TRUE(FloatingTexts(*floatingTexts).empty());
    Hold();
    // One step of 10 takes 990 to 1000, the start of level 5. The text shows the gains, not the
    // totals: ATK 40 to 50 and HP 400 to 500.
    StepFrame();
    EXPECT_EQ(FloatingTexts(*floatingTexts), std::vector<std::string>{"up ATK 10 HP 100"});
    EXPECT_EQ(int{charInfo->m_iLastLevel}, 5);
    EXPECT_EQ(int{charInfo->m_iLastATK}, 50);
    EXPECT_EQ(int{charInfo->m_iLastHP}, 500);
}

// Runes are addressed by skill row and by place 0 to 3 within that row, not by their index in the
// rune table.
class SkillRunes : public GrowthTest {
  protected:
    SkillInfoSlot& Row(int skill) { return *skills->m_SkillSlot[static_cast<size_t>(skill)]; }
    RuneSlot& Rune(int skill, int place) { return *Row(skill).m_RuneSlot[static_cast<size_t>(place)]; }
};

TEST_F(SkillRunes, ChoosingTogglesAndTheChosenOneAgainClearsTo104) {
    // Skill 0's runes open at levels 1, 3, 5 and 7, so at level 4 places 0 and 1 can be chosen.
    SetLevel(4);
    skills->OpenWindow();
    EXPECT_EQ(Text(Row(0).m_RuneDescLabel), "no rune");
    // A missing button is passed on as null, which Click reports as a failure.
    Click(Rune(0, 1).m_Button ? &Rune(0, 1).m_Button->gameObject() : nullptr);
    EXPECT_EQ(tables.m_SKT[0]->m_UseRuneArrayIndex, 1);
    EXPECT_EQ(Text(Row(0).m_RuneDescLabel), "rune1");
    EXPECT_TRUE(Rune(0, 1).m_SelectedObj->activeSelf());
    // Choosing another place moves the mark: the old one must lose its highlight, since a skill
    // has one chosen rune.
    Rune(0, 0).ClickBtn();
    EXPECT_EQ(tables.m_SKT[0]->m_UseRuneArrayIndex, 0);
    EXPECT_FALSE(Rune(0, 1).m_SelectedObj->activeSelf());
    // The same place a second time clears the choice to -1, which the description shows as text
    // 104.
    Rune(0, 0).ClickBtn();
    EXPECT_EQ(tables.m_SKT[0]->m_UseRuneArrayIndex, -1);
    EXPECT_EQ(Text(Row(0).m_RuneDescLabel), "no rune");
    EXPECT_FALSE(Rune(0, 0).m_SelectedObj->activeSelf());
}

TEST_F(SkillRunes, ARuneUnlocksAtItsLevelWith116Before) {
    // Skill 1's runes open at levels 2, 4, 6, 8.
    SetLevel(3);
    skills->OpenWindow();
    EXPECT_FALSE(Rune(1, 0).m_isLock);
    EXPECT_TRUE(Rune(1, 1).m_isLock);
    EXPECT_FALSE(Rune(1, 1).m_Button->isEnabled());
    EXPECT_EQ(Text(Rune(1, 1).m_LockLabel), "at Lv4");
    // Calls the handler directly, past the disabled button, so the slot itself has to refuse a
    // locked rune.
    Rune(1, 1).ClickBtn();
    EXPECT_EQ(tables.m_SKT[1]->m_UseRuneArrayIndex, -1);
    // The window is closed and opened again so that its rows are filled for the new level.
    skills->CloseWindow();
    RunFor(0.5);
    SetLevel(4);
    skills->OpenWindow();
    EXPECT_FALSE(Rune(1, 1).m_isLock);
    EXPECT_TRUE(Rune(1, 1).m_Button->isEnabled());
}

TEST_F(SkillRunes, AChoiceOutsideTheFourRunesShowsAsNone) {
    // Places run from 0 to 3. A stored 7 must neither be used to look up a description nor
    // highlight a slot.
    tables.m_SKT[2]->m_UseRuneArrayIndex = 7;
    skills->OpenWindow();
    EXPECT_EQ(Text(Row(2).m_RuneDescLabel), "no rune");
    for (int place = 0; place < 4; ++place) EXPECT_FALSE(Rune(2, place).m_SelectedObj->activeSelf());
}

TEST_F(CharacterScreen, ClosingTheCharacterScreenClosesTheSkillWindowAndTheBackKeyTakesTheSkillsFirst) {
    charInfo->OpenWindow();
    charInfo->ClickSkillBtn();
    // One press takes one window: the skill window goes and the character screen beneath it stays.
    EXPECT_EQ(BackKeyHandler::Handle(), "m_SkillInfoWindow");
    EXPECT_FALSE(skills->m_isVisible);
    EXPECT_TRUE(charInfo->m_isVisible);
    // Opened again so that closing the character screen has a visible skill window to take with
    // it.
    charInfo->ClickSkillBtn();
    charInfo->CloseWindow();
    EXPECT_FALSE(skills->m_isVisible);
}

}  // namespace
