// Easing curves against reference values of the standard Penner formulas, and ease names.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/tween/Easing.h"

namespace {

using engine::Ease;

// Checks the easing functions against a table with one row per curve, each holding the expected
// values at five evenly spaced inputs. The same table drives the tests for clamped input and for
// turning names into curves and back, so a new row is covered by all three tests. A count check
// ties the table's length to the enum.
struct Reference {
    Ease ease;
    float at[5];  // t = 0, 0.25, 0.5, 0.75, 1
};

// Computed in double precision from the textbook formulas, independently of the engine.
const Reference kReferences[] = {
    {Ease::Linear, {0, 0.25, 0.5, 0.75, 1}},
    {Ease::InSine, {0, 0.0761204675, 0.292893219, 0.617316568, 1}},
    {Ease::OutSine, {0, 0.382683432, 0.707106781, 0.923879533, 1}},
    {Ease::InOutSine, {0, 0.146446609, 0.5, 0.853553391, 1}},
    {Ease::InQuad, {0, 0.0625, 0.25, 0.5625, 1}},
    {Ease::OutQuad, {0, 0.4375, 0.75, 0.9375, 1}},
    {Ease::InOutQuad, {0, 0.125, 0.5, 0.875, 1}},
    {Ease::InCubic, {0, 0.015625, 0.125, 0.421875, 1}},
    {Ease::OutCubic, {0, 0.578125, 0.875, 0.984375, 1}},
    {Ease::InOutCubic, {0, 0.0625, 0.5, 0.9375, 1}},
    {Ease::InQuart, {0, 0.00390625, 0.0625, 0.31640625, 1}},
    {Ease::OutQuart, {0, 0.68359375, 0.9375, 0.99609375, 1}},
    {Ease::InOutQuart, {0, 0.03125, 0.5, 0.96875, 1}},
    {Ease::InQuint, {0, 0.0009765625, 0.03125, 0.237304688, 1}},
    {Ease::OutQuint, {0, 0.762695312, 0.96875, 0.999023438, 1}},
    {Ease::InOutQuint, {0, 0.015625, 0.5, 0.984375, 1}},
    {Ease::InExpo, {0, 0.00552427173, 0.03125, 0.176776695, 1}},
    {Ease::OutExpo, {0, 0.823223305, 0.96875, 0.994475728, 1}},
    {Ease::InOutExpo, {0, 0.015625, 0.5, 0.984375, 1}},
    {Ease::InCirc, {0, 0.0317541634, 0.133974596, 0.338562172, 1}},
    {Ease::OutCirc, {0, 0.661437828, 0.866025404, 0.968245837, 1}},
    {Ease::InOutCirc, {0, 0.0669872981, 0.5, 0.933012702, 1}},
    {Ease::InBack, {0, -0.0641365625, -0.0876975, 0.182590312, 1}},
    {Ease::OutBack, {0, 0.817409688, 1.0876975, 1.06413656, 1}},
    {Ease::InOutBack, {0, -0.0996818437, 0.5, 1.09968184, 1}},
    {Ease::InElastic, {0, -0.00552427173, -0.015625, 0.0883883476, 1}},
    {Ease::OutElastic, {0, 0.911611652, 1.015625, 1.00552427, 1}},
    {Ease::InOutElastic, {0, 0.0119694444, 0.5, 0.988030556, 1}},
    {Ease::InBounce, {0, 0.02734375, 0.234375, 0.52734375, 1}},
    {Ease::OutBounce, {0, 0.47265625, 0.765625, 0.97265625, 1}},
    {Ease::InOutBounce, {0, 0.1171875, 0.5, 0.8828125, 1}},
};

TEST(CoreEasing, EveryCurveMatchesItsReferenceValues) {
    // Runs parallel to Reference::at: index i picks both the input and its expected value.
    const float ts[5] = {0, 0.25f, 0.5f, 0.75f, 1};
    for (const Reference& r : kReferences)
        for (int i = 0; i < 5; ++i)
            EXPECT_NEAR(engine::evaluate(r.ease, ts[i]), r.at[i], 2e-6f)
                << engine::easeName(r.ease) << " at " << ts[i];
    // Holds while InOutBounce is the last enumerator and values start at 0: 31 rows against 30 +
    // 1. A curve added to the enum needs a row above, and one placed after InOutBounce also needs
    // this line changed.
    EXPECT_EQ(std::size(kReferences), static_cast<size_t>(Ease::InOutBounce) + 1)
        << "a curve has no reference";
}

TEST(CoreEasing, InputsOutsideTheUnitRangeClampToTheEnds) {
    for (const Reference& r : kReferences) {
        // The ends are compared exactly, also for the back and elastic curves, whose values leave
        // the range 0 to 1 in between.
        EXPECT_EQ(engine::evaluate(r.ease, -0.5f), 0) << engine::easeName(r.ease);
        EXPECT_EQ(engine::evaluate(r.ease, 2), 1) << engine::easeName(r.ease);
        // NaN compares false with everything, so a plain pair of range checks would let it through
        // into the formula. It has to come out as 0.
        EXPECT_EQ(engine::evaluate(r.ease, std::numeric_limits<float>::quiet_NaN()), 0)
            << engine::easeName(r.ease);
    }
}

TEST(CoreEasing, NamesParseInTheirCommonSpellings) {
    struct Case {
        const char* name;
        std::optional<Ease> expected;
    };
    // Case does not matter and the "ease" prefix may be left out, but a curve name must follow it.
    // "easeInOutQuartic" shows that the whole name has to match, not just its beginning.
    const Case cases[] = {
        {"easeInOutQuart", Ease::InOutQuart},
        {"InOutQuart", Ease::InOutQuart},
        {"linear", Ease::Linear},
        {"Linear", Ease::Linear},
        {"EASEOUTBOUNCE", Ease::OutBounce},
        {"easeInBack", Ease::InBack},
        {"", std::nullopt},
        {"ease", std::nullopt},
        {"easeInOutQuartic", std::nullopt},
        {"wobble", std::nullopt},
    };
    for (const Case& k : cases) EXPECT_EQ(engine::easeFromName(k.name), k.expected) << k.name;
    // Round trip: whatever easeName prints for a curve must parse back to that same curve.
    for (const Reference& r : kReferences) EXPECT_EQ(engine::easeFromName(engine::easeName(r.ease)), r.ease);
}

}  // namespace
