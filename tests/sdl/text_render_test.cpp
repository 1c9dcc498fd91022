// Text: the CJK faces per region, coverage of every sample's code points, tinting, measuring and
// the rasterisation cache.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/backends/sdl/FontLibrary.h"
#include "engine/backends/sdl/SdlHandles.h"
#include "engine/backends/sdl/SdlRenderBackend.h"
#include "engine/backends/sdl/SdlSystem.h"
#include "engine/backends/sdl/TextTextureCache.h"
#include "sdl_test_support.h"

using engine::Color;
using engine::DrawBatch;
using engine::DrawList;
using engine::DrawSource;
using engine::FontFace;
using engine::Rect;
using engine::Vec2;
using engine::sdl::FontLibrary;
using engine::sdl::SdlRenderBackend;
using sdltest::addRect;

namespace {

// The regionTag is looked up in the font's family name after "CJK ", so "KR" requires "CJK KR".
struct TextSample {
    const char* language;
    FontFace face;
    const char* regionTag;
    const char* text;
};

// English and Spanish use the Korean face, so that face must also cover Latin letters, accents and
// the inverted punctuation marks.
const TextSample kSamples[] = {
    {"Korean", FontFace::Korean, "KR", "안녕하세요, 모험가님! 검을 들어라"},
    {"Japanese", FontFace::Japanese, "JP", "こんにちは、冒険者さん。剣を取れ！"},
    {"SimplifiedChinese", FontFace::SimplifiedChinese, "SC", "你好，冒险者。拿起你的剑吧！"},
    {"TraditionalChinese", FontFace::TraditionalChinese, "TC", "你好，冒險者。拿起你的劍吧！"},
    {"English", FontFace::Korean, "KR", "Hello, adventurer! Take up your sword."},
    {"Spanish", FontFace::Korean, "KR", "¡Hola, aventurero! ¿Tomarás la espada mañana?"},
};

// For a text batch the string itself travels in the name field, the same field that holds the
// asset name of a sprite.
DrawBatch textBatch(const char* text, float fontSize, FontFace face, bool bold = false) {
    DrawBatch batch;
    batch.source = DrawSource::Text;
    batch.name = text;
    batch.fontSize = fontSize;
    batch.face = face;
    batch.bold = bold;
    return batch;
}

// Draws one centred line of text on black and returns the frame.
std::vector<uint32_t> drawLine(SdlRenderBackend& backend, const char* text, FontFace face, Color tint,
                               float fontSize = 32) {
    // The quad takes exactly the measured size, so the text is drawn without stretching, and it is
    // centred on the canvas origin.
    Vec2 size = backend.measure(text, fontSize, face, false);
    DrawList list;
    addRect(list, textBatch(text, fontSize, face), {-size.x / 2, -size.y / 2, size.x, size.y}, tint);
    backend.render(list, Color::black());
    return backend.framePixels();
}

// Counts pixels whose channels add up to more than 300 of 765. Faint antialiased edges are left
// out, and so is pure red at 255, so this suits white text but not text tinted with a single
// primary colour.
int litPixels(const std::vector<uint32_t>& frame) {
    int lit = 0;
    for (uint32_t p : frame) {
        auto rgb = sdltest::toRgb(p);
        if (rgb.r + rgb.g + rgb.b > 300) ++lit;
    }
    return lit;
}

class TextRender : public ::testing::Test {
  protected:
    void SetUp() override {
        backend_ = SdlRenderBackend::createOffscreen(640, 1136);
        ASSERT_TRUE(backend_);
    }
    std::unique_ptr<SdlRenderBackend> backend_;
};

TEST_F(TextRender, EverySampleDrawsWithAFaceThatHasAllItsGlyphs) {
    for (const auto& sample : kSamples) {
        SCOPED_TRACE(sample.language);
        FontLibrary& fonts = backend_->fonts();
        std::string family = fonts.familyName(sample.face, false);
        EXPECT_NE(family.find(std::string("CJK ") + sample.regionTag), std::string::npos) << family;
        // A monospaced family can carry the same "CJK KR" style of tag, so the check above would
        // not rule it out.
        EXPECT_EQ(family.find("Mono"), std::string::npos) << family;
        // Glyph coverage is checked for the regular and the bold face, since they are separate
        // fonts. Only the regular one is drawn below.
        EXPECT_TRUE(fonts.missingGlyphs(sample.text, sample.face, false).empty());
        EXPECT_TRUE(fonts.missingGlyphs(sample.text, sample.face, true).empty());
        EXPECT_GT(litPixels(drawLine(*backend_, sample.text, sample.face, Color::white())), 200);
    }
}

TEST_F(TextRender, RegionalFacesDrawTheSameHanCharactersDifferently) {
    // 骨 and 直 have distinct Japanese and Chinese glyph forms.
    auto japanese = drawLine(*backend_, "骨直", FontFace::Japanese, Color::white(), 96);
    auto chinese = drawLine(*backend_, "骨直", FontFace::SimplifiedChinese, Color::white(), 96);
    // Without this, an empty first frame would differ from a good second one and the comparison
    // would pass for the wrong reason.
    ASSERT_FALSE(japanese.empty());
    EXPECT_NE(japanese, chinese);
}

TEST_F(TextRender, BatchColourTintsTheWhiteText) {
    auto frame = drawLine(*backend_, "Tint 色", FontFace::Korean, Color{1, 0, 0, 1});
    int red = 0;
    for (uint32_t p : frame) {
        auto rgb = sdltest::toRgb(p);
        // Holds for every pixel of the frame: antialiased edges may only be darker red, and a
        // trace of green or blue would mean that the tint missed part of the text.
        EXPECT_LE(rgb.g + rgb.b, 2);
        if (rgb.r > 200) ++red;
    }
    EXPECT_GT(red, 50);
}

TEST_F(TextRender, SecondFrameReusesTheRasterisedText) {
    const auto& cache = backend_->textCache();
    int before = cache.rasterisations();
    drawLine(*backend_, "Cached label", FontFace::Korean, Color::white());
    drawLine(*backend_, "Cached label", FontFace::Korean, Color::white());
    // The two identical draws cost one rasterisation. The 48 size and the other label below add
    // one each, which makes three.
    EXPECT_EQ(cache.rasterisations(), before + 1);
    drawLine(*backend_, "Cached label", FontFace::Korean, Color::white(), 48);  // another pixel size
    drawLine(*backend_, "Other label", FontFace::Korean, Color::white());
    EXPECT_EQ(cache.rasterisations(), before + 3);
}

TEST_F(TextRender, EmptyTextDrawsNothing) {
    DrawList list;
    // The quad is a fixed 100 x 100 instead of the measured size, so a blank frame comes from the
    // empty string and not from a quad without area.
    addRect(list, textBatch("", 32, FontFace::Korean), {-50, -50, 100, 100}, Color::white());
    backend_->render(list, Color::black());
    EXPECT_EQ(litPixels(backend_->framePixels()), 0);
}

TEST_F(TextRender, MeasureScalesWithTheFontSize) {
    const char* text = "Measure 측정";
    Vec2 small = backend_->measure(text, 20, FontFace::Korean, false);
    Vec2 large = backend_->measure(text, 40, FontFace::Korean, false);
    // The tolerance is far below one pixel, so widths rounded to whole pixels at each font size
    // could fail here: 101 against 2 * 50 is already off by 1.
    EXPECT_NEAR(large.x, 2 * small.x, 0.01f);
    EXPECT_NEAR(large.y, 2 * small.y, 0.01f);
    EXPECT_GT(small.y, 20.f);  // a line is taller than the em size
    EXPECT_LT(small.y, 32.f);
    EXPECT_GT(backend_->measure("Measure 측정 longer", 20, FontFace::Korean, false).x, small.x);
    EXPECT_GE(backend_->measure(text, 20, FontFace::Korean, true).x, small.x);  // bold is not narrower
    // A font size of zero gives an exact zero size, not an error or a minimum.
    EXPECT_EQ(backend_->measure(text, 0, FontFace::Korean, false), (Vec2{0, 0}));
}

TEST(TextCache, DropsTheLeastRecentlyDrawnEntryWhenFull) {
    // The order of these locals matters, because they are destroyed in reverse: the cache with its
    // textures before the renderer, the renderer before the surface it draws on, and the library
    // system last.
    engine::sdl::SdlSystem system;
    engine::sdl::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888));
    engine::sdl::RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    ASSERT_TRUE(renderer);
    FontLibrary fonts;
    // Room for two entries. A and B cost two rasterisations, the repeated A none, and C the third
    // while pushing out B. A is then still present, so the count stays at 3, and B has to be made
    // again as the fourth. A cache that dropped the oldest insertion instead would lose A and fail
    // at the second count of 3.
    engine::sdl::TextTextureCache cache(fonts, 2);
    auto draw = [&](const char* text) {
        return cache.get(renderer.get(), text, 16, FontFace::Korean, false);
    };
    ASSERT_NE(draw("A"), nullptr);
    draw("B");
    draw("A");  // A is now the most recent
    draw("C");  // evicts B
    EXPECT_EQ(cache.rasterisations(), 3);
    draw("A");
    EXPECT_EQ(cache.rasterisations(), 3);
    draw("B");
    EXPECT_EQ(cache.rasterisations(), 4);
    EXPECT_EQ(cache.size(), 2u);
}

TEST(Fonts, WithoutFontFilesTextIsSkippedAndTheErrorLoggedOnce) {
    engine::sdl::SdlSystem system;
    sdltest::LogRecorder log;
    FontLibrary fonts("/nonexistent-font-folder");
    // Two requests with different face, weight and size both give null, yet they share a single
    // log message.
    EXPECT_EQ(fonts.font(FontFace::Korean, false, 20), nullptr);
    EXPECT_EQ(fonts.font(FontFace::Japanese, true, 30), nullptr);
    EXPECT_EQ(log.messages.size(), 1u);
    EXPECT_TRUE(log.mentions("/nonexistent-font-folder"));
    // Measuring still gives a positive estimate without any font, so layout does not collapse to
    // zero.
    Vec2 estimate = fonts.measure("abc", 20, FontFace::Korean, false);
    EXPECT_GT(estimate.x, 0.f);
    EXPECT_GT(estimate.y, 0.f);
}

TEST(Fonts, FontFolderComesFromTheEnvironment) {
    ::setenv("PB_FONT_DIR", "/nonexistent-font-folder", 1);
    // The folder name is read and the backend created while the variable is set. It is unset
    // before anything is drawn, so the blank frame below shows that the backend keeps the folder
    // it was created with.
    std::string chosen = FontLibrary::defaultFontDir();
    auto backend = SdlRenderBackend::createOffscreen(64, 64);
    ::unsetenv("PB_FONT_DIR");
    EXPECT_EQ(chosen, "/nonexistent-font-folder");
    ASSERT_TRUE(backend);
    sdltest::LogRecorder log;
    DrawList list;
    addRect(list, textBatch("no font", 32, FontFace::Korean), {-300, -50, 600, 100}, Color::white());
    backend->render(list, Color::black());
    EXPECT_EQ(litPixels(backend->framePixels()), 0);
    // With the variable gone, a new call gives the built-in folder, so the choice is not
    // remembered from the first call.
    EXPECT_EQ(FontLibrary::defaultFontDir(), "/usr/share/fonts/opentype/noto");
}

TEST(Fonts, Utf8DecodingReplacesBrokenSequences) {
    struct Case {
        std::string bytes;
        std::u32string expected;
    };
    // Valid sequences of two, three and four bytes give one code point each. In a broken one each
    // bad byte becomes its own U+FFFD, so the truncated EA B0 gives two. Decoding resumes at the
    // next byte, which is why the z and the bracket survive.
    const Case cases[] = {
        {"a\xC3\xB1", U"añ"},          {"\xEA\xB0\x80", U"가"}, {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"\xEA\xB0", U"\uFFFD\uFFFD"},  // truncated
        {"\x80z", U"\uFFFDz"},          // stray continuation byte
        {"\xC3(", U"\uFFFD("},          // lead byte without its continuation
    };
    for (const auto& c : cases) {
        auto decoded = FontLibrary::decodeUtf8(c.bytes);
        EXPECT_EQ(std::u32string(decoded.begin(), decoded.end()), c.expected) << c.bytes;
    }
}

}  // namespace
