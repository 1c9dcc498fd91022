/*
 * Checks the components that hide or destroy their own game object after a set time, on the
 * fixture's manual clock. Each check brackets the deadline: it runs to just before it and expects
 * the object still there, then runs two more frames and expects it gone.
 */
#include <gtest/gtest.h>

#include "UiTestFixture.h"
#include "game/ui/AutoDestory.h"
#include "game/ui/SelfDestruct.h"
#include "game/ui/SelfDisable.h"

namespace {

using TimersTest = UiTest;

TEST_F(TimersTest, SelfDisableSwitchesOffAfterEachActivation) {
    engine::GameObject& toast = eng.scene().root().createChild("Toast");
    toast.addComponent<SelfDisable>().m_DisableTime = 1.f;
    // At 30 frames a second this asks for 28.5 frames, so 29 whole ones run; the next call brings
    // the count to 31, one past the deadline.
    runFor(1.0 - 1.5 * kFrame);
    EXPECT_TRUE(toast.activeSelf());
    runFor(2 * kFrame);
    EXPECT_FALSE(toast.activeSelf());

    // Shown again later, it counts from the new activation, not the old one.
    runFor(3.0);
    toast.setActive(true);
    runFor(1.0 - 1.5 * kFrame);
    EXPECT_TRUE(toast.activeSelf());
    runFor(2 * kFrame);
    EXPECT_FALSE(toast.activeSelf());
}

TEST_F(TimersTest, SelfDisableDefaultIsFourSeconds) {
    engine::GameObject& toast = eng.scene().root().createChild("Toast");
    toast.addComponent<SelfDisable>();
    runFor(4.0 - 1.5 * kFrame);
    EXPECT_TRUE(toast.activeSelf());
    runFor(2 * kFrame);
    EXPECT_FALSE(toast.activeSelf());
}

struct DestroyCase {
    const char* name;
    void (*attach)(engine::GameObject&, float seconds);
    float seconds;        // < 0: the component's default
    double expectedLife;  // < 0: never destroyed
};

TEST_F(TimersTest, DestroyTimersRemoveTheirObjectAfterTheirLifetime) {
    auto selfDestruct = [](engine::GameObject& o, float s) {
        auto& c = o.addComponent<SelfDestruct>();
        // A negative value leaves the component's default, while 0 is assigned, because 0 is a
        // case of its own: the object is kept.
        if (s >= 0) c.selfdestruct_in = s;
    };
    auto autoDestroy = [](engine::GameObject& o, float s) {
        auto& c = o.addComponent<AutoDestory>();
        if (s >= 0) c.m_MaxLifeTime = s;
    };
    const DestroyCase cases[] = {
        {"self destruct default", selfDestruct, -1, 4.0}, {"self destruct 1.5 s", selfDestruct, 1.5f, 1.5},
        {"self destruct 0 keeps", selfDestruct, 0, -1},   {"auto destroy default", autoDestroy, -1, 2.0},
        {"auto destroy 0.5 s", autoDestroy, 0.5f, 0.5},
    };
    for (const DestroyCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject& root = eng.scene().root();
        engine::GameObject& effect = root.createChild("Effect");
        c.attach(effect, c.seconds);
        // An object that should stay is watched for 10 s, well past the longest default of 4 s.
        const double life = c.expectedLife < 0 ? 10.0 : c.expectedLife;
        runFor(kFrame + life - 1.5 * kFrame);  // starts in the first frame
        ASSERT_EQ(root.childCount(), 1u);
        runFor(2 * kFrame);
        EXPECT_EQ(root.childCount(), c.expectedLife < 0 ? 1u : 0u);
        // A kept object is removed by hand and given a frame to go, since the next case expects
        // its effect to be the root's only child.
        if (root.childCount() > 0) root.child(0).destroy();
        runFor(kFrame);
    }
}

}  // namespace
