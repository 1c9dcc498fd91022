// The point and jewel counters: pop-up text and colour, quick changes, settling, the first refresh,
// the gain pulse and the slide in and out.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRoot.h"
#include "game/battle/GameOverWindow.h"
#include "game/core/Main.h"
#include "game/economy/JewelWindow.h"
#include "game/economy/PointWindow.h"
#include "game/profile/UserData.h"

namespace {

// Gives the engine the test's own clock in place of its default one, so the animation times below
// do not depend on how fast the machine runs.
engine::EngineConfig ManualConfig(std::shared_ptr<engine::ManualClock> clock) {
    engine::EngineConfig config;
    config.clock = std::move(clock);
    return config;
}

class CounterTest : public ::testing::Test {
  protected:
    // The static slots are emptied before this test's objects are registered. The profile is
    // created ahead of the counters, and one frame runs before the test body starts.
    void SetUp() override {
        Main::ClearSlots();
        user = &eng.scene().root().createChild("UserData").addComponent<UserData>();
        Main::m_UserData = user;
        ui = &eng.scene().root().createChild("UI Root (2D)");
        ui->addComponent<engine::UiRoot>();
        PointWindow::Build(*ui);
        JewelWindow::Build(*ui);
        // Building the windows fills these slots in Main, so they can be read only after both
        // Build calls.
        points = Main::m_PointWindow;
        jewels = Main::m_JewelWindow;
        eng.step();
    }
    // TearDown runs before the fixture's members are destroyed, so the slots are cleared while the
    // objects they point to are still alive and no stale pointer reaches the next test.
    void TearDown() override { Main::ClearSlots(); }

    // runUntil takes an absolute time, so the wanted duration is added to the engine's present
    // time.
    void Run(double seconds) { eng.runUntil(eng.time().time + seconds); }
    // The pop-up animates only on a shown counter (tweens of hidden objects wait).
    void OpenBoth() {
        points->OpenWindow();
        jewels->OpenWindow();
    }

    // These helpers take the shared base type and so serve the point counter and the jewel counter
    // alike.
    static std::string ChangeText(const CurrencyCounter& counter) { return counter.m_ChangeLabel->text(); }
    static float ChangeAlpha(const CurrencyCounter& counter) { return counter.m_ChangeLabel->alpha(); }
    static float ChangeY(const CurrencyCounter& counter) {
        return counter.m_ChangeLabel->gameObject().localPosition().y;
    }

    // Must stay above the engine, whose initialiser uses it: members are initialised in
    // declaration order.
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    engine::Engine eng{ManualConfig(clock)};
    engine::GameObject* ui = nullptr;
    UserData* user = nullptr;
    PointWindow* points = nullptr;
    JewelWindow* jewels = nullptr;
};

// The first amount is taken over as the settled one without a pop-up, since it is not a change the
// player made. It also clears m_isFirstOpen, so the next step from 12000 to 12500 shows "+500".
TEST_F(CounterTest, TheFirstRefreshTakesTheAmountWithoutAPopUp) {
    user->SetPoint(12000);  // the login reply fills the profile
    EXPECT_EQ(points->m_PointLabel->text(), "12000");
    EXPECT_EQ(ChangeText(*points), "");
    EXPECT_EQ(points->m_iOldPoint, 12000);
    EXPECT_FALSE(points->m_isFirstOpen);

    user->SetPoint(12500);  // from now on a change pops up
    EXPECT_EQ(ChangeText(*points), "+500");
}

struct PopUpCase {
    const char* name;
    int64_t change;
    const char* text;
    engine::Color color;
};

// Lets GoogleTest name the case in its output instead of dumping the bytes of the struct.
void PrintTo(const PopUpCase& c, std::ostream* os) {
    *os << c.name;
}

class CounterPopUp : public CounterTest, public ::testing::WithParamInterface<PopUpCase> {};

TEST_P(CounterPopUp, ShowsTheDifferenceToTheSettledAmountInItsColour) {
    const PopUpCase& c = GetParam();
    // This first refresh only sets the base of 1000 and shows no pop-up. The change under test
    // comes two seconds later, so it is not treated as a quick one.
    user->SetPoint(1000);
    user->SetJewel(1000);
    Run(2);
    user->SetPoint(1000 + c.change);
    user->SetJewel(1000 + c.change);
    // The two windows have different types, and a braced list in a range-for needs a single
    // element type, hence the casts to the common base.
    for (CurrencyCounter* counter :
         {static_cast<CurrencyCounter*>(points), static_cast<CurrencyCounter*>(jewels)}) {
        EXPECT_EQ(ChangeText(*counter), c.text);
        engine::Color color = counter->m_ChangeLabel->color();
        EXPECT_FLOAT_EQ(color.r, c.color.r);
        EXPECT_FLOAT_EQ(color.g, c.color.g);
        EXPECT_FLOAT_EQ(color.b, c.color.b);
        EXPECT_EQ(counter->m_PointLabel->text(), std::to_string(1000 + c.change));
    }
}

// No change gives an empty text, not "+0", and takes the same colour as a loss: only an amount
// above the settled one gets the gain colour.
INSTANTIATE_TEST_SUITE_P(Changes, CounterPopUp,
                         ::testing::Values(PopUpCase{"Gain", 250, "+250",
                                                     engine::Color::rgb255(78, 243, 255)},
                                           PopUpCase{"Loss", -75, "-75", engine::Color::rgb255(255, 118, 78)},
                                           PopUpCase{"None", 0, "", engine::Color::rgb255(255, 118, 78)}),
                         [](const auto& info) { return std::string(info.param.name); });

// The pop-up counts from the last settled amount, not from the last change. From 1000, gains of
// 100, 50 and 25 show "+100", "+150" and "+175", and only after a pause does the settled amount
// become 1175.
TEST_F(CounterTest, QuickGainsShowTheTotalSinceTheLastSettledDisplayNearTheRestPosition) {
    OpenBoth();
    user->SetPoint(1000);
    Run(2);

    user->AddPoint(100);
    EXPECT_EQ(ChangeText(*points), "+100");
    EXPECT_FLOAT_EQ(ChangeY(*points), 0.f);  // not quick: rises from 0
    eng.step();
    EXPECT_LT(ChangeAlpha(*points), 0.5f);  // and fades in from nothing

    // A tenth of a second is inside the quarter-second window, so the next gain is quick: it
    // starts at kQuickStartY and is fully visible at once.
    Run(0.1);
    user->AddPoint(50);
    EXPECT_EQ(ChangeText(*points), "+150");
    EXPECT_FLOAT_EQ(ChangeY(*points), CurrencyCounter::kQuickStartY);
    eng.step();
    EXPECT_FLOAT_EQ(ChangeAlpha(*points), 1.f);  // already shown

    Run(0.1);
    user->AddPoint(25);
    EXPECT_EQ(ChangeText(*points), "+175");
    // By 0.15 seconds after the last gain the text has reached its rest position, yet the settled
    // amount is still the old one: each new gain has put off the settling.
    Run(0.15);
    EXPECT_NEAR(ChangeY(*points), CurrencyCounter::kRestY, 1e-4);
    EXPECT_EQ(points->m_iOldPoint, 1000);  // nothing settled while the gains kept coming

    // This is 1.15 seconds after the last gain, by which time the display has settled. The 0.6
    // seconds that follow let the text fade out completely.
    Run(1.0);
    EXPECT_EQ(points->m_iOldPoint, 1175);
    Run(0.6);
    EXPECT_NEAR(ChangeAlpha(*points), 0.f, 1e-4);

    user->AddPoint(10);  // a gain after the display settled counts from the new amount
    EXPECT_EQ(ChangeText(*points), "+10");
    EXPECT_FLOAT_EQ(ChangeY(*points), 0.f);
}

// Quickness and settling are separate. After 0.3 seconds the change is no longer quick, so the
// text rises from 0 again, but 1000 is still the settled amount and both gains add up to "+200".
TEST_F(CounterTest, AChangeMoreThanAQuarterSecondLaterIsNotQuick) {
    user->SetPoint(1000);
    Run(2);
    user->AddPoint(100);
    Run(0.3);
    user->AddPoint(100);
    EXPECT_EQ(ChangeText(*points), "+200");
    EXPECT_FLOAT_EQ(ChangeY(*points), 0.f);
}

// For a quick change the two counters differ only in the fade: points are fully visible at once,
// jewels start from transparent. Their vertical position is the same.
TEST_F(CounterTest, TheJewelPopUpFadesInFromNothingEvenWhenQuick) {
    OpenBoth();
    // Setting zero still counts as the first refresh, so the gains of 5 below are treated as real
    // changes.
    user->SetPoint(0);
    user->SetJewel(0);
    Run(2);
    user->AddPoint(5);
    user->AddJewel(5);
    Run(0.1);
    user->AddPoint(5);
    user->AddJewel(5);
    eng.step();
    EXPECT_FLOAT_EQ(ChangeAlpha(*points), 1.f);
    EXPECT_LT(ChangeAlpha(*jewels), 0.5f);
    EXPECT_FLOAT_EQ(ChangeY(*jewels), ChangeY(*points));
}

// Settling must not depend on the window being shown. Otherwise a counter opened later would
// report a change from an amount long out of date.
TEST_F(CounterTest, TheDisplaySettlesWhileTheCounterIsHidden) {
    user->SetJewel(40);
    ASSERT_FALSE(jewels->m_isVisible);
    user->AddJewel(10);
    Run(1.2);
    EXPECT_EQ(jewels->m_iOldPoint, 50);
}

struct PulseCase {
    const char* name;
    int32_t amount;
    bool pulses;
};

// Prints the pulse case by its name in test output.
void PrintTo(const PulseCase& c, std::ostream* os) {
    *os << c.name;
}

class CounterPulse : public CounterTest, public ::testing::WithParamInterface<PulseCase> {};

TEST_P(CounterPulse, OnlyAGainPulsesTheCounter) {
    const PulseCase& c = GetParam();
    // Both counters are opened first, because a hidden one does not pulse.
    OpenBoth();
    user->SetPoint(500);
    user->SetJewel(500);
    user->AddPoint(c.amount);
    user->AddJewel(c.amount);
    // The scale is read before any frame has run: a gain sets it to 1.2 at once, and within a
    // quarter of a second it is back at 1.
    for (CurrencyCounter* counter :
         {static_cast<CurrencyCounter*>(points), static_cast<CurrencyCounter*>(jewels)})
        EXPECT_FLOAT_EQ(counter->m_PulseRoot->localScale().x, c.pulses ? 1.2f : 1.f);
    Run(0.25);
    for (CurrencyCounter* counter :
         {static_cast<CurrencyCounter*>(points), static_cast<CurrencyCounter*>(jewels)})
        EXPECT_NEAR(counter->m_PulseRoot->localScale().x, 1.f, 1e-4);
}

// Zero is tested on its own because adding nothing must not count as a gain.
INSTANTIATE_TEST_SUITE_P(Amounts, CounterPulse,
                         ::testing::Values(PulseCase{"Gain", 30, true}, PulseCase{"Loss", -30, false},
                                           PulseCase{"Zero", 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CounterTest, AHiddenCounterDoesNotPulse) {
    user->AddPoint(30);
    EXPECT_FLOAT_EQ(points->m_PulseRoot->localScale().x, 1.f);
}

TEST_F(CounterTest, OpeningSlidesInFromItsSideAndShowsTheAmount) {
    // The fields are written directly, not through SetPoint or SetJewel, so the counters are not
    // told. Only the refresh made on opening can bring 777 and 42 to the labels.
    user->m_Point = 777;  // changed without a refresh
    user->m_HaveJewel = 42;
    points->OpenWindow();
    jewels->OpenWindow();
    EXPECT_EQ(points->m_PointLabel->text(), "777");
    EXPECT_EQ(jewels->m_PointLabel->text(), "42");
    EXPECT_EQ(ChangeText(*jewels), "");  // the first refresh
    EXPECT_TRUE(points->m_MainPanel->activeSelf());
    // Opening places the panels at their outer positions straight away, points on the left and
    // jewels on the right. Both then slide inwards to 160 from the centre, which is reached within
    // 0.4 seconds.
    EXPECT_FLOAT_EQ(points->m_MainPanel->localPosition().x, -640.f);
    EXPECT_FLOAT_EQ(jewels->m_MainPanel->localPosition().x, 640.f);
    Run(0.4);
    EXPECT_NEAR(points->m_MainPanel->localPosition().x, -160.f, 1e-3);
    EXPECT_NEAR(jewels->m_MainPanel->localPosition().x, 160.f, 1e-3);

    // Visibility ends at once in m_isVisible, while the panel's active state is checked only after
    // there was time to slide out. Closing the jewels must leave the points showing.
    jewels->CloseWindow();
    EXPECT_FALSE(jewels->m_isVisible);
    Run(0.4);
    EXPECT_FALSE(jewels->m_MainPanel->activeSelf());
    EXPECT_TRUE(points->m_MainPanel->activeSelf());
}

// The game over window opens and closes the jewel counter along with itself and leaves the point
// counter closed. The 120 was written straight into the profile, so opening also has to refresh
// the label.
TEST_F(CounterTest, TheGameOverWindowShowsTheJewelsWhileItIsOpen) {
    GameOverWindow::Build(*ui);
    user->m_HaveJewel = 120;
    Main::m_GameOverWindow->OpenWindow();
    EXPECT_TRUE(jewels->m_isVisible);
    EXPECT_EQ(jewels->m_PointLabel->text(), "120");
    EXPECT_FALSE(points->m_isVisible);
    Main::m_GameOverWindow->CloseWindow();
    EXPECT_FALSE(jewels->m_isVisible);
}

TEST_F(CounterTest, WithoutAProfileTheCountersShowZero) {
    // The profile is removed after the set-up built the counters with one, so opening has to cope
    // with a null profile and fall back to zero.
    Main::m_UserData = nullptr;
    jewels->OpenWindow();
    EXPECT_EQ(jewels->m_PointLabel->text(), "0");
}

}  // namespace
