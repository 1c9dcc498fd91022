// Tweens and delayed calls advanced by the frame loop (frames of 1/30 s on a manual clock).
#include <gtest/gtest.h>

#include <stdexcept>

#include "core_test_support.h"
#include "engine/core/AlphaHolder.h"
#include "engine/core/Log.h"

namespace {

using coretest::Journal;
using engine::Ease;
using engine::LoopType;

// The frame length of ManualEngine as a float, used to work out expected values.
constexpr float kDt = 1.f / 30.f;

class CoreTween : public ::testing::Test {
  protected:
    coretest::ManualEngine m;
    Journal journal;
    engine::TweenManager& tweens() { return m.eng.tweens(); }
};

TEST_F(CoreTween, ValueTweenFollowsItsEaseAtChosenTimes) {
    struct Case {
        Ease ease;
        int frames;
        float expected;  // from 0 to 10 over 1 s
    };
    // The tween lasts 1 s, so elapsed time equals progress: 15 frames give 0.5 and 3 frames give
    // 0.1. InQuad after 3 frames is therefore 10 * 0.1 * 0.1 = 0.1.
    const float half = 15 * kDt, tenth = 3 * kDt;
    const Case cases[] = {
        {Ease::Linear, 3, 10 * tenth},
        {Ease::Linear, 15, 10 * half},
        {Ease::InQuad, 15, 10 * half * half},
        {Ease::InQuad, 3, 10 * tenth * tenth},
        {Ease::OutBounce, 15, 7.65625f},  // 7.5625 * (0.5 - 1.5 / 2.75)^2 + 0.75
        {Ease::OutBounce, 30, 10},
    };
    for (const Case& k : cases) {
        coretest::ManualEngine local;
        // -1 lies outside the tween's range of 0 to 10, so an update that never ran would show up.
        float value = -1;
        local.eng.tweens().value(nullptr, 0, 10, 1).ease(k.ease).onUpdate([&](float v) { value = v; });
        local.frame(k.frames);
        EXPECT_NEAR(value, k.expected, 2e-4f) << engine::easeName(k.ease) << " after " << k.frames;
    }
}

TEST_F(CoreTween, SameFrameCompletionsFollowCreationOrder) {
    tweens().cancel(tweens().value(nullptr, 0, 1, 5).id());   // leaves a spare state to reuse
    // Each duration lies between 2 frames (0.067 s) and 3 frames (0.1 s). The journal must follow
    // creation order and not length: 0.07 is the shortest but is logged second.
    const float durations[] = {0.09f, 0.07f, 0.095f, 0.08f};  // all end in frame 3
    for (int i = 0; i < 4; ++i)
        tweens().value(nullptr, 0, 1, durations[i]).onComplete([this, i] {
            journal.push_back(std::to_string(i));
        });
    m.frame(3);
    EXPECT_EQ(journal, (Journal{"0", "1", "2", "3"}));
    EXPECT_EQ(tweens().activeCount(), 0u);
}

TEST_F(CoreTween, OnCompleteMayStartOneTweenAndCancelAnother) {
    std::vector<std::pair<uint64_t, float>> second;
    engine::TweenId doomed = 0;
    tweens().value(nullptr, 0, 1, 0.09f).onComplete([&] {
        // This tween was created first, so in frame 3 it completes before the doomed one has its
        // turn. The cancel must therefore suppress the doomed tween's third update as well as its
        // completion. The id is captured by reference because it is assigned only further down.
        tweens().cancel(doomed);
        tweens().value(nullptr, 0, 1, 0.09f).onUpdate([&](float v) {
            second.emplace_back(m.eng.time().frameCount, v);
        });
    });
    doomed = tweens()
                 .value(nullptr, 0, 1, 0.09f)
                 .onUpdate([&](float) {
                     journal.push_back("doomed update " + std::to_string(m.eng.time().frameCount));
                 })
                 .onComplete([&] { journal.push_back("doomed complete"); })
                 .id();
    m.frame(3);
    EXPECT_TRUE(second.empty()) << "a tween made during the pass starts next frame";
    EXPECT_EQ(journal, (Journal{"doomed update 1", "doomed update 2"}));
    m.frame(3);
    ASSERT_EQ(second.size(), 3u);
    // Made during frame 3, the tween first advances in frame 4, to 0.033 / 0.09 = 0.37. It reaches
    // 1 in frame 6, which makes three updates.
    EXPECT_EQ(second.front().first, 4u);
    EXPECT_NEAR(second.front().second, kDt / 0.09f, 1e-4f);
    EXPECT_FLOAT_EQ(second.back().second, 1);
}

TEST_F(CoreTween, CancelAllDropsOnlyThatObjectsTweens) {
    auto& a = m.root().createChild("a");
    auto& b = m.root().createChild("b");
    tweens().moveLocalX(a, 100, 1);
    tweens().scale(a, {2, 2, 1}, 1);
    tweens().moveLocalX(b, 100, 1);
    m.frame();
    tweens().cancelAll(a);
    EXPECT_FALSE(tweens().isTweening(a));
    EXPECT_TRUE(tweens().isTweening(b));
    // Both objects have moved equally far after one frame, so b can exceed ax only if its tween
    // kept running, while a must stay exactly where it was.
    float ax = a.localPosition().x;
    m.frame(3);
    EXPECT_EQ(a.localPosition().x, ax);
    EXPECT_GT(b.localPosition().x, ax);
}

TEST_F(CoreTween, InactiveTargetHoldsProgressAndResumes) {
    auto& obj = m.root().createChild("obj");
    tweens().moveLocalX(obj, 90, 0.3f);
    m.frame(3);
    EXPECT_NEAR(obj.localPosition().x, 30, 1e-3f);
    obj.setActive(false);
    // These five frames must not count as progress. The tween needs 9 active frames for its 0.3 s:
    // 3 before the pause bring it to 30, 3 after it to 60, and the last 3 to 90. Counting the
    // pause would make it jump ahead on resuming.
    m.frame(5);
    EXPECT_NEAR(obj.localPosition().x, 30, 1e-3f);
    obj.setActive(true);
    m.frame(3);
    EXPECT_NEAR(obj.localPosition().x, 60, 1e-3f);
    m.frame(3);
    EXPECT_FLOAT_EQ(obj.localPosition().x, 90);
    EXPECT_FALSE(tweens().isTweening(obj));
}

TEST_F(CoreTween, InactivityPausesOnlyTargetedTweensUnlessTheyRunWhileInactive) {
    auto& hidden = m.root().createChild("hidden");
    hidden.setActive(false);
    tweens().delayedCall(0.05f, [&] { journal.push_back("untargeted"); });
    // With a target, the delay itself stands still while that object is inactive. None of the
    // first three frames counts, so after activation the call still needs two frames (0.067 s) to
    // pass 0.05 s.
    tweens().delayedCall(
        0.05f, [&] { journal.push_back("targeted"); }, &hidden);
    tweens()
        .delayedCall(
            0.05f, [&] { journal.push_back("forced"); }, &hidden)
        .runWhileInactive();
    tweens().moveLocalY(hidden, 10, 0.05f).runWhileInactive();
    m.frame(3);
    EXPECT_EQ(journal, (Journal{"untargeted", "forced"}));
    EXPECT_FLOAT_EQ(hidden.localPosition().y, 10);
    hidden.setActive(true);
    m.frame(2);
    EXPECT_EQ(journal.back(), "targeted");
}

TEST_F(CoreTween, LoopsRunTheirCyclesThenComplete) {
    struct Case {
        LoopType type;
        int count;
        int framesToComplete;
        float endValue;
    };
    // A cycle of 0.09 s takes 3 frames, so three cycles end in frame 9 and two in frame 6. An even
    // number of PingPong cycles finishes back at the start value 0, an odd number at 1.
    for (Case k : {Case{LoopType::Restart, 3, 9, 1}, Case{LoopType::PingPong, 2, 6, 0},
                   Case{LoopType::PingPong, 3, 9, 1}}) {
        coretest::ManualEngine local;
        std::vector<float> values;
        int completedAt = 0;
        local.eng.tweens()
            .value(nullptr, 0, 1, 0.09f)
            .loop(k.type, k.count)
            .onUpdate([&](float v) { values.push_back(v); })
            .onComplete([&] { completedAt = static_cast<int>(local.eng.time().frameCount); });
        // Running past the longest case shows that updates stop at completion: there is exactly
        // one value for each frame up to it.
        local.frame(12);
        EXPECT_EQ(completedAt, k.framesToComplete);
        ASSERT_EQ(values.size(), static_cast<size_t>(k.framesToComplete));
        EXPECT_FLOAT_EQ(values.back(), k.endValue);
        EXPECT_FLOAT_EQ(values[2], 1);  // each cycle ends on its end value
        // The fourth value belongs to the second cycle. PingPong turns back from 1, whereas
        // Restart begins again near 0 and so is still below one half.
        if (k.type == LoopType::PingPong) {
            EXPECT_LT(values[3], values[2]);
        } else {
            EXPECT_LT(values[3], 0.5f);
        }
    }
}

TEST_F(CoreTween, EndlessRotateByLoopKeepsTurning) {
    auto& obj = m.root().createChild("spinner");
    // Each restarted cycle of rotateBy adds its 90 degrees to the angle already reached instead of
    // returning to the first one. Two cycles of 3 frames end at 180.
    tweens().rotateBy(obj, 90, 0.09f).loop(LoopType::Restart, 2);
    m.frame(6);
    EXPECT_FLOAT_EQ(obj.localRotation(), 180);
}

TEST_F(CoreTween, ZeroDurationCompletesAtFirstAdvanceWithTheEndValue) {
    std::vector<float> values;
    tweens().value(nullptr, 3, 7, 0).onUpdate([&](float v) { values.push_back(v); }).onComplete([&] {
        journal.push_back("done");
    });
    auto& obj = m.root().createChild("obj");
    tweens().moveLocal(obj, {4, 5, 6}, -1);  // a negative duration counts as zero
    m.frame();
    // There is a single update and it carries the end value; the start value 3 is never reported.
    EXPECT_EQ(values, (std::vector<float>{7}));
    EXPECT_EQ(journal, (Journal{"done"}));
    EXPECT_EQ(obj.localPosition(), (engine::Vec3{4, 5, 6}));
}

TEST_F(CoreTween, DelayedObjectTweenStartsFromTheValueAtTheEndOfItsDelay) {
    auto& obj = m.root().createChild("obj");
    tweens().moveLocalX(obj, 20, 0.09f).delay(0.05f);
    m.frame();
    // One frame (0.033 s) is still inside the 0.05 s delay, so the object moves before the tween
    // takes its start value.
    obj.setLocalPosition({10, 0, 0});
    // Delay and duration together are 0.14 s, which frame 5 (0.167 s) passes, so the tween is over
    // after these six frames.
    m.frame(5);
    EXPECT_FLOAT_EQ(obj.localPosition().x, 20);
    EXPECT_FALSE(tweens().isTweening(obj));
}

// The tween manager knows nothing of this class; it has to reach the alpha through the AlphaHolder
// interface of a component on the target. The starting alpha of 0.2 differs from 0, so a tween
// that ignored the current value would be noticed.
class Fader : public engine::Component, public engine::AlphaHolder {
  public:
    float alpha() const override { return alpha_; }
    void setAlpha(float a) override { alpha_ = a; }
    float alpha_ = 0.2f;
};

TEST_F(CoreTween, AlphaTweenDrivesTheAlphaHolderFromItsCurrentValue) {
    auto& obj = m.root().createChild("obj");
    auto& fader = obj.addComponent<Fader>();
    tweens().alpha(obj, 1, 0.3f);
    m.frame(3);
    // After 0.1 s of 0.3 s a third of the way from 0.2 to 1 is done: 0.2 + 0.8 / 3 = 0.467.
    EXPECT_NEAR(fader.alpha(), 0.2f + 0.8f / 3, 1e-4f);
    m.frame(6);
    EXPECT_FLOAT_EQ(fader.alpha(), 1);
}

// A tween made, later in the same frame, for an object already destroyed must never touch it after
// the free (ASan checks).
TEST_F(CoreTween, TweenForAnAlreadyDestroyedTargetNeverRuns) {
    int updates = 0;
    auto& obj = m.root().createChild("obj");
    obj.destroy();
    // Even for a destroyed target the call returns something that onUpdate can be chained to, so
    // callers need no check of their own.
    tweens().moveLocalX(obj, 50, 0.2f).onUpdate([&](float) { ++updates; });
    tweens().delayedCall(
        0.05f, [&] { ++updates; }, &obj);
    // Asked before any frame runs, because obj is freed at the end of one and the reference must
    // not be used after that.
    EXPECT_FALSE(tweens().isTweening(obj));
    m.frame(10);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(tweens().activeCount(), 0u);
}

TEST_F(CoreTween, ThrowingCallbackEndsItsTweenOnly) {
    int errors = engine::Log::errorCount();
    int updates = 0;
    tweens().value(nullptr, 0, 1, 1).onUpdate([](float) { throw std::runtime_error("setter failed"); });
    tweens().delayedCall(0, [] { throw std::runtime_error("call failed"); });
    tweens().value(nullptr, 0, 1, 0.09f).onUpdate([&](float) { ++updates; }).onComplete([&] {
        journal.push_back("done");
    });
    m.frame(4);
    // Each throwing tween is logged once because it is dropped at its first throw. The 1 s tween
    // would otherwise add an error in each of the 4 frames.
    EXPECT_EQ(engine::Log::errorCount(), errors + 2);
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(journal, (Journal{"done"}));
    EXPECT_EQ(tweens().activeCount(), 0u);
}

// ASan checks that nothing reads the destroyed object after it is freed.
TEST_F(CoreTween, DestroyedTargetDropsItsTweens) {
    auto& victim = m.root().createChild("victim");
    auto& inner = victim.createChild("inner");
    tweens().moveLocalX(victim, 10, 0.09f).onComplete([&] { journal.push_back("victim done"); });
    // The call comes due in frame 2, while the 0.09 s move of the victim would complete in frame
    // 3, so "victim done" must never be logged. The victim is destroyed from inside the tween
    // pass, while tweens on it and on its child are still active.
    tweens().delayedCall(0.05f, [&] { victim.destroy(); });
    tweens().scale(inner, {3, 3, 1}, 0.5f).onUpdate([&](float) { journal.push_back("inner"); });
    m.frame(2);
    // The child's updates up to here are legitimate and are discarded. Anything logged afterwards
    // would mean that destroying the parent had left the child's tween running.
    journal.clear();
    m.frame(5);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(tweens().activeCount(), 0u);
}

}  // namespace
