// The card lottery: its odds, its price, its saves, the automatic series and what ends it.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/ui/Toggle.h"
#include "game/battle/BattleRandom.h"
#include "game/battle/StageManager.h"
#include "tests/game_economy/EconomyFixture.h"

namespace {

using economytest::EconomyTest;

// Plays the lottery with a fixed random seed, first calling the roll and the pet choice directly
// and then drawing through the screens. A draw goes from the draw screen to the player's jewels, a
// pet's card count, the quest counter and the result window, and the tests read all of these
// afterwards. An automatic series needs a first draw, then the switch in the result window, then
// another draw that schedules the next. Time moves only when a test steps frames, so waits can be
// checked just before and just after they end.
class GotchaTest : public EconomyTest {
  protected:
    GotchaTest() { BattleRandom::Seed(20240607); }
    // The sum over all pets counts draws without needing to know which pet came up.
    int Cards() const {
        int cards = 0;
        for (const auto& pet : tables.m_PET) cards += pet->m_HaveCardCnt;
        return cards;
    }
    void OpenDrawScreen() {
        // The shop is opened beneath the draw screen, as one of the exits tested later closes it.
        // Row 0 is the lottery offer.
        shelf->OpenWindow();
        draw->OpenWindow(tables.m_SHT[0].get());
    }
    void RunSeconds(double seconds) {
        const double end = eng.time().time + seconds;
        while (eng.time().time < end) Step();
    }
};

// Five tries in order, each 1 in n; all failing gives grade 1. Over 100,000 draws every grade's
// count stays within five standard deviations of its expectation.
TEST_F(GotchaTest, GradeOddsOverManySeededDrawsMatchTheTable) {
    constexpr int kDraws = 100000;
    // Indexed by grade, so slot 0 is spare. The last check of the test makes sure that no roll
    // ends up there.
    std::array<int, 6> counts{};
    for (int i = 0; i < kDraws; ++i) ++counts[static_cast<size_t>(GotchaWindow::RollGrade())];
    // A grade is tried only after the better ones failed, hence the products: 0.0125 for grade 5,
    // 0.9875 / 40 = 0.0247 for 4, 0.0481 for 3 and 0.0915 for 2. The remaining 0.8232 falls to
    // grade 1.
    const double p5 = 1.0 / 80, p4 = (1 - p5) / 40, p3 = (1 - p5) * (39.0 / 40) / 20,
                 p2 = (1 - p5) * (39.0 / 40) * (19.0 / 20) / 10;
    const std::array<double, 6> expected = {0, 1 - p5 - p4 - p3 - p2, p2, p3, p4, p5};
    EXPECT_NEAR(expected[1], 0.82320, 1e-5);
    for (int grade = 1; grade <= 5; ++grade) {
        const double p = expected[static_cast<size_t>(grade)];
        // The spread of a binomial count. For grade 5 it is about 35 around an expected 1250, so
        // the check allows about 176 either way.
        const double sigma = std::sqrt(kDraws * p * (1 - p));
        EXPECT_NEAR(counts[static_cast<size_t>(grade)], kDraws * p, 5 * sigma) << "grade " << grade;
    }
    EXPECT_EQ(counts[0], 0);
}

TEST_F(GotchaTest, EveryPetOfTheDrawnGradeIsEquallyLikely) {
    constexpr int kDraws = 20000;
    std::array<int, 2> picks{};
    for (int i = 0; i < kDraws; ++i) {
        PetTable* pet = GotchaWindow::PickPet(3);
        ASSERT_NE(pet, nullptr);
        ASSERT_EQ(pet->m_iGrade, 3);
        ++picks[static_cast<size_t>(pet->m_Index - 4)];
    }
    // Each of the two pets has a chance of one half, so the variance is 20000 × 0.25 = 5000 and
    // the spread about 71. The counts may lie about 354 away from 10000.
    const double sigma = std::sqrt(kDraws * 0.25);
    EXPECT_NEAR(picks[0], kDraws / 2.0, 5 * sigma);
    EXPECT_EQ(GotchaWindow::PickPet(6), nullptr) << "a grade without pets picks none";
}

TEST_F(GotchaTest, ADrawCosts200JewelsAndNeverRunsIntoDebt) {
    OpenDrawScreen();
    // Exactly the price, which tests the boundary: a balance equal to the cost must be enough.
    user->m_HaveJewel = 200;
    draw->ClickGotcha();
    EXPECT_EQ(int64_t{user->m_HaveJewel}, 0);
    EXPECT_EQ(Cards(), 1);
    EXPECT_EQ(tables.m_QST[QuestCounter::kCardDraw]->m_CurQuestValue, 1);
    EXPECT_TRUE(result->m_isVisible);

    // With nothing left the draw must stop before any effect: no card, no quest progress and no
    // negative balance, just the message.
    draw->ClickGotcha();
    EXPECT_EQ(int64_t{user->m_HaveJewel}, 0);
    EXPECT_EQ(Cards(), 1);
    EXPECT_EQ(QueuedTexts(), (std::vector<std::string>{"no jewels"}));
    EXPECT_EQ(tables.m_QST[QuestCounter::kCardDraw]->m_CurQuestValue, 1);
}

TEST_F(GotchaTest, ACardOfGradeThreeOrBetterSavesAtOnce) {
    AddLayer();
    server.SetReply("saveuserdata?1&");
    user->m_isLoginEnd = true;
    OpenDrawScreen();
    int saves = 0;
    // Grades 3 to 5 together have a chance of about 0.085, so 400 draws bring some 34 saves. The
    // final check rejects a run in which none occurred.
    for (int draws = 0; draws < 400; ++draws) {
        user->m_HaveJewel = 200;
        draw->ClickGotcha();
        // Waits for the layer to finish, so that a save is counted with the draw that caused it
        // and cannot hold up the next one.
        const bool saved = RunUntil([&] { return !Main::m_PHPServerLayer->isSending(); });
        ASSERT_TRUE(saved);
        const int now = static_cast<int>(Requests("saveuserdata").size());
        EXPECT_EQ(now - saves, draw->m_iGetCardGrade >= 3 ? 1 : 0) << "grade " << draw->m_iGetCardGrade;
        saves = now;
    }
    EXPECT_GT(saves, 0);
}

TEST_F(GotchaTest, TheResultShowsThePetsAttackAtItsRank) {
    PetTable& pet = *tables.m_PET[2];  // grade 2: base 200, 20 a rank
    pet.m_CurRank = 3;
    pet.m_HaveCardCnt = 2;
    result->OpenWindow(pet.m_Index);
    // Base 200 plus 3 ranks of 20 makes 260: the full rank counts, not the rank minus one.
    EXPECT_EQ(result->m_AttackLabel->text(), "260");
    EXPECT_EQ(result->m_RankLabel->text(), "3");
    EXPECT_EQ(result->m_CardLabel->text(), "2/4");
    EXPECT_EQ(result->m_NameLabel->text(), "Pet 2");
}

TEST_F(GotchaTest, TheAutomaticSeriesWaitsTheGradeInSecondsAndStopsWhenJewelsRunShort) {
    OpenDrawScreen();
    // Pays three draws and leaves 50, too little for a fourth.
    user->m_HaveJewel = 200 * 3 + 50;
    draw->ClickGotcha();
    // The switch comes after the first draw, which has opened the result window. The second draw
    // then finds it on and schedules the third.
    result->SetAuto(true);
    draw->ClickGotcha();
    ASSERT_TRUE(draw->IsAutoDrawScheduled());
    const int grade = draw->m_iGetCardGrade;
    RunSeconds(grade - 0.1);
    EXPECT_EQ(Cards(), 2) << "the next draw comes " << grade << " s after a grade-" << grade << " card";
    // The 0.2 s carries the clock past the wait for the third card. The remaining time covers the
    // longest wait, 5 s after a grade 5 card, so that the fourth attempt is made and fails.
    RunSeconds(0.2 + 5);
    RunSeconds(5.5);
    EXPECT_EQ(Cards(), 3);
    EXPECT_EQ(int64_t{user->m_HaveJewel}, 50) << "the series stops at the first draw it cannot pay";
    EXPECT_FALSE(draw->IsAutoDrawScheduled());
}

// Every way out of the draw screen ends a series before its next draw pays.
TEST_F(GotchaTest, TheSeriesEndsWithTheResultTheDrawScreenTheShopTheSwitchOrAStage) {
    struct Case {
        const char* name;
        std::function<void(EconomyTest&)> leave;
    };
    // A local object that Main's static slot points to, which is why the slot is cleared at the
    // end of the test.
    StageManager stage;  // not in the scene: only its state is read
    Main::m_StageManager = &stage;
    const Case cases[] = {
        {"the result window closes", [](EconomyTest& t) { t.result->CloseWindow(); }},
        {"the draw screen closes", [](EconomyTest& t) { t.draw->CloseWindow(); }},
        {"the shop closes", [](EconomyTest& t) { t.shelf->CloseWindow(); }},
        {"the shop moves to its jewel tab", [](EconomyTest& t) { t.shelf->ClickBuyRubyBtn(); }},
        {"the switch is turned off", [](EconomyTest& t) { t.result->m_AutoCheckBox->setValue(false); }},
        {"a stage starts", [&stage](EconomyTest&) { stage.SetState(STAGESTATE::LOADING); }},
    };
    for (const Case& c : cases) {
        stage.SetState(STAGESTATE::NONE);
        OpenDrawScreen();
        // Two draws leave 1600 jewels, so a series that ends here cannot have ended for lack of
        // money.
        user->m_HaveJewel = 200 * 10;
        draw->ClickGotcha();
        result->SetAuto(true);
        draw->ClickGotcha();
        ASSERT_TRUE(draw->IsAutoDrawScheduled()) << c.name;
        c.leave(*this);
        const int64_t jewels = user->m_HaveJewel;
        // Longer than the longest wait of 5 s, so a draw that was still scheduled would have been
        // paid by then.
        RunSeconds(6);
        EXPECT_EQ(int64_t{user->m_HaveJewel}, jewels) << c.name << ": no draw after it";
        EXPECT_FALSE(draw->IsAutoDrawScheduled()) << c.name;
        EXPECT_FALSE(result->IsAutoOn()) << c.name;
        // Some exits leave the result or the jewel shop open. Both are closed so that each case
        // starts from the same screens.
        result->CloseWindow();
        jewelShop->CloseWindow();
        RunSeconds(1);
    }
    Main::m_StageManager = nullptr;
}

}  // namespace
