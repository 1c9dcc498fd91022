/*
 * Checks the show and hide animators of windows: vertical slides, side slides and scale pops, plus
 * the plain fader PanelActionManager. Each test attaches an animator, calls Show or Hide, and
 * steps the clock to just before and just after the expected end. Hiding ends in a delayed
 * deactivation, so several tests look at what a new Show does to a hide that is still pending.
 * Position, scale, alpha and the active flag are read from the panel itself, and from the backdrop
 * where there is one.
 */
#include <gtest/gtest.h>

#include <functional>

#include "UiTestFixture.h"
#include "game/ui/PanelActionManager.h"
#include "game/ui/PanelShowManager.h"
#include "game/ui/PanelShowManager_Scale.h"
#include "game/ui/PanelShowManager_Side.h"
#include "game/ui/PanelShowManager_Up.h"

namespace {

class ShowHideAnimatorTest : public UiTest {
  protected:
    float y(const engine::GameObject& o) const { return o.localPosition().y; }
};

// Describes one vertical animator. attach adds the concrete component and returns it as the shared
// VerticalShowManager base, so the same test bodies serve both directions.
struct VerticalCase {
    const char* name;
    std::function<VerticalShowManager&(engine::GameObject&)> attach;
    float offscreenY;
    double showSeconds;
};

// The two directions use mirrored off-screen heights but different durations: 0.3 s from below and
// 1.0 s from above.
const VerticalCase kVerticalCases[] = {
    {"from below",
     [](engine::GameObject& o) -> VerticalShowManager& { return o.addComponent<PanelShowManager>(); }, -1316,
     0.3},
    {"from above",
     [](engine::GameObject& o) -> VerticalShowManager& { return o.addComponent<PanelShowManager_Up>(); },
     1316, 1.0},
};

TEST_F(ShowHideAnimatorTest, VerticalShowJumpsOffScreenOnceAndSlidesToTheRestingY) {
    for (const VerticalCase& c : kVerticalCases) {
        SCOPED_TRACE(c.name);
        engine::GameObject& panel = makePanel("Window", {5, 40, 0});
        panel.setActive(false);
        VerticalShowManager& animator = c.attach(panel);
        animator.Show();
        EXPECT_TRUE(panel.activeSelf());
        // The resting y is recorded before the jump. Recorded afterwards it would be the
        // off-screen height, and the slide would have nowhere to go.
        EXPECT_FLOAT_EQ(animator.m_fOffsetY, 40);
        EXPECT_FLOAT_EQ(y(panel), c.offscreenY);
        // Two frames before the end the panel must still be moving; the three frames that follow
        // take it one frame past the end.
        runFor(c.showSeconds - 2 * kFrame);
        EXPECT_NE(y(panel), 40);
        runFor(3 * kFrame);
        EXPECT_FLOAT_EQ(y(panel), 40);
        EXPECT_FLOAT_EQ(panel.localPosition().x, 5);
        panel.destroy();
    }
}

TEST_F(ShowHideAnimatorTest, VerticalHideDeactivatesAfterPointThreeSecondsBeforeTheSlideEnds) {
    for (const VerticalCase& c : kVerticalCases) {
        SCOPED_TRACE(c.name);
        engine::GameObject& panel = makePanel("Window", {0, 40, 0});
        VerticalShowManager& animator = c.attach(panel);
        animator.Show();
        // Lets the show finish, so the hide starts from rest and its timing is not mixed with a
        // running slide.
        runFor(c.showSeconds + kFrame);
        animator.Hide();
        // Brackets the deactivation at 0.3 s, from 1.5 frames before it to half a frame after it.
        runFor(0.3 - 1.5 * kFrame);
        EXPECT_TRUE(panel.activeSelf());
        runFor(2 * kFrame);
        EXPECT_FALSE(panel.activeSelf());
        // The 0.5 s slide was cut short and stays where it was while hidden.
        const float stopped = y(panel);
        EXPECT_NE(stopped, c.offscreenY);
        runFor(1.0);
        EXPECT_FLOAT_EQ(y(panel), stopped);
        panel.destroy();
    }
}

TEST_F(ShowHideAnimatorTest, ShowingTwiceDoesNotRestartTheSlide) {
    engine::GameObject& panel = makePanel("Window", {0, 40, 0});
    auto& animator = panel.addComponent<PanelShowManager>();
    animator.Show();
    runFor(0.15);
    const float midway = y(panel);
    // A second Show during the slide must neither jump back off screen nor freeze the panel: the
    // position is unchanged right after the call and further up one frame later.
    animator.Show();
    EXPECT_FLOAT_EQ(y(panel), midway);
    runFor(kFrame);
    EXPECT_GT(y(panel), midway);
    runFor(0.3);
    EXPECT_FLOAT_EQ(y(panel), 40);
}

TEST_F(ShowHideAnimatorTest, ReopeningWithinPointThreeSecondsComesBackFromTheCurrentPosition) {
    engine::GameObject& panel = makePanel("Window", {0, 40, 0});
    auto& animator = panel.addComponent<PanelShowManager>();
    animator.Show();
    runFor(0.3 + kFrame);
    animator.Hide();
    // Shorter than the 0.3 s until deactivation, so the panel is still active and visibly on its
    // way out when it is shown again.
    runFor(0.2);
    const float leaving = y(panel);
    // Makes sure the hide has really moved the panel; otherwise the comparison after Show would
    // prove nothing.
    ASSERT_LT(leaving, 40);
    animator.Show();
    EXPECT_FLOAT_EQ(y(panel), leaving);
    // By now 0.5 s have passed since Hide, well beyond the point where the old deactivation would
    // have struck.
    runFor(0.3 + kFrame);
    // The hide's pending deactivation went with the hide.
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_FLOAT_EQ(y(panel), 40);
}

TEST_F(ShowHideAnimatorTest, SideShowEntersFromItsSideEveryTimeWithTheBackdropShownAtOnce) {
    for (bool fromLeft : {true, false}) {
        SCOPED_TRACE(fromLeft ? "left" : "right");
        engine::GameObject& backdrop = makePanel("Backdrop");
        // Starts transparent, so the alpha of 1 read straight after Show must come from the
        // animator.
        backdrop.getComponent<engine::Panel>()->setAlpha(0);
        engine::GameObject& panel = makePanel("Points", {30, 7, 0});
        auto& animator = panel.addComponent<PanelShowManager_Side>();
        animator.m_isLeftShow = fromLeft;
        animator.m_BlackBGPanel = &backdrop;
        const float side = fromLeft ? -640.f : 640.f;
        // The second round shows that the panel enters from the side again, where the vertical
        // animators jump off screen only once.
        for (int round = 0; round < 2; ++round) {
            animator.Show();
            EXPECT_FLOAT_EQ(panel.localPosition().x, side);
            EXPECT_FLOAT_EQ(y(panel), 7);
            EXPECT_FLOAT_EQ(alphaOf(backdrop), 1);
            runFor(0.3 + kFrame);
            EXPECT_FLOAT_EQ(panel.localPosition().x, 30);
            animator.Hide();
            // Half of the 0.3 s hide, where the backdrop must be partly faded, not switched off at
            // once.
            runFor(0.15);
            EXPECT_GT(alphaOf(backdrop), 0);
            EXPECT_LT(alphaOf(backdrop), 1);
            runFor(0.15 + kFrame);
            EXPECT_FALSE(panel.activeSelf());
            EXPECT_FLOAT_EQ(alphaOf(backdrop), 0);
        }
        // Still the original resting x after two rounds: neither the jump to 640 on either side
        // nor the hide may be recorded as the new resting place.
        EXPECT_FLOAT_EQ(animator.m_fOffsetX, 30);
        panel.destroy();
        backdrop.destroy();
    }
}

TEST_F(ShowHideAnimatorTest, ScalePopsFromOneAndAHalfAndShrinksToPointEightAsItHides) {
    engine::GameObject& backdrop = makePanel("Backdrop");
    engine::GameObject& panel = makePanel("Shop");
    panel.setActive(false);
    auto& animator = panel.addComponent<PanelShowManager_Scale>();
    animator.m_BlackBGPanel = &backdrop;
    animator.Show();
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_FLOAT_EQ(panel.localScale().x, 1.5f);
    runFor(kFrame);
    // Here the backdrop fades in, unlike with the side animator, where it is opaque as soon as
    // Show returns.
    EXPECT_LT(alphaOf(backdrop), 0.5f);
    runFor(0.5);
    EXPECT_FLOAT_EQ(panel.localScale().x, 1);
    EXPECT_FLOAT_EQ(alphaOf(backdrop), 1);

    animator.Hide();
    // Hide itself does not jump: shrinking starts from the scale the panel has, and reaches 0.8 as
    // it is deactivated after 0.2 s.
    EXPECT_FLOAT_EQ(panel.localScale().x, 1);
    runFor(0.2 - 1.5 * kFrame);
    EXPECT_TRUE(panel.activeSelf());
    runFor(2 * kFrame);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_FLOAT_EQ(panel.localScale().x, 0.8f);
    EXPECT_FLOAT_EQ(alphaOf(backdrop), 0);

    // Every show starts over at 1.5.
    animator.Show();
    EXPECT_FLOAT_EQ(panel.localScale().y, 1.5f);
}

// Leaves m_BlackBGPanel unset on both animators. One wait serves both: 0.5 s covers the longer pop
// on show, and 0.3 s the longer side slide on hide.
TEST_F(ShowHideAnimatorTest, AnimatorsWithoutBackdropStillShowAndHide) {
    engine::GameObject& side = makePanel("Side");
    auto& sideAnimator = side.addComponent<PanelShowManager_Side>();
    engine::GameObject& pop = makePanel("Pop");
    auto& popAnimator = pop.addComponent<PanelShowManager_Scale>();
    sideAnimator.Show();
    popAnimator.Show();
    runFor(0.5 + kFrame);
    sideAnimator.Hide();
    popAnimator.Hide();
    runFor(0.3 + kFrame);
    EXPECT_FALSE(side.activeSelf());
    EXPECT_FALSE(pop.activeSelf());
}

TEST_F(ShowHideAnimatorTest, PanelActionManagerFadesOutOverOneSecondThenDeactivates) {
    engine::GameObject& panel = makePanel("Faded");
    // The fader sits on its own object and reaches the panel through m_Panel, so deactivating the
    // panel does not deactivate the component that controls it.
    auto& fader = eng.scene().root().createChild("Control").addComponent<PanelActionManager>();
    fader.m_Panel = &panel;
    panel.setActive(false);
    fader.Show();
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_FLOAT_EQ(alphaOf(panel), 1);
    fader.Hide();
    runFor(0.5);
    EXPECT_NEAR(alphaOf(panel), 0.5f, 0.05f);
    runFor(0.5 + kFrame);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_FLOAT_EQ(alphaOf(panel), 0);

    // A show in the middle of a fade keeps the panel up.
    fader.Show();
    fader.Hide();
    runFor(0.5);
    fader.Show();
    // The interrupted fade had 0.5 s left, so this runs past its end. The panel must stay active
    // and opaque, which means Show has cancelled both the fade and the deactivation after it.
    runFor(1.0);
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_FLOAT_EQ(alphaOf(panel), 1);
}

}  // namespace
