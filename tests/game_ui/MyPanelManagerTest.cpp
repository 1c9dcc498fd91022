/*
 * Checks how MyPanelManager places a panel at a start point, animates it in, runs idle effects and
 * takes it away again. A test picks the action kind, lets one frame pass so that the manager can
 * set the panel up, then calls BringIn and steps a manual clock to the moments of interest.
 * Expected values derive from the resting position and scale the panel had at setup. Checks at the
 * end of a tween add about a frame, because values only change when a frame is run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestFixture.h"
#include "game/ui/MyPanelManager.h"

using Kind = MyPanelManager::enum_Actions;
using engine::Vec3;

namespace {

class MyPanelManagerTest : public UiTest {
  protected:
    // A panel resting at (10, 20) with scale (2, 2), set up by its first frame.
    MyPanelManager& makeManaged(Kind kind, Vec3 position = {10, 20, 0}) {
        // Position, scale and kind are all set before the frame runs, because setup in that frame
        // takes the first two as the resting state and moves the panel to the start point of its
        // kind.
        engine::GameObject& panel = makePanel("Panel", position);
        panel.setLocalScale({2, 2, 1});
        auto& manager = panel.addComponent<MyPanelManager>();
        manager.m_CurAction = kind;
        runFor(kFrame);
        return manager;
    }
    // App times (from now) at which `value` leaves `rest` upwards in magnitude, sampled each frame.
    template <class Getter>
    std::vector<double> pulseStarts(Getter value, float rest, double seconds) {
        std::vector<double> starts;
        const double t0 = now();
        // Starting as at rest makes a value that has already moved in the first sampled frame
        // count as a start.
        bool atRest = true;
        while (now() - t0 < seconds) {
            runFor(kFrame);
            const bool resting = std::abs(value() - rest) < 1e-4f;
            // Only the change from resting to moving counts, so one pulse gives one entry however
            // many frames it lasts. The change is seen after the frame has run, so a frame is
            // subtracted to get the time at which that frame began.
            if (atRest && !resting) starts.push_back(now() - kFrame - t0);
            atRest = resting;
        }
        return starts;
    }
};

TEST_F(MyPanelManagerTest, LeftPanelOn720PixelScreenStarts1116PixelsLeftAndArrivesAfterQuarterSecond) {
    MyPanelManager& m = makeManaged(Kind::Left);
    engine::GameObject& panel = m.gameObject();
    // The offset is 1.55 times the screen width: 1.55 * 720 = 1116, so a panel resting at x = 10
    // waits at x = -1106.
    EXPECT_FLOAT_EQ(panel.localPosition().x, 10 - 1116);
    EXPECT_FLOAT_EQ(panel.localPosition().y, 20);
    EXPECT_FLOAT_EQ(m.m_TargetPos.x, 10 - 1116);
    EXPECT_FLOAT_EQ(alphaOf(panel), 0);

    m.BringIn();
    runFor(0.125);
    EXPECT_GT(panel.localPosition().x, 10 - 1116);
    EXPECT_LT(panel.localPosition().x, 10);
    // Completes the 0.25 s slide, with one frame extra so that rounding in the summed frame times
    // cannot leave the last step undone.
    runFor(0.125 + kFrame);
    EXPECT_FLOAT_EQ(panel.localPosition().x, 10);
    EXPECT_FLOAT_EQ(alphaOf(panel), 1);
    EXPECT_TRUE(m.m_isOpen);
}

// Expected position and scale of a freshly set up panel, before BringIn is called.
struct StartCase {
    Kind kind;
    Vec3 position;
    Vec3 scale;
};

// Start scales are relative to the resting scale of 2: growing axes begin at a thousandth, 2 *
// 0.001 = 0.002, and XYInverse begins at 2 * 1.5 = 3. Axes a kind does not animate keep their
// resting value.
TEST_F(MyPanelManagerTest, ResetPosPlacesEachKindAtItsStartingPoint) {
    // Screen 720 x 1280: 1.55 W = 1116, 1.55 H = 1984, 2.4 W = 1728. Rest (10, 20), scale (2, 2).
    const StartCase cases[] = {
        {Kind::DisableAlpha, {10, 20, 0}, {2, 2, 1}},
        {Kind::Alpha, {10, 20, 0}, {2, 2, 1}},
        {Kind::Left, {10 - 1116, 20, 0}, {2, 2, 1}},
        {Kind::Right, {10 + 1116, 20, 0}, {2, 2, 1}},
        {Kind::Top, {10, 20 + 1984, 0}, {2, 2, 1}},
        {Kind::Bottom, {10, 20 - 1984, 0}, {2, 2, 1}},
        {Kind::X, {10, 20, 0}, {0.002f, 2, 1}},
        {Kind::Y, {10, 20, 0}, {2, 0.002f, 1}},
        {Kind::XY, {10, 20, 0}, {0.002f, 0.002f, 1}},
        {Kind::XYInverse, {10, 20, 0}, {3, 3, 1}},
        {Kind::XYExplo, {10, 20, 0}, {2, 2, 1}},
        {Kind::LeftToRightCenterSlow, {10 - 1728, 20, 0}, {2, 2, 1}},
        {Kind::RightToLeftCenterSlow, {10 + 1728, 20, 0}, {2, 2, 1}},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        MyPanelManager& m = makeManaged(c.kind);
        const engine::GameObject& panel = m.gameObject();
        EXPECT_NEAR(panel.localPosition().x, c.position.x, 1e-3);
        EXPECT_NEAR(panel.localPosition().y, c.position.y, 1e-3);
        EXPECT_NEAR(panel.localScale().x, c.scale.x, 1e-5);
        EXPECT_NEAR(panel.localScale().y, c.scale.y, 1e-5);
        EXPECT_FLOAT_EQ(panel.localScale().z, 1);
        // Removes the panel before the next round, so each kind is set up without the previous one
        // in the scene.
        m.gameObject().destroy();
    }
    EXPECT_EQ(engine::Log::errorCount(), 0);
}

// The end point mirrors the start around the resting x: with 2.4 * 720 = 1728, left to right runs
// from -1718 to 1738, and right to left the other way.
TEST_F(MyPanelManagerTest, FlyThroughsEndOffTheOtherSide) {
    MyPanelManager& ltr = makeManaged(Kind::LeftToRightCenterSlow);
    EXPECT_FLOAT_EQ(ltr.m_EndPos.x, 10 + 1728);
    MyPanelManager& rtl = makeManaged(Kind::RightToLeftCenterSlow);
    EXPECT_FLOAT_EQ(rtl.m_EndPos.x, 10 - 1728);
}

// A kind and the time from BringIn until its entrance is complete.
struct EndCase {
    Kind kind;
    double bringInSeconds;
};

// With m_AutoDismiss the panel disappears the moment its bring-in completes, which times BringEnd.
TEST_F(MyPanelManagerTest, AutoDismissHidesThePanelTheMomentEachKindsBringInCompletes) {
    const EndCase cases[] = {
        {Kind::DisableAlpha, 0.1},
        {Kind::Alpha, 1.25},
        {Kind::Left, 0.25},
        {Kind::Right, 0.25},
        {Kind::Top, 0.25},
        {Kind::Bottom, 0.25},
        {Kind::X, 0.25},
        {Kind::XY, 0.25},
        {Kind::XYInverse, 0.25},
        {Kind::XYExplo, 0.75},
        {Kind::LeftToRightCenterSlow, 3.2},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        MyPanelManager& m = makeManaged(c.kind);
        m.m_AutoDismiss = true;
        m.BringIn();
        // Brackets the expected end: the panel must still be up 1.5 frames before it and gone half
        // a frame after it. For Left that means active just short of 0.25 s and inactive just past
        // it, so both early and late endings fail.
        runFor(c.bringInSeconds - 1.5 * kFrame);
        EXPECT_TRUE(m.gameObject().activeSelf());
        runFor(2 * kFrame);
        EXPECT_FALSE(m.gameObject().activeSelf());
        m.gameObject().destroy();
    }
}

TEST_F(MyPanelManagerTest, SlidesAndGrowsComeToRestOpaqueAtTheirRestingPlaceAndScale) {
    // Covers kinds that move or scale towards the resting state and stay there. The explosion and
    // the fly-throughs are left out because they end hidden and away from it.
    for (Kind kind : {Kind::Right, Kind::Top, Kind::Bottom, Kind::X, Kind::Y, Kind::XY, Kind::XYInverse}) {
        SCOPED_TRACE(static_cast<int>(kind));
        MyPanelManager& m = makeManaged(kind);
        m.BringIn();
        runFor(0.25 + kFrame);
        const engine::GameObject& panel = m.gameObject();
        EXPECT_TRUE(panel.activeSelf());
        EXPECT_EQ(panel.localPosition(), (Vec3{10, 20, 0}));
        EXPECT_EQ(panel.localScale(), (Vec3{2, 2, 1}));
        EXPECT_FLOAT_EQ(alphaOf(panel), 1);
        runFor(kFrame);
        EXPECT_FLOAT_EQ(m.alpha, 1);  // easeOutBack overshoots; the tick clamps it
        m.gameObject().destroy();
    }
}

TEST_F(MyPanelManagerTest, FlyThroughCrossesSlowlyThroughTheCentreThenVanishes) {
    MyPanelManager& m = makeManaged(Kind::LeftToRightCenterSlow);
    const engine::GameObject& panel = m.gameObject();
    m.BringIn();
    runFor(kFrame);
    EXPECT_FLOAT_EQ(alphaOf(panel), 1);
    // The crossing has three legs of 0.6, 2.0 and 0.6 s, which add up to the 3.2 s used in the
    // auto-dismiss cases. The tolerance of 4 absorbs the frame already run above.
    runFor(0.6);  // first leg done: at x0 - 50
    EXPECT_NEAR(panel.localPosition().x, 10 - 50, 4);
    runFor(1.0);  // half of the slow leg
    EXPECT_NEAR(panel.localPosition().x, 10, 4);
    // Finishes the second half of the slow leg and the whole last leg. The panel vanishes without
    // m_AutoDismiss being set here, and keeps its off-screen end position.
    runFor(1.0 + 0.6 + kFrame);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_FLOAT_EQ(panel.localPosition().x, 10 + 1728);
}

TEST_F(MyPanelManagerTest, BringInActivatesAnInactivePanelFirst) {
    MyPanelManager& m = makeManaged(Kind::Left);
    m.gameObject().setActive(false);
    m.BringIn();
    EXPECT_TRUE(m.gameObject().activeSelf());
    // Bringing the panel in also withdraws the mark of an earlier dismissal.
    EXPECT_FALSE(m.m_DismissComplete);
    runFor(0.25 + kFrame);
    EXPECT_FLOAT_EQ(m.gameObject().localPosition().x, 10);
}

TEST_F(MyPanelManagerTest, BringInDuringARunningBringInStartsOverFromTheStart) {
    MyPanelManager& m = makeManaged(Kind::Left);
    const engine::GameObject& panel = m.gameObject();
    m.BringIn();
    runFor(0.15);
    m.BringIn();
    // Read without running a frame in between: the second call itself puts the panel back at its
    // start.
    EXPECT_FLOAT_EQ(panel.localPosition().x, 10 - 1116);
    // The first bring-in would have ended by now; the second one is still on its way.
    runFor(0.2);
    EXPECT_LT(panel.localPosition().x, 10);
    // Brings the second run to 0.2 + 0.05 = 0.25 s, its full length counted from the second call.
    runFor(0.05 + kFrame);
    EXPECT_FLOAT_EQ(panel.localPosition().x, 10);
}

TEST_F(MyPanelManagerTest, DismissedPanelCanBeBroughtInAgainFromItsStart) {
    MyPanelManager& m = makeManaged(Kind::Bottom);
    m.m_HeartBeat = true;
    m.BringIn();
    // Lasts past the 0.25 s entrance, so the heart beat is already running when the panel is
    // dismissed.
    runFor(0.4);
    m.Dismiss();
    EXPECT_FALSE(m.gameObject().activeSelf());
    EXPECT_TRUE(eng.tweens().isTweening(m.gameObject()));  // the paused idle pulse
    m.BringIn();
    // The leftover pulse must not keep the panel from returning to its start: 1.55 * 1280 = 1984
    // below the resting y of 20, which is -1964.
    EXPECT_FLOAT_EQ(m.gameObject().localPosition().y, 20 - 1984);
    runFor(0.25 + kFrame);
    EXPECT_FLOAT_EQ(m.gameObject().localPosition().y, 20);
}

TEST_F(MyPanelManagerTest, ExplosionEndsDeactivatedTransparentAndAtExplosionSize) {
    MyPanelManager& m = makeManaged(Kind::XYExplo);
    const engine::GameObject& panel = m.gameObject();
    m.BringIn();
    runFor(kFrame);
    EXPECT_FLOAT_EQ(alphaOf(panel), 1);
    runFor(0.75);
    EXPECT_FALSE(panel.activeSelf());
    // The explosion ends at three times the resting scale, 2 * 3 = 6, and the scale is not put
    // back when the panel is deactivated.
    EXPECT_FLOAT_EQ(panel.localScale().x, 2 * 3);
    EXPECT_FLOAT_EQ(panel.localScale().y, 2 * 3);
    // The fade is only checked after a further 0.1 s, with the panel already inactive, so its last
    // part must go on running then.
    runFor(0.1 + kFrame);
    EXPECT_FLOAT_EQ(alphaOf(panel), 0);
    EXPECT_FLOAT_EQ(m.alpha, 0);
}

TEST_F(MyPanelManagerTest, StartDelayHoldsTheBringInAndPlayOnStartStartsItUnasked) {
    engine::GameObject& panel = makePanel("Panel", {10, 20, 0});
    auto& m = panel.addComponent<MyPanelManager>();
    m.m_CurAction = Kind::Right;
    m.m_PlayOnStart = true;
    m.m_StartDelay = 0.5f;
    // Stops one frame short of the delay: the panel already waits at its start point, 10 + 1116 =
    // 1126, but has not begun to move.
    runFor(0.5 - kFrame);
    EXPECT_FLOAT_EQ(panel.localPosition().x, 10 + 1116);
    EXPECT_FALSE(m.m_isOpen);
    // The rest of the delay and the 0.25 s slide need 0.25 s plus one frame; the second frame is
    // slack.
    runFor(0.25 + 2 * kFrame);
    EXPECT_TRUE(m.m_isOpen);
    EXPECT_FLOAT_EQ(panel.localPosition().x, 10);
}

// One idle effect: the flag that turns it on, how to read the value it animates, that value at
// rest, half the length of a pulse, the pulses per group and the pause between groups. The member
// pointer and the plain function pointer let a single loop drive different effects, so the readers
// must be lambdas without captures.
struct PulseCase {
    const char* name;
    bool MyPanelManager::*flag;
    float (*read)(const engine::GameObject&);
    float rest;
    double halfSeconds;
    size_t count;
    double restSeconds;
};

// The rest comes after every m_...Count pulses: before the third heart beat and the fourth tilt,
// never before the first.
TEST_F(MyPanelManagerTest, IdlePulsesComeInGroupsSeparatedByTheirRest) {
    const PulseCase cases[] = {
        {"heart beat", &MyPanelManager::m_HeartBeat,
         [](const engine::GameObject& o) { return o.localScale().x; }, 1, 0.15, 2, 1.0},
        {"wobble", &MyPanelManager::m_Dalang, [](const engine::GameObject& o) { return o.localRotation(); },
         0, 0.05, 3, 1.0},
    };
    for (const PulseCase& c : cases) {
        SCOPED_TRACE(c.name);
        MyPanelManager& m = makeManaged(Kind::DisableAlpha, {});
        const engine::GameObject& panel = m.gameObject();
        // Replaces the scale of 2 given by makeManaged, since the heart beat case measures against
        // a resting scale of 1.
        m.gameObject().setLocalScale({1, 1, 1});
        m.*c.flag = true;
        m.BringIn();
        const double pulse = 2 * c.halfSeconds;
        // Long enough for one whole group, the pause and the first pulse after it. The heart beat
        // is sampled for 0.1 + 2 * 0.3 + 1.0 + 0.5 = 2.2 s and should start near 0.1, 0.4 and 1.7
        // s; the wobble is sampled for 1.9 s and should start near 0.1, 0.2, 0.3 and 1.4 s.
        std::vector<double> starts =
            pulseStarts([&] { return c.read(panel); }, c.rest, 0.1 + c.count * pulse + c.restSeconds + 0.5);
        // Has to stop the test on failure, because the checks below index up to starts[c.count].
        ASSERT_GE(starts.size(), c.count + 1);
        EXPECT_NEAR(starts[0], 0.1, 2 * kFrame);  // right after the 0.1 s fade-in
        for (size_t i = 0; i + 1 < c.count; ++i) EXPECT_NEAR(starts[i + 1] - starts[i], pulse, 3 * kFrame);
        // Measured from start to start, so the gap holds the last pulse of the group as well as
        // the pause: 0.3 + 1.0 = 1.3 s for the heart beat.
        EXPECT_NEAR(starts[c.count] - starts[c.count - 1], pulse + c.restSeconds, 4 * kFrame);
        m.gameObject().destroy();
    }
}

// Three effects run on one panel at once, each changing a different property: rotation, y and
// alpha. The spin makes -90 degrees in 0.5 s and thus a full turn in 2 s, with the angle read as
// -360 and not wrapped to 0. The float rises 2 units in 2 s, so 0.5 after a quarter of that, and
// is back at 20 after 4 s.
TEST_F(MyPanelManagerTest, SpinFloatAndBlinkRunAfterTheBringIn) {
    MyPanelManager& m = makeManaged(Kind::DisableAlpha);
    m.m_Rotation = true;
    m.m_PingPong = true;
    m.m_Blink = true;
    m.m_BlinkingMinAlpha = 0.2f;
    m.BringIn();
    runFor(0.1);  // bring-in over: idle effects begin
    runFor(0.5);  // blink: 0.25 s delay + 0.25 s fade
    const engine::GameObject& panel = m.gameObject();
    EXPECT_NEAR(alphaOf(panel), 0.2f, 0.01);
    EXPECT_NEAR(panel.localRotation(), -90, 3);
    EXPECT_NEAR(panel.localPosition().y, 20 + 0.5, 0.05);
    runFor(1.5);
    EXPECT_NEAR(panel.localRotation(), -360, 3);
    EXPECT_NEAR(panel.localPosition().y, 22, 0.05);
    runFor(2.0);
    EXPECT_NEAR(panel.localPosition().y, 20, 0.05);
}

TEST_F(MyPanelManagerTest, GrowingPanelTravelsOutOfItsTransformRoot) {
    engine::GameObject& root = eng.scene().root().createChild("Root");
    root.setLocalPosition({100, -200, 0});
    engine::GameObject& panel = makePanel("Panel", {0, 0, 0});
    auto& m = panel.addComponent<MyPanelManager>();
    m.m_CurAction = Kind::XY;
    m.m_TransformRoot = &root;
    runFor(kFrame);
    // The panel is not a child of root, so positions are compared in world space. At setup it sits
    // on the root's position, with a small tolerance, instead of at its own resting place.
    EXPECT_NEAR(panel.worldPosition().x, 100, 0.2);
    EXPECT_NEAR(panel.worldPosition().y, -200, 0.4);
    m.BringIn();
    runFor(0.125);
    // Halfway through, the panel must be strictly between the root at 100 and its resting place at
    // 0, so a jump to either end would fail.
    EXPECT_GT(panel.worldPosition().x, 1);
    EXPECT_LT(panel.worldPosition().x, 99);
    runFor(0.125 + kFrame);
    EXPECT_EQ(panel.worldPosition(), (Vec3{0, 0, 0}));
}

// Down and Up shift the resting y of 20 by 2 units, to 18 or 22, and both grow the scale by a
// fifth, from 2 to 2.4. DismissInAction returns position and scale to the resting values within
// 0.25 s.
TEST_F(MyPanelManagerTest, BounceMovesAndGrowsThePanelAndDismissInActionReversesIt) {
    struct Case {
        MyPanelManager::enum_InBring_Actions action;
        float bouncedY;
    };
    using Bounce = MyPanelManager::enum_InBring_Actions;
    for (Case c : {Case{Bounce::Down, 18}, Case{Bounce::Up, 22}}) {
        SCOPED_TRACE(static_cast<int>(c.action));
        MyPanelManager& m = makeManaged(Kind::DisableAlpha);
        m.m_InBringAction = c.action;
        m.BringInAction();
        runFor(0.5 + kFrame);
        EXPECT_NEAR(m.gameObject().localPosition().y, c.bouncedY, 0.1);  // elastic ends a hair off
        EXPECT_FLOAT_EQ(m.gameObject().localScale().x, 2 * 1.2f);
        m.DismissInAction();
        runFor(0.25 + kFrame);
        EXPECT_FLOAT_EQ(m.gameObject().localPosition().y, 20);
        EXPECT_FLOAT_EQ(m.gameObject().localScale().y, 2);
        m.gameObject().destroy();
    }
    // With m_InBringAction left at its default, BringInAction must not start a tween at all.
    MyPanelManager& none = makeManaged(Kind::DisableAlpha);
    none.BringInAction();
    EXPECT_FALSE(eng.tweens().isTweening(none.gameObject()));
}

TEST_F(MyPanelManagerTest, PanelWithoutOpacityHolderWarnsAndStillMoves) {
    // The warning is logged once per panel name and process: a fresh name each run.
    static int run = 0;
    engine::GameObject& bare = eng.scene().root().createChild("Bare" + std::to_string(run++));
    auto& m = bare.addComponent<MyPanelManager>();
    m.m_CurAction = Kind::Top;
    runFor(kFrame);
    EXPECT_GE(engine::Log::warningCount(), 1);
    m.BringIn();
    runFor(0.25 + kFrame);
    EXPECT_FLOAT_EQ(bare.localPosition().y, 0);
    // The manager's own alpha still reaches 1 although there is nothing on the object to apply it
    // to.
    EXPECT_FLOAT_EQ(m.alpha, 1);
}

TEST_F(MyPanelManagerTest, DisableStopsEverythingAndMarksTheDismissal) {
    MyPanelManager& m = makeManaged(Kind::Left);
    m.BringIn();
    runFor(0.1);
    const float x = m.gameObject().localPosition().x;
    m.Disable();
    EXPECT_TRUE(m.m_DismissComplete);
    // Together with the 0.1 s before, this goes well past the 0.25 s slide, so a tween that was
    // still alive would have moved the panel by now.
    runFor(0.3);
    EXPECT_FLOAT_EQ(m.gameObject().localPosition().x, x);
}

}  // namespace
