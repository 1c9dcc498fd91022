// Reading model text: structure errors reject the file, smaller faults are skipped with a warning.
#include <gtest/gtest.h>

#include "engine/model/ModelLoader.h"
#include "model_test_support.h"

namespace {

using engine::ModelLoader;
using modeltest::parseOrFail;

TEST(ModelLoader, RejectsTextWithoutTheRequiredStructure) {
    // Each text fails at another point: nothing at all, cut off, an array at the top, no parts,
    // parts of the wrong type, an empty list, and a list in which no entry has a name.
    const char* cases[] = {
        "",
        "{\"parts\": [",
        "[1, 2]",
        "{\"states\": {}}",
        "{\"parts\": 3}",
        "{\"parts\": []}",
        "{\"parts\": [{\"sprite\": \"nameless\"}, 7]}",
    };
    modeltest::LogCapture log;
    for (const char* text : cases) {
        // Declared inside the loop so that a message left by an earlier text cannot satisfy the
        // check for this one.
        std::string error;
        EXPECT_EQ(ModelLoader::parse(text, "test/bad", error), nullptr) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(ModelLoader, ReadsPartsWithDefaultsAndParentsFirst) {
    auto model = parseOrFail(modeltest::kFixture);
    ASSERT_EQ(model->parts.size(), 2u);
    EXPECT_EQ(model->parts[0].name, "body");  // listed after its child in the file
    EXPECT_EQ(model->parts[0].parent, -1);
    // A parent is an index into the parts, and -1 marks a root. With parents placed first, one
    // forward pass can build the tree, since a child's parent already exists when the child is
    // reached.
    EXPECT_EQ(model->parts[1].parent, 0);
    const auto& arm = model->parts[1];
    EXPECT_EQ(arm.sprite, "a");
    EXPECT_EQ(arm.depth, 3);
    // The fixture gives the arm no width, pivot or scale, so 100, 0.5 and 1 are the loader's
    // defaults, while depth and rot come from the text.
    EXPECT_FLOAT_EQ(arm.size.x, 100);
    EXPECT_FLOAT_EQ(arm.pivot.y, 0.5f);
    EXPECT_FLOAT_EQ(arm.base[engine::Channel::Rot], 15);
    EXPECT_FLOAT_EQ(arm.base[engine::Channel::ScaleY], 1);
    EXPECT_EQ(model->defaultState, "idle");
    const auto* attack = model->findState("attack1");
    ASSERT_TRUE(attack);
    EXPECT_FALSE(attack->loop);
    EXPECT_EQ(attack->next, "idle");
    EXPECT_EQ(attack->speedParam, "attack1speed");
}

TEST(ModelLoader, SkipsSmallFaultsWithAWarning) {
    // Every text holds one fault that must cost only a warning: a model still comes back, with at
    // least one part in it.
    struct Case {
        const char* text;
        const char* why;
    } cases[] = {
        {R"({"parts": [{"name": "a", "parent": "ghost"}]})", "unknown parent"},
        {R"({"parts": [{"name": "a", "parent": "b"}, {"name": "b", "parent": "a"}]})", "parent cycle"},
        {R"({"parts": [{"name": "a"}, {"name": "a"}]})", "duplicate part"},
        {R"({"parts": [{"name": "a", "x": "left"}]})", "value of the wrong type"},
        {R"({"parts": [{"name": "a", "color": "purple"}]})", "bad colour"},
        {R"({"parts": [{"name": "a"}], "states": {"s": {"tracks": {"ghost": []}}}})",
         "track for unknown part"},
        {R"({"parts": [{"name": "a"}], "states": {"s": {"tracks": {"a": [{"x": 1}]}}}})",
         "keyframe without t"},
        {R"({"parts": [{"name": "a"}], "states": {"s": {"tracks": {"a": [{"t": 0, "ease": "wobbly"}]}}}})",
         "unknown ease"},
        {R"({"parts": [{"name": "a"}], "states": {"s": {"duration": -2}}})", "negative duration"},
        {R"({"parts": [{"name": "a"}], "states": {"s": {}}, "default": "nope"})", "unknown default"},
    };
    for (const auto& c : cases) {
        // A new capture for each row keeps warnings of earlier rows out of the count.
        modeltest::LogCapture log;
        std::string error;
        auto model = ModelLoader::parse(c.text, "test/faults", error);
        ASSERT_TRUE(model) << c.why << ": " << error;
        EXPECT_FALSE(model->parts.empty()) << c.why;
        EXPECT_GE(log.warnings.size(), 1u) << c.why;
        EXPECT_TRUE(log.errors.empty()) << c.why;
        // The cast keeps the comparison signed. Against an unsigned size, the -1 of a root would
        // become a huge number and fail.
        for (const auto& p : model->parts)
            EXPECT_LT(p.parent, static_cast<int>(model->parts.size())) << c.why;
    }
}

TEST(ModelLoader, ClampsAbsurdNumbers) {
    // Neither number fits its target type, and converting an out-of-range double to int or float
    // is undefined, so the limit has to be applied before the conversion. Depth stops at 1000000
    // and x at -1000000.
    auto model = parseOrFail(R"({"parts": [{"name": "a", "depth": 1e300, "x": -1e300}]})");
    EXPECT_EQ(model->parts[0].depth, 1000000);
    EXPECT_FLOAT_EQ(model->parts[0].base[engine::Channel::X], -1e6f);
}

TEST(ModelLoader, DefaultFallsBackToIdleThenTheFirstState) {
    // Neither text names a default. Idle is preferred when the model has it; a model with only
    // "run" starts in that.
    EXPECT_EQ(parseOrFail(R"({"parts": [{"name": "a"}], "states": {"run": {}, "idle": {}}})")->defaultState,
              "idle");
    EXPECT_EQ(parseOrFail(R"({"parts": [{"name": "a"}], "states": {"run": {}}})")->defaultState, "run");
}

}  // namespace
