// Draw-list building: order, alpha, clipping, sprite shapes, scroll views.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "ui_support.h"

using namespace engine;

namespace {

class UiDraw : public uitest::UiFixture {
  protected:
    // A solid rect whose width identifies it in the draw list.
    SolidRect& rect(const std::string& name, float width, int depth, GameObject* parent = nullptr,
                    Vec3 position = {}) {
        // Each test gives its rects different widths, since the draw list carries no names to tell
        // them apart.
        auto& r = child(name, position, parent).addComponent<SolidRect>();
        r.setSize({width, 10});
        r.setDepth(depth);
        return r;
    }
    // Reads one width per batch as the distance between its first two vertices, which are the left
    // and right ends of the bottom edge. This holds for unrotated quads only.
    std::vector<float> drawnWidths() {
        std::vector<float> widths;
        const auto& v = eng.drawList().vertices();
        for (const DrawBatch& b : eng.drawList().batches())
            widths.push_back(v[b.firstVertex + 1].position.x - v[b.firstVertex].position.x);
        return widths;
    }
    const Vertex& firstVertex(size_t batch) {
        // at() throws if the batch does not exist, so a missing widget fails the test cleanly.
        // Read the reference before the next step rebuilds the list.
        return eng.drawList().vertices()[eng.drawList().batches().at(batch).firstVertex];
    }
};

TEST_F(UiDraw, SortsByPanelDepthThenWidgetDepthThenTreeOrder) {
    auto& front = child("Front");
    front.addComponent<Panel>().setDepth(2);
    auto& back = child("Back");
    back.addComponent<Panel>().setDepth(1);
    rect("F1", 10, 0, &front);
    rect("B9", 20, 9, &back);
    rect("B0a", 30, 0, &back);
    rect("B0b", 40, 0, &back);  // same depths as B0a: tree order keeps it after
    rect("Loose", 50, 100);     // no panel: depth 0 panel, drawn first
    eng.step();
    // The panel's depth outranks the widget's: Loose has depth 100 but is drawn first, and F1 was
    // created first but comes last. Inside Back, depth 0 (30, 40) precedes depth 9 (20).
    EXPECT_EQ(drawnWidths(), (std::vector<float>{50, 30, 40, 20, 10}));
}

TEST_F(UiDraw, AlphaMultipliesDownTheTreeAndInvisibleIsSkipped) {
    auto& window = child("Window");
    auto& panel = window.addComponent<Panel>();
    panel.setAlpha(0.5f);
    auto& frame = window.addComponent<SolidRect>();
    frame.setSize({100, 100});
    frame.setAlpha(0.5f);
    auto& icon = rect("Icon", 10, 1, &window);
    icon.setColor({1, 0, 0, 0.8f});
    eng.step();
    ASSERT_EQ(eng.drawList().batches().size(), 2u);
    // Panel 0.5 times frame 0.5 gives 0.25. The icon is a child of the same object and multiplies
    // that by its own 0.8, which gives 0.2.
    EXPECT_FLOAT_EQ(firstVertex(0).color.a, 0.25f);
    EXPECT_FLOAT_EQ(firstVertex(1).color.a, 0.2f);
    EXPECT_FLOAT_EQ(icon.finalAlpha(), 0.2f);
    panel.setAlpha(0);
    eng.step();
    // At alpha 0 the widgets leave the list altogether instead of being drawn transparent.
    EXPECT_TRUE(eng.drawList().batches().empty());
}

TEST_F(UiDraw, NestedClipsIntersectAndTransformsCompose) {
    auto& outer = child("Outer", {100, 0, 0});
    outer.addComponent<Panel>().setClipRect(Rect{-50, -50, 100, 100});
    auto& inner = child("Inner", {30, 0, 0}, &outer);
    // The scale doubles the inner clip as well: its y range of -10..10 becomes -20..20. That fits
    // inside the outer -50..50, so only the x range is cut.
    inner.setLocalScale({2, 2, 1});
    inner.addComponent<Panel>().setClipRect(Rect{-20, -10, 40, 20});
    rect("Row", 10, 0, &inner, {5, 0, 0});
    eng.step();
    ASSERT_EQ(eng.drawList().batches().size(), 1u);
    const DrawBatch& b = eng.drawList().batches()[0];
    ASSERT_TRUE(b.clip.has_value());
    EXPECT_EQ(*b.clip, (Rect{90, -20, 60, 40}));        // inner 90..170 cut by outer 50..150
    EXPECT_FLOAT_EQ(firstVertex(0).position.x, 130.f);  // 100 + 30 + 2 * (5 - 5)
}

TEST_F(UiDraw, ScrollViewOfManyRowsClipsAndStaysInsideItsEnds) {
    auto& view = child("List", {0, 100, 0});
    view.addComponent<Panel>().setClipRect(Rect{-150, -195, 300, 390});
    auto& scroll = view.addComponent<ScrollView>();
    for (int i = 0; i < 100; ++i) rect("Row" + std::to_string(i), 300, 0, &view, {0, 195.f - 50.f * i, 0});
    // Rows are 10 high every 50: the content spans 200 (top) to -4760 (bottom) in the view's space.
    scroll.resetPosition();
    eng.step();
    size_t visible = eng.drawList().batches().size();
    // After the reset the row centres lie at 190, 140 and so on down to -160 in the view's space.
    // The ninth, at -210, is below the window's lower edge of -195.
    EXPECT_EQ(visible, 8u) << "rows outside the window are not drawn";
    for (const DrawBatch& b : eng.drawList().batches()) EXPECT_EQ(*b.clip, (Rect{-150, -95, 300, 390}));

    scroll.setDragAmount(0, 1);
    // The content's top at 200 has to come down to the window's top at 195, hence -5.
    EXPECT_FLOAT_EQ(scroll.minScroll(), -5);
    // At the far end the content's bottom at -4760 rises to the window's bottom at -195, a shift
    // of 4565.
    EXPECT_FLOAT_EQ(scroll.scroll(), 4565);
    eng.step();
    EXPECT_EQ(eng.drawList().batches().back().clip, (Rect{-150, -95, 300, 390})) << "the window stays put";
    // The view sits at y = 100, so its lower edge of -195 is at -95 in the scene.
    EXPECT_NEAR(firstVertex(eng.drawList().batches().size() - 1).position.y, -95, 0.01)
        << "the last row sits on the bottom edge";

    // Dragged past the top, the view springs back once released.
    scroll.resetPosition();
    scroll.beginDrag({0, 0});
    scroll.drag({0, -100});
    scroll.endDrag();
    // This check has to come before time runs on, because the spring then pulls the view back.
    EXPECT_LT(scroll.scroll(), scroll.minScroll());
    eng.runUntil(2);
    EXPECT_FLOAT_EQ(scroll.scroll(), scroll.minScroll());
}

TEST_F(UiDraw, FilledSpritesShrinkTheirQuadOrFanOut) {
    auto& bar = child("Gauge").addComponent<Sprite>();
    bar.setSpriteName("gauge");
    bar.setSize({200, 20});
    bar.setType(SpriteType::Filled);
    bar.setFillAmount(0.25f);
    eng.step();
    ASSERT_EQ(eng.drawList().batches().size(), 1u);
    EXPECT_EQ(drawnWidths(), (std::vector<float>{50}));
    // The image is cut off at a quarter and not squeezed: u ends at 0.25 where the quad ends,
    // while nominalSize keeps the full 200 by 20.
    EXPECT_FLOAT_EQ(eng.drawList().vertices()[1].uv.x, 0.25f);
    EXPECT_EQ(eng.drawList().batches()[0].nominalSize, (Vec2{200, 20}));

    bar.setFillDirection(FillDirection::Radial360);
    // Vertices come in threes, one triangle for each stretch between corners. A fill of 0.1 passes
    // no corner and needs 1 triangle, 0.5 passes two and needs 3, and a full turn passes all four
    // and needs 5.
    const std::pair<float, uint32_t> fans[] = {{0.1f, 3}, {0.5f, 9}, {1.f, 15}};
    for (auto [amount, vertices] : fans) {
        bar.setFillAmount(amount);
        eng.step();
        EXPECT_EQ(eng.drawList().batches()[0].vertexCount, vertices) << amount;
    }
    bar.setFillAmount(0);
    eng.step();
    EXPECT_TRUE(eng.drawList().batches().empty());
}

// Tiles meet without a gap: each reaches under the next one, and the last ends at the widget's edge.
TEST_F(UiDraw, TiledSpritesLeaveNoSeamBetweenTiles) {
    auto& ground = child("Ground").addComponent<Sprite>();
    ground.setSpriteName("bg1");  // a shipped 1280 x 1316 landscape tile
    ground.setType(SpriteType::Tiled);
    // The height equals the tile's, so tiles repeat only sideways: two full ones cover 2560 and a
    // third covers the last 440.
    ground.setSize({3000, 1316});
    eng.step();
    const auto& v = eng.drawList().vertices();
    std::vector<std::pair<float, float>> spans;  // left and right of each tile, in drawing order
    for (const DrawBatch& batch : eng.drawList().batches()) {
        // Taking the smallest and largest x of the batch avoids relying on the order of its
        // vertices.
        float left = v[batch.firstVertex].position.x, right = left;
        for (uint32_t k = 0; k < batch.vertexCount; ++k) {
            left = std::min(left, v[batch.firstVertex + k].position.x);
            right = std::max(right, v[batch.firstVertex + k].position.x);
        }
        spans.push_back({left, right});
    }
    ASSERT_EQ(spans.size(), 3u);
    // Writing i + 1 on the left keeps the unsigned size from wrapping around if the list were
    // empty. The comparison is strict, so tiles that merely touch would fail.
    for (size_t i = 0; i + 1 < spans.size(); ++i)
        EXPECT_GT(spans[i].second, spans[i + 1].first) << "a gap after tile " << i;
    // The overlap must not push the last tile past the widget's width of 3000.
    EXPECT_FLOAT_EQ(spans.back().second - spans.front().first, 3000.f);
}

TEST_F(UiDraw, FlipXMirrorsTheUvs) {
    // Neither a sprite name nor a size is set, so the test relies on the defaults to draw a quad.
    auto& s = child("Hero").addComponent<Sprite>();
    s.setFlipX(true);
    eng.step();
    const auto& v = eng.drawList().vertices();
    EXPECT_FLOAT_EQ(v[0].uv.x, 1.f);  // bottom-left corner shows the image's right edge
    EXPECT_FLOAT_EQ(v[1].uv.x, 0.f);
}

}  // namespace
