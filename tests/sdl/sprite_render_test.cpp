// Sprites: SVG and PNG art through the engine's resources, size buckets and the placeholder.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/app/Engine.h"
#include "engine/backends/sdl/SdlRenderBackend.h"
#include "engine/backends/sdl/SpriteTextureCache.h"
#include "engine/time/Clock.h"
#include "sdl_test_support.h"

using engine::Color;
using engine::DrawBatch;
using engine::DrawList;
using engine::DrawSource;
using engine::Rect;
using engine::sdl::SdlRenderBackend;
using engine::sdl::SpriteTextureCache;
using sdltest::addRect;
using sdltest::near;
using sdltest::toRgb;

namespace {

// The rectangle fills the whole view box with one opaque colour, so a sample anywhere inside the
// drawn quad reads pure green at any raster size.
const char* kGreenSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">)"
    R"(<rect width="64" height="64" fill="#00ff00"/></svg>)";

// Only the nominal size is set here, as a square in canvas units. The quad's own rectangle is
// passed separately to addRect, so a test may let the two differ.
DrawBatch spriteBatch(const char* name, float nominal) {
    DrawBatch batch;
    batch.source = DrawSource::Sprite;
    batch.name = name;
    batch.nominalSize = {nominal, nominal};
    return batch;
}

class SpriteRender : public ::testing::Test {
  protected:
    // The art is written first, then the engine is pointed at that folder, then the backend is
    // created. A fatal failure in SetUp makes gtest skip the test body, so the tests use backend_
    // without a null check.
    void SetUp() override {
        assets_.write("sprites/green_box.svg", kGreenSvg);
        assets_.write("sprites/broken.svg", "this is not an image");
        writeBluePng(assets_.path() + "/sprites/blue_dot.png");
        engine::EngineConfig config;
        config.clock = std::make_shared<engine::ManualClock>();
        config.dataDir = assets_.path();
        config.assetDir = assets_.path();
        engine_ = std::make_unique<engine::Engine>(config);
        backend_ = SdlRenderBackend::createOffscreen(640, 1136);
        ASSERT_TRUE(backend_);
    }

    // Has to run after an assets_.write call, because that call creates the sprites folder and
    // IMG_SavePNG does not create folders.
    static void writeBluePng(const std::string& path) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 255, 255));
        IMG_SavePNG(s, path.c_str());
        SDL_FreeSurface(s);
    }

    // The canvas origin is the middle of the frame, so a quad from -nominal/2 to nominal/2 covers
    // pixel (320, 568) of the 640 x 1136 target. The quad is as large as the nominal size, which
    // lets the cache test choose a raster size through this one argument.
    sdltest::Rgb drawAndSampleCentre(const char* name, float nominal = 100) {
        DrawList list;
        addRect(list, spriteBatch(name, nominal), {-nominal / 2, -nominal / 2, nominal, nominal},
                Color::white());
        backend_->render(list, Color::black());
        return toRgb(*backend_->pixel(320, 568));
    }

    // Members are destroyed in reverse order: the backend goes first, then the engine, and the
    // asset folder is deleted last, when neither of them exists any more.
    sdltest::TempDir assets_{"sprites"};
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<SdlRenderBackend> backend_;
};

TEST_F(SpriteRender, SvgAndPngArtIsDrawn) {
    EXPECT_TRUE(near(drawAndSampleCentre("green_box"), {0, 255, 0}));
    EXPECT_TRUE(near(drawAndSampleCentre("blue_dot"), {0, 0, 255}));
}

TEST_F(SpriteRender, VertexColourMultipliesTheImage) {
    DrawList list;
    addRect(list, spriteBatch("green_box", 100), {-50, -50, 100, 100}, Color{1, 0.5f, 1, 1});
    backend_->render(list, Color::black());
    // Green is 255 * 0.5 = 127.5, which is 128 within the tolerance of 2. Red and blue stay 0
    // because the image has none to multiply.
    EXPECT_TRUE(near(toRgb(*backend_->pixel(320, 568)), {0, 128, 0}));
}

TEST_F(SpriteRender, MissingAndUndecodableSpritesShowThePlaceholderAndWarnOnce) {
    for (const char* name : {"no_such_sprite", "broken"}) {
        SCOPED_TRACE(name);
        sdltest::LogRecorder log;
        // The placeholder is a magenta and dark checker: sample both kinds of square.
        DrawList list;
        addRect(list, spriteBatch(name, 160), {-80, -80, 160, 160}, Color::white());
        backend_->render(list, Color::black());
        auto first = toRgb(*backend_->pixel(320 - 75, 568 - 75));
        auto second = toRgb(*backend_->pixel(320 - 75 + 40, 568 - 75));
        // The quad covers pixels 240 to 400 across, and the samples lie at x 245 and 285 on the
        // same row. Which of the two is magenta is left open, but both checks pass only if one
        // sample is magenta and the other is dark.
        EXPECT_TRUE(near(first, {255, 0, 255}) || near(second, {255, 0, 255}));
        EXPECT_TRUE(near(first, {40, 40, 40}) || near(second, {40, 40, 40}));
        EXPECT_TRUE(log.mentions(name));
        // The first frame may log more than one message. What counts is that drawing the same list
        // again adds none.
        size_t warnings = log.messages.size();
        backend_->render(list, Color::black());
        EXPECT_EQ(log.messages.size(), warnings);
    }
}

TEST_F(SpriteRender, SvgIsRasterisedOncePerSizeBucket) {
    const auto& cache = backend_->spriteCache();
    // Counts are compared with this starting value, so the test does not depend on what the
    // backend decoded while it was set up.
    int before = cache.decodes();
    drawAndSampleCentre("green_box", 64);  // bucket 64
    drawAndSampleCentre("green_box", 60);  // still 64
    EXPECT_EQ(cache.decodes(), before + 1);
    drawAndSampleCentre("green_box", 70);  // bucket 96
    EXPECT_EQ(cache.decodes(), before + 2);
    drawAndSampleCentre("blue_dot", 64);
    drawAndSampleCentre("blue_dot", 300);  // PNG: one decode whatever the size
    EXPECT_EQ(cache.decodes(), before + 3);
}

TEST(SpriteBuckets, RoundUpToMultiplesOf32WithinLimits) {
    struct Case {
        float pixels;
        int bucket;
    };
    // A size is rounded up to the next multiple of 32, so 32 stays 32, 32.5 gives 64 and 100 gives
    // 128. Zero, negative sizes and NaN give the smallest bucket. Huge and infinite sizes have to
    // be limited before they become an int, because converting a float that is out of range is
    // undefined.
    const Case cases[] = {{0, 32},
                          {-5, 32},
                          {1, 32},
                          {32, 32},
                          {32.5f, 64},
                          {100, 128},
                          {4096, 4096},
                          {1e9f, 4096},
                          {std::numeric_limits<float>::quiet_NaN(), 32},
                          {std::numeric_limits<float>::infinity(), 4096}};
    for (const auto& c : cases) EXPECT_EQ(SpriteTextureCache::bucketFor(c.pixels), c.bucket) << c.pixels;
}

TEST(SpriteWithoutEngine, DrawsThePlaceholder) {
    // This is a plain TEST without the fixture, so an engine still alive from elsewhere would
    // defeat its purpose. The assertion stops the test in that case.
    ASSERT_FALSE(engine::Engine::hasCurrent());
    auto backend = SdlRenderBackend::createOffscreen(64, 114);
    ASSERT_TRUE(backend);
    DrawList list;
    addRect(list, spriteBatch("anything", 640), {-320, -568, 640, 1136}, Color::white());
    backend->render(list, Color::black());
    auto centre = toRgb(*backend->pixel(32, 57));
    // The centre may fall on either kind of checker square, so both colours are accepted.
    EXPECT_TRUE(near(centre, {255, 0, 255}) || near(centre, {40, 40, 40}));
}

}  // namespace
