// Colour parsing, rectangles and the 2D affine transform.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace {

using engine::Color;

TEST(CoreMath, ColorFromHexAcceptsSixOrEightHexDigitsOnly) {
    struct Case {
        const char* text;
        std::optional<Color> expected;
    };
    // In the eight-digit form alpha comes last: 00000080 is black with alpha 0x80 = 128. Lengths
    // of five and seven, a leading # and a non-hex letter give nullopt rather than a partly read
    // colour.
    const Case cases[] = {
        {"ff8000", Color::rgb255(255, 128, 0)},
        {"FF8000", Color::rgb255(255, 128, 0)},
        {"00000080", Color::rgb255(0, 0, 0, 128)},
        {"#ff8000", std::nullopt},
        {"ff800", std::nullopt},
        {"ff80000", std::nullopt},
        {"gg0000", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& k : cases) EXPECT_EQ(Color::fromHex(k.text), k.expected) << k.text;
}

TEST(CoreMath, RectIntersectionOfDisjointRectsIsEmpty) {
    engine::Rect a{0, 0, 10, 10}, b{5, 5, 10, 10}, far{20, 20, 5, 5};
    // a spans 0 to 10 and b spans 5 to 15 on both axes, so they share 5 to 10, a width of 5.
    EXPECT_EQ(a.intersect(b), (engine::Rect{5, 5, 5, 5}));
    engine::Rect none = a.intersect(far);
    EXPECT_EQ(none.w, 0);
    EXPECT_EQ(none.h, 0);
    EXPECT_TRUE(a.contains({10, 10})) << "edges are inside";
    EXPECT_FALSE(a.contains({10.01f, 5}));
}

TEST(CoreMath, AffineInverseUndoesTheTransformAndSingularGivesIdentity) {
    auto m = engine::Affine2::fromTRS({30, -40, 0}, 33, {2, 0.5f, 1});
    engine::Vec2 p{7, -3};
    engine::Vec2 back = m.inverse().apply(m.apply(p));
    EXPECT_NEAR(back.x, p.x, 1e-4f);
    EXPECT_NEAR(back.y, p.y, 1e-4f);

    // A zero x scale flattens the plane onto a line, so no inverse exists. The identity returned
    // instead hands p back unchanged, hence the exact comparison.
    auto flat = engine::Affine2::fromTRS({1, 2, 0}, 0, {0, 1, 1});
    engine::Vec2 q = flat.inverse().apply(p);
    EXPECT_EQ(q, p);
}

}  // namespace
