// Axis-aligned quads take a copy path instead of triangle rasterisation: mirrored uvs must still
// mirror, neighbouring quads with fractional edges must meet without a seam, pieces of one image
// end on the same edge, and rotated quads must still draw through the triangle path.
#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/backends/sdl/SdlRenderBackend.h"
#include "sdl_test_support.h"

namespace {

using engine::Color;
using engine::DrawBatch;
using engine::DrawList;
using engine::DrawSource;
using sdltest::near;
using sdltest::toRgb;

const char* kHalfRedHalfBlue =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">)"
    R"(<rect width="32" height="64" fill="#ff0000"/><rect x="32" width="32" height="64" fill="#0000ff"/></svg>)";

class QuadCopy : public ::testing::Test {
  protected:
    void SetUp() override {
        assets_.write("sprites/halves.svg", kHalfRedHalfBlue);
        engine::EngineConfig config;
        config.clock = std::make_shared<engine::ManualClock>();
        config.dataDir = assets_.path();
        config.assetDir = assets_.path();
        engine_ = std::make_unique<engine::Engine>(config);
        backend_ = engine::sdl::SdlRenderBackend::createOffscreen(640, 1136);  // one pixel per unit
        ASSERT_TRUE(backend_);
    }
    // Canvas (x, y) to output pixel of the 640x1136 surface.
    sdltest::Rgb at(float x, float y) const {
        auto c = backend_->pixel(static_cast<int>(x + 320), static_cast<int>(568 - y));
        return c ? toRgb(*c) : sdltest::Rgb{-1, -1, -1};
    }
    static DrawBatch sprite() {
        DrawBatch b;
        b.source = DrawSource::Sprite;
        b.name = "halves";
        b.nominalSize = {64, 64};
        return b;
    }

    sdltest::TempDir assets_{"quadcopy"};
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::sdl::SdlRenderBackend> backend_;
};

TEST_F(QuadCopy, MirroredUvsMirrorTheImage) {
    DrawList list;
    const engine::Vec2 corners[4] = {{-64, -32}, {64, -32}, {64, 32}, {-64, 32}};
    const engine::Vec2 mirrored[4] = {{1, 1}, {0, 1}, {0, 0}, {1, 0}};
    list.addQuad(sprite(), corners, mirrored, Color::white());
    backend_->render(list, Color::black());
    EXPECT_TRUE(near(at(-40, 0), {0, 0, 255}));
    EXPECT_TRUE(near(at(40, 0), {255, 0, 0}));
}

TEST_F(QuadCopy, NeighboursWithFractionalEdgesLeaveNoSeam) {
    DrawList list;
    DrawBatch solid;
    // Three strips whose shared edges fall between pixels, as nine-slice pieces do.
    const float edges[4] = {-100.4f, -33.6f, 33.3f, 100.5f};
    for (int i = 0; i < 3; ++i)
        sdltest::addRect(list, solid, {edges[i], -20, edges[i + 1] - edges[i], 40}, Color::white());
    backend_->render(list, Color::black());
    for (float x = -99; x <= 99; x += 1) EXPECT_TRUE(near(at(x, 0), {255, 255, 255})) << "at x=" << x;
}

// The right column of a nine-slice image: a corner drawn close to its native size and the edge
// under it stretched. Both must end on the same pixel, or the image's right end shows a notch.
TEST_F(QuadCopy, PiecesOfOneImageEndOnTheSameEdge) {
    DrawList list;
    auto piece = [&](engine::Rect r, float v0, float v1) {
        const engine::Vec2 corners[4] = {
            {r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
        const engine::Vec2 uvs[4] = {{0.5f, v1}, {1, v1}, {1, v0}, {0.5f, v0}};
        list.addQuad(sprite(), corners, uvs, Color::white());
    };
    piece({0, 0, 33.6f, 32}, 0, 0.5f);        // the corner: 34 pixels for 32 of the image
    piece({0, -100, 33.6f, 100}, 0.5f, 1.f);  // the edge below, stretched
    backend_->render(list, Color::black());
    EXPECT_TRUE(near(at(33, 16), {0, 0, 255})) << "the corner's last column";
    EXPECT_TRUE(near(at(33, -50), {0, 0, 255})) << "the edge's last column";
    EXPECT_TRUE(near(at(35, 16), {0, 0, 0}));
}

TEST_F(QuadCopy, RotatedQuadStillDraws) {
    DrawList list;
    const engine::Vec2 diamond[4] = {{0, -50}, {50, 0}, {0, 50}, {-50, 0}};
    const engine::Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    list.addQuad(DrawBatch{}, diamond, uvs, Color::rgb255(0, 255, 0));
    backend_->render(list, Color::black());
    EXPECT_TRUE(near(at(0, 0), {0, 255, 0}));
    EXPECT_TRUE(near(at(45, 45), {0, 0, 0}));  // outside the diamond, inside its bounding box
}

}  // namespace
