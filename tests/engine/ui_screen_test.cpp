// Window shapes: what the screen shows in canvas units, edge anchors and covering backgrounds.
#include <gtest/gtest.h>

#include "engine/ui/ScreenAnchor.h"
#include "engine/ui/ScreenCover.h"
#include "engine/ui/Sprite.h"
#include "ui_support.h"

using namespace engine;

namespace {

// Checks how window sizes turn into canvas rectangles and how placed objects respond to them. The
// parameterised cases drive a bare Screen, while the layout tests resize the engine's screen and
// step a frame before reading positions or sizes. Expected values follow from a 640 x 1136 canvas
// centred on 0,0 with y pointing up.
struct ShapeCase {
    const char* name;
    int width, height;
    Rect visible, safe;
};

class ScreenShapeTest : public ::testing::TestWithParam<ShapeCase> {};

// Half a unit of slack covers expected values written to one decimal, such as 1137.8 for 1137.78.
void expectRect(const Rect& actual, const Rect& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 0.5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.5f) << what;
    EXPECT_NEAR(actual.w, expected.w, 0.5f) << what;
    EXPECT_NEAR(actual.h, expected.h, 0.5f) << what;
}

TEST_P(ScreenShapeTest, ShowsTheCanvasAndMore) {
    const ShapeCase& c = GetParam();
    Screen screen;
    screen.setSize(c.width, c.height);
    expectRect(screen.visibleRect(), c.visible, "visible");
    expectRect(screen.safeRect(), c.safe, "safe");
    // The visible rectangle is exactly the output: its corners map to the output's corners.
    Vec2 topLeft = screen.canvasToScreen({c.visible.x, c.visible.y + c.visible.h});
    EXPECT_NEAR(topLeft.x, 0, 0.5f);
    EXPECT_NEAR(topLeft.y, 0, 0.5f);
}

// The smaller of width / 640 and height / 1136 sets the scale, and the other side shows more. 720
// x 1560 gives 1.125, so 1560 / 1.125 = 1386.7 units are visible in height. The safe rectangle
// takes the extra height but stays 640 wide.
INSTANTIATE_TEST_SUITE_P(
    Ui, ScreenShapeTest,
    ::testing::Values(
        ShapeCase{"phone9x16", 450, 800, {-320, -568.9f, 640, 1137.8f}, {-320, -568.9f, 640, 1137.8f}},
        ShapeCase{"tall9x19_5", 720, 1560, {-320, -693.3f, 640, 1386.7f}, {-320, -693.3f, 640, 1386.7f}},
        ShapeCase{"tall9x21", 900, 2100, {-320, -746.7f, 640, 1493.3f}, {-320, -746.7f, 640, 1493.3f}},
        ShapeCase{"desktop16x9", 1280, 720, {-1009.8f, -568, 2019.6f, 1136}, {-320, -568, 640, 1136}}),
    [](const auto& info) { return std::string(info.param.name); });

class ScreenLayout : public uitest::UiFixture {
  protected:
    void resize(int w, int h) { eng.screen().setSize(w, h); }
};

TEST_F(ScreenLayout, AnchorsFollowTheirEdgeAsTheWindowChanges) {
    auto& top = rootObject->createChild("Top");
    top.setLocalPosition({100, 545, 0});
    auto& topAnchor = top.addComponent<ScreenAnchor>();
    topAnchor.setEdge(ScreenAnchor::Edge::Top);
    auto& bottom = rootObject->createChild("Bottom");
    bottom.setLocalPosition({0, -514, 0});
    bottom.addComponent<ScreenAnchor>().setEdge(ScreenAnchor::Edge::Bottom);

    resize(720, 1560);
    eng.step();
    // The visible top is 1386.7 / 2 = 693.3, which is 125.3 beyond the canvas edge at 568; both
    // objects move outwards by that much.
    EXPECT_NEAR(top.localPosition().y, 545 + 125.3f, 0.5f);
    EXPECT_NEAR(bottom.localPosition().y, -514 - 125.3f, 0.5f);
    EXPECT_FLOAT_EQ(top.localPosition().x, 100);

    // A desktop window: the height is the canvas's again, and so are the places.
    resize(1280, 720);
    eng.step();
    EXPECT_NEAR(top.localPosition().y, 545, 0.01f);
    EXPECT_NEAR(bottom.localPosition().y, -514, 0.01f);
}

TEST_F(ScreenLayout, CoverGrowsTheBackgroundToEveryEdgeAndNeverShrinksIt) {
    auto& bg = rootObject->createChild("BG");
    auto& sprite = bg.addComponent<Sprite>();
    sprite.setSize({720, 1280});
    bg.addComponent<ScreenCover>().attach();

    resize(450, 800);
    eng.step();
    EXPECT_FLOAT_EQ(sprite.size().x, 720);
    EXPECT_FLOAT_EQ(sprite.size().y, 1280);

    resize(1280, 720);
    eng.step();
    EXPECT_NEAR(sprite.size().x, 2019.6f, 0.5f);
    // The height grows by the same factor as the width, 2019.6 / 720, so the picture keeps its
    // proportions.
    EXPECT_NEAR(sprite.size().y, 1280 * 2019.6f / 720, 1.f);

    // Off centre (a battle field placed low): it must still reach the far edge.
    bg.setLocalPosition({0, -200, 0});
    resize(720, 1560);
    eng.step();
    // The upper edge lies at half the height minus 200, so reaching 693.3 takes a height of at
    // least 1786.6.
    EXPECT_GE(sprite.size().y / 2 - 200, 693.3f - 0.5f);
}

// A band behind the lower screen reaches both sides of a wide window without growing taller.
TEST_F(ScreenLayout, WidthCoverWidensABandToTheSidesOnly) {
    auto& band = rootObject->createChild("Band");
    band.setLocalPosition({0, -258, 0});
    auto& sprite = band.addComponent<Sprite>();
    sprite.setSize({640, 620});
    band.addComponent<ScreenCover>().attach(ScreenCover::Fill::Width);

    resize(1280, 720);
    eng.step();
    EXPECT_NEAR(sprite.size().x, 2019.6f, 0.5f);
    EXPECT_FLOAT_EQ(sprite.size().y, 620);

    resize(450, 800);
    eng.step();
    // The width returns to the designed 640, so it must not be worked out from the widened one.
    EXPECT_FLOAT_EQ(sprite.size().x, 640);
    EXPECT_FLOAT_EQ(sprite.size().y, 620);
}

}  // namespace
