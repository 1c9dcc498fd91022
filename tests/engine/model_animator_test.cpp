// The animator: sampling keyframe curves, start times, speeds, the end of non-looping states and
// unknown state names.
#include <gtest/gtest.h>

#include "engine/model/Animator.h"
#include "model_test_support.h"

namespace {

using engine::Animator;
using engine::Channel;
using modeltest::kFixture;
using modeltest::parseOrFail;

// One row of the sampling table. The time is in seconds, while play() takes a fraction of the
// state's duration, so the loop over the rows converts it.
struct PoseAt {
    const char* state;
    float time;
    const char* part;
    Channel channel;
    float expected;
    const char* why;
};

class ModelAnimatorTest : public ::testing::Test {
  protected:
    // Must stay declared before the animator: members are initialised in declaration order, and
    // the animator's initialiser reads this pointer.
    std::shared_ptr<const engine::ModelDefinition> model = parseOrFail(kFixture);
    Animator animator{model};

    // Samples the whole pose and picks one channel out of it. findPart gives an index into the
    // pose list; a negative one would turn into a huge size_t, so at() throws instead of reading
    // outside the vector.
    float value(const char* part, Channel channel) {
        std::vector<engine::PartPose> poses;
        animator.samplePoses(poses);
        return poses.at(static_cast<size_t>(model->findPart(part)))[channel];
    }
};

TEST_F(ModelAnimatorTest, SamplesKeyframeCurves) {
    const PoseAt cases[] = {
        {"idle", 0.0f, "body", Channel::Y, 40, "at the first key"},
        {"idle", 0.25f, "body", Channel::Y, 43, "halfway up"},
        {"idle", 0.5f, "body", Channel::Y, 46, "on a key"},
        {"idle", 0.75f, "body", Channel::Y, 43, "halfway down"},
        {"idle", 0.3f, "body", Channel::X, 0, "channel no key names keeps the base"},
        {"idle", 0.3f, "arm", Channel::Rot, 15, "part without a track keeps its base"},
        {"attack1", 0.1f, "arm", Channel::Rot, 20, "a key without rot does not pin rot"},
        {"attack1", 0.1f, "arm", Channel::X, 30, "before its only key a curve holds it"},
        {"attack1", 0.3f, "arm", Channel::Y, 5, "untouched channel of a tracked part"},
        {"die", 0.0f, "body", Channel::Alpha, 1, "before the first key"},
        {"die", 0.3f, "body", Channel::Alpha, 0.75f, "easeInQuad at half the segment"},
        {"die", 0.5f, "body", Channel::Alpha, 0, "at the last key"},
        {"die", 0.24f, "arm", Channel::ScaleX, 1.96f, "approaching a step"},
        {"die", 0.3f, "arm", Channel::ScaleX, 3, "after two keys at one time: the later one"},
    };
    for (const auto& c : cases) {
        // Dividing by the duration gives the normalised start: 0.3 s into the 0.5 s "die" is 0.6.
        // Nothing is advanced, so the sample shows exactly that moment. Rows for "attack1" have to
        // stay below 0.4 s, because starting at its end moves straight on to idle; "die" has no
        // next state and can be sampled at its end.
        animator.play(c.state, c.time / model->findState(c.state)->duration);
        EXPECT_NEAR(value(c.part, c.channel), c.expected, 1e-4f) << c.why;
    }
}

TEST_F(ModelAnimatorTest, PlayStartsAtTheNormalisedTime) {
    // Half of the 0.4 s state is 0.2 s, and rot runs from 0 to 80 over the whole state, hence 40
    // below.
    animator.play("attack1", 0.5f);
    EXPECT_EQ(animator.currentState(), "attack1");
    EXPECT_FLOAT_EQ(animator.stateTime(), 0.2f);
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.5f);
    EXPECT_NEAR(value("arm", Channel::Rot), 40, 1e-4f);

    animator.play("attack1", 7.f);  // clamped to the end: a non-looping state ends at once
    EXPECT_EQ(animator.currentState(), "idle");
    animator.play("idle", -3.f);
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0);
}

TEST_F(ModelAnimatorTest, SpeedParameterAndOverallSpeedScaleTheAdvance) {
    // The expected time is 0.1 s * param * speed, with an unset parameter counting as 1: 0.1 * 2 *
    // 0.5 = 0.1. Zero freezes the state, and a negative speed leaves it at 0 rather than running
    // it backwards.
    struct Case {
        float param;  // < 0: never set
        float speed;
        float expectedTime;
    } cases[] = {{-1, 1, 0.1f}, {2, 1, 0.2f}, {2, 0.5f, 0.1f}, {0, 1, 0}, {1, -4, 0}};
    for (const auto& c : cases) {
        // Parameters stay set on an animator, so each row gets a new one; otherwise a value from
        // an earlier row could leak into a row that sets none.
        Animator a{model};
        if (c.param >= 0) a.setFloat("attack1speed", c.param);
        a.setSpeed(c.speed);
        a.play("attack1");
        a.advance(0.1f);
        EXPECT_NEAR(a.stateTime(), c.expectedTime, 1e-5f) << "param " << c.param << " speed " << c.speed;
    }
    // The parameter only scales states that name it.
    animator.setFloat("attack1speed", 3);
    animator.play("idle");
    animator.advance(0.1f);
    EXPECT_NEAR(animator.stateTime(), 0.1f, 1e-5f);
}

TEST_F(ModelAnimatorTest, LoopingStateWraps) {
    animator.play("idle");
    // Idle lasts 1 s, so 1.25 s is one full round plus a quarter.
    animator.advance(1.25f);
    EXPECT_EQ(animator.currentState(), "idle");
    EXPECT_TRUE(animator.isPlaying());
    EXPECT_NEAR(animator.normalizedTime(), 0.25f, 1e-4f);
}

TEST_F(ModelAnimatorTest, NonLoopingStateMovesToNextOrHoldsItsLastFrame) {
    std::vector<std::string> ended;
    animator.setStateEndListener([&](const std::string& s) { ended.push_back(s); });

    animator.play("attack1");
    animator.advance(0.3f);
    EXPECT_EQ(animator.currentState(), "attack1");
    // The total of 0.5 s passes the 0.4 s end. The 0.1 s left over is not carried into idle, which
    // starts at 0.
    animator.advance(0.2f);
    EXPECT_EQ(animator.currentState(), "idle");
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0);
    EXPECT_TRUE(animator.isPlaying());

    animator.play("die");
    animator.advance(2.f);
    EXPECT_EQ(animator.currentState(), "die");
    EXPECT_FALSE(animator.isPlaying());
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 1);
    EXPECT_FLOAT_EQ(value("body", Channel::Alpha), 0);
    animator.advance(1.f);  // held: nothing more happens
    // One call for each state that ended: the looping idle adds none, and advancing the held "die"
    // does not report it again.
    EXPECT_EQ(ended, (std::vector<std::string>{"attack1", "die"}));
}

TEST_F(ModelAnimatorTest, StateEndListenerMayChooseTheNextState) {
    // The listener runs inside advance(), and a play() made there wins over the state's own
    // "next", which is idle for "attack1".
    animator.setStateEndListener([&](const std::string& s) {
        if (s == "attack1") animator.play("die");
    });
    animator.play("attack1");
    animator.advance(0.5f);
    EXPECT_EQ(animator.currentState(), "die");
}

TEST_F(ModelAnimatorTest, UnknownStateIsLoggedOnceAndKeepsTheCurrentState) {
    modeltest::LogCapture log;
    animator.play("attack1", 0.5f);
    EXPECT_FALSE(animator.play("dance"));
    EXPECT_FALSE(animator.play("dance"));
    EXPECT_EQ(animator.currentState(), "attack1");
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.5f);
    EXPECT_EQ(log.warnings.size(), 1u);

    // A standard state the model lacks plays idle instead.
    EXPECT_TRUE(animator.play("skill3"));
    EXPECT_EQ(animator.currentState(), "idle");
}

TEST(ModelAnimator, ModelWithoutIdleOrStatesStaysStill) {
    auto model = parseOrFail(R"({"parts": [{"name": "p", "y": 7}]})", "test/still");
    modeltest::LogCapture log;
    Animator animator{model};
    EXPECT_EQ(animator.currentState(), "");
    // "attack" is a standard name too, but with no idle to fall back on the call fails.
    EXPECT_FALSE(animator.play("attack"));
    animator.advance(1);
    EXPECT_FALSE(animator.isPlaying());
    std::vector<engine::PartPose> poses;
    // Without a state the pose is each part's base values, so a model with no animation can still
    // be drawn.
    animator.samplePoses(poses);
    ASSERT_EQ(poses.size(), 1u);
    EXPECT_FLOAT_EQ(poses[0][Channel::Y], 7);
}

}  // namespace
