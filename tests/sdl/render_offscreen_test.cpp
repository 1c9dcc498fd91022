// Off-screen rendering: canvas mapping, letterbox bars, clipping, tinting and readback.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/backends/sdl/SdlRenderBackend.h"
#include "engine/backends/sdl/SdlSystem.h"
#include "sdl_test_support.h"

using engine::Color;
using engine::DrawBatch;
using engine::DrawList;
using engine::Rect;
using engine::sdl::SdlRenderBackend;
using sdltest::addRect;
using sdltest::near;
using sdltest::Rgb;
using sdltest::toRgb;

namespace {

const Color kClear = Color::rgb255(10, 20, 90);
// The same colour as kClear in the form that pixels are compared in; the two must be changed
// together.
const Rgb kClearRgb{10, 20, 90};
// Rectangles start at their lower left corner, so the canvas runs from -320 to 320 across and from
// -568 to 568 upwards, with the origin in the centre.
const Rect kWholeCanvas{-320, -568, 640, 1136};

struct PixelCase {
    const char* what;
    int x, y;
    Rgb expected;
};

class OffscreenRender : public ::testing::Test {
  protected:
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. Callers
    // therefore check the pointer themselves before using it.
    std::unique_ptr<SdlRenderBackend> makeBackend(int w, int h) {
        auto backend = SdlRenderBackend::createOffscreen(w, h);
        EXPECT_TRUE(backend);
        return backend;
    }
    void expectPixels(const SdlRenderBackend& backend, const std::vector<PixelCase>& cases) {
        for (const auto& c : cases) {
            auto pixel = backend.pixel(c.x, c.y);
            // A failed ASSERT leaves only this helper: the remaining cases are skipped, but the
            // calling test goes on.
            ASSERT_TRUE(pixel) << c.what;
            EXPECT_TRUE(near(toRgb(*pixel), c.expected)) << c.what << " at " << c.x << "," << c.y;
        }
    }
};

TEST_F(OffscreenRender, SolidQuadLandsWhereTheCanvasMapsIt) {
    // 640x1136: one pixel per unit, canvas origin at pixel (320, 568), y up.
    auto backend = makeBackend(640, 1136);
    ASSERT_TRUE(backend);
    DrawList list;
    // Covers x 100 to 150 and y 200 to 300. Its centre (125, 250) lies at pixel (445, 318), since
    // pixel rows count downwards from the canvas top.
    addRect(list, {}, {100, 200, 50, 100}, Color::rgb255(255, 0, 0));
    backend->render(list, kClear);
    expectPixels(*backend, {
                               {"inside", 320 + 125, 568 - 250, {255, 0, 0}},
                               {"just inside left-top", 320 + 101, 568 - 299, {255, 0, 0}},
                               {"left of it", 320 + 98, 568 - 250, kClearRgb},
                               {"below it (y up)", 320 + 125, 568 - 195, kClearRgb},
                               {"mirrored y would be here", 320 + 125, 568 + 250, kClearRgb},
                           });
}

TEST_F(OffscreenRender, WideOutputHasLetterboxBarsInTheClearColour) {
    // 900x1136: scale 1, the canvas is centred with 130-pixel bars left and right.
    auto backend = makeBackend(900, 1136);
    ASSERT_TRUE(backend);
    DrawList list;
    // At scale 1 the canvas fills columns 130 to 770, so the probes at 132 and 767 sit just inside
    // its edges.
    addRect(list, {}, kWholeCanvas, Color::white());
    backend->render(list, kClear);
    expectPixels(*backend, {
                               {"left bar", 60, 500, kClearRgb},
                               {"canvas left edge", 132, 500, {255, 255, 255}},
                               {"canvas right edge", 767, 500, {255, 255, 255}},
                               {"right bar", 780, 500, kClearRgb},
                           });
}

TEST_F(OffscreenRender, TallOutputScalesDownAndBarsTopAndBottom) {
    // 320x800: scale 0.5 (width bound), canvas 568 high centred: bars of 116 pixels above and below.
    auto backend = makeBackend(320, 800);
    ASSERT_TRUE(backend);
    DrawList list;
    // The smaller of 320/640 and 800/1136 sets the scale, 0.5. The canvas then covers rows 116 to
    // 684, and its origin is at pixel (160, 400).
    addRect(list, {}, kWholeCanvas, Color::white());
    addRect(list, {}, {0, 0, 40, 40}, Color::rgb255(0, 255, 0));  // 20x20 pixels right-up of centre
    backend->render(list, kClear);
    expectPixels(*backend, {
                               {"top bar", 160, 100, kClearRgb},
                               {"canvas top", 160, 120, {255, 255, 255}},
                               {"bottom bar", 160, 690, kClearRgb},
                               {"quad", 170, 390, {0, 255, 0}},
                               {"beyond the quad", 185, 390, {255, 255, 255}},
                           });
}

TEST_F(OffscreenRender, ClipRectangleLimitsTheBatch) {
    auto backend = makeBackend(640, 1136);
    ASSERT_TRUE(backend);
    DrawList list;
    DrawBatch clipped;
    // The clip is given in canvas units like the quads, and lands on columns 320 to 420 and rows
    // 468 to 568. It belongs to this batch alone.
    clipped.clip = Rect{0, 0, 100, 100};
    addRect(list, clipped, kWholeCanvas, Color::rgb255(0, 255, 0));
    addRect(list, {}, {-200, -200, 50, 50}, Color::rgb255(255, 0, 0));  // the next batch is not clipped
    backend->render(list, kClear);
    expectPixels(*backend, {
                               {"inside clip", 320 + 50, 568 - 50, {0, 255, 0}},
                               {"left of clip", 320 - 50, 568 - 50, kClearRgb},
                               {"above clip", 320 + 50, 568 - 150, kClearRgb},
                               {"below clip", 320 + 50, 568 + 20, kClearRgb},
                               {"unclipped batch", 320 - 175, 568 + 175, {255, 0, 0}},
                           });
}

TEST_F(OffscreenRender, EmptyClipDrawsNothingRatherThanEverything) {
    auto backend = makeBackend(640, 1136);
    ASSERT_TRUE(backend);
    DrawList list;
    DrawBatch clipped;
    clipped.clip = Rect{500, 500, 100, 100};  // outside the canvas after intersection: empty
    // The canvas ends at x = 320 and the clip begins at 500, so nothing is left of it. An empty
    // clip must still count as a clip and not as the absence of one.
    clipped.clip = clipped.clip->intersect(kWholeCanvas);
    addRect(list, clipped, kWholeCanvas, Color::rgb255(0, 255, 0));
    backend->render(list, kClear);
    expectPixels(*backend, {{"centre", 320, 568, kClearRgb}});
}

TEST_F(OffscreenRender, VertexColourAlphaBlendsOverWhatIsBelow) {
    auto backend = makeBackend(640, 1136);
    ASSERT_TRUE(backend);
    DrawList list;
    addRect(list, {}, kWholeCanvas, Color::rgb255(0, 0, 255));
    // At half alpha each side gives about half of 255: red 128 from the quad and blue 127 from
    // what lies below.
    addRect(list, {}, {-50, -50, 100, 100}, Color{1, 0, 0, 0.5f});
    backend->render(list, kClear);
    expectPixels(*backend, {{"half red over blue", 320, 568, {128, 0, 127}}});
}

TEST_F(OffscreenRender, BadVertexRangesAreSkippedAndLogged) {
    auto backend = makeBackend(64, 64);
    ASSERT_TRUE(backend);
    // Has to exist before render() so that it can record the message.
    sdltest::LogRecorder log;
    DrawList list;
    engine::Vertex vertices[4] = {};
    list.addTriangles({}, vertices, 4);  // not a multiple of 3
    // addRect() returns a reference to the batch in the list, so changing its count afterwards
    // changes what render() sees.
    DrawBatch& beyond = addRect(list, {}, kWholeCanvas, Color::white());
    beyond.vertexCount = 600;  // runs past the vertex array
    backend->render(list, kClear);
    expectPixels(*backend, {{"nothing drawn", 32, 32, kClearRgb}});
    EXPECT_TRUE(log.mentions("bad vertex range"));
}

TEST_F(OffscreenRender, EachFrameStartsFromTheClearColour) {
    auto backend = makeBackend(64, 114);
    ASSERT_TRUE(backend);
    DrawList list;
    addRect(list, {}, kWholeCanvas, Color::white());
    backend->render(list, kClear);
    // An empty list must still clear the output, or the white frame would show through here.
    list.clear();
    backend->render(list, Color::black());
    expectPixels(*backend, {{"cleared", 32, 57, {0, 0, 0}}});
}

TEST(OffscreenRenderer, SizesAreClampedAndTheFactoryReturnsTheEngineInterface) {
    // Zero and negative sizes are both raised to 1.
    auto backend = engine::sdl::createOffscreenRenderer(0, -5);
    ASSERT_TRUE(backend);
    EXPECT_EQ(backend->outputWidth(), 1);
    EXPECT_EQ(backend->outputHeight(), 1);
    backend->render(DrawList{}, kClear);  // must not crash on a 1x1 output
}

TEST(Screenshot, WritesTheDrawnFrameAsAReadablePng) {
    sdltest::TempDir dir("shot");
    auto backend = SdlRenderBackend::createOffscreen(90, 160);
    ASSERT_TRUE(backend);
    DrawList list;
    // Canvas y from 0 to 568 is the upper half, so in a picture 160 rows high row 40 is orange and
    // row 120 keeps the clear colour.
    addRect(list, {}, {-320, 0, 640, 568}, Color::rgb255(255, 128, 0));  // top half orange
    backend->render(list, kClear);
    const std::string file = dir.path() + "/frame.png";
    ASSERT_TRUE(backend->saveScreenshot(file));

    engine::sdl::SdlSystem system;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // Converting to ARGB8888 makes each pixel one 32-bit value, whatever layout the PNG was loaded
    // in. The result is a new surface, so the loaded one can be freed straight away.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(argb, nullptr);
    EXPECT_EQ(argb->w, 90);
    EXPECT_EQ(argb->h, 160);
    // Rows are pitch bytes apart, which can be more than four times the width, so the offset must
    // use pitch. The lambda reads the surface directly and must not be called after it is freed.
    auto at = [argb](int x, int y) {
        return toRgb(
            *reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(argb->pixels) + y * argb->pitch + x * 4));
    };
    EXPECT_TRUE(near(at(45, 40), {255, 128, 0}));
    EXPECT_TRUE(near(at(45, 120), kClearRgb));
    SDL_FreeSurface(argb);
}

TEST(Screenshot, UnwritablePathFailsWithAReason) {
    auto backend = SdlRenderBackend::createOffscreen(8, 8);
    ASSERT_TRUE(backend);
    backend->render(DrawList{}, kClear);
    sdltest::LogRecorder log;
    // The parent folder does not exist, so writing fails. The caller gets false, and the reason
    // goes to the log.
    EXPECT_FALSE(backend->saveScreenshot("/nonexistent-folder/x/frame.png"));
    EXPECT_TRUE(log.mentions("screenshot"));
}

}  // namespace
