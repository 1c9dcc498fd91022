/*
 * Checks how Resources finds files by name under a data folder and an asset folder, and how image
 * sizes are read from SVG text or a PNG header. ResourcesFixture gives each test two new temporary
 * folders and a Resources object that looks into them; a test writes its files first and then asks
 * for them. A failed lookup gives nullopt or, for sprites, an entry whose found flag is false.
 * WarningCounter takes over the log sink so that tests can check how many warnings the refusals
 * cause.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/resources/ImageSize.h"
#include "engine/resources/Resources.h"
#include "services_test_support.h"

using engine::Resources;
using servicestest::TempDir;

namespace {

// Counts warnings while alive.
class WarningCounter {
  public:
    WarningCounter() {
        // The lambda keeps this object's address, so the counter must stay in place until its
        // destructor puts the old sink back.
        previous_ = engine::Log::setSink([this](engine::LogLevel level, std::string_view) {
            // Messages of other levels are left out, since the tests compare exact counts.
            if (level == engine::LogLevel::Warning) ++count;
        });
    }
    ~WarningCounter() { engine::Log::setSink(previous_); }
    int count = 0;

  private:
    engine::Log::Sink previous_;
};

// The first 24 bytes of a PNG: signature, IHDR length and type, width and height (big-endian).
std::string pngHeader(uint32_t width, uint32_t height) {
    // The length 16 is given because the text contains zero bytes, where the string would
    // otherwise end. It is 8 bytes of signature, 4 of chunk length and 4 of chunk type.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (uint32_t value : {width, height}) {
        // The highest byte goes first: 640 is 0x280 and becomes 00 00 02 80.
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((value >> shift) & 0xff);
    }
    // Bit depth, colour type and three zero method bytes complete the 13 data bytes that the chunk
    // length announces.
    return bytes + std::string("\x08\x06\0\0\0", 5);
}

class ResourcesFixture : public ::testing::Test {
  protected:
    TempDir data;
    TempDir assets;
    // The folders must be declared above this member, because members are built in that order and
    // their paths are read here.
    Resources resources{data.path(), assets.path()};
};

}  // namespace

TEST(ResourcesPaths, SafeRelativePathTable) {
    // A path is refused if it is empty, absolute, or holds a backslash, a zero byte, or a part
    // that is empty, "." or "..". Even "a/..", which would not leave the folder, is refused.
    struct Case {
        std::string path;
        bool safe;
    } cases[] = {
        {"GameTable/ITM", true},   {"a/b/c.txt", true},
        {"name with space", true}, {"", false},
        {"/etc/passwd", false},    {"..", false},
        {"../secret", false},      {"GameTable/../../x", false},
        {"a/..", false},           {"a\\b", false},
        {"a//b", false},           {"a/./b", false},
        {"trailing/", false},      {std::string("a\0b", 3), false},
    };
    for (const Case& c : cases) EXPECT_EQ(Resources::isSafeRelativePath(c.path), c.safe) << c.path;
}

TEST_F(ResourcesFixture, LoadTextKeepsBytesAndTriesTxt) {
    const std::string bytes = "id\tname\r\n1\t검\r\n\0tail";
    data.write("GameTable/ITM", bytes);
    data.write("GameTable/SKL.txt", "skills\r\n");
    EXPECT_EQ(resources.loadText("GameTable/ITM"), bytes);
    // Only SKL.txt exists, so the bare name has to be found by adding the extension.
    EXPECT_EQ(resources.loadText("GameTable/SKL"), "skills\r\n");
    EXPECT_EQ(resources.loadText("GameTable/NONE"), std::nullopt);
}

TEST_F(ResourcesFixture, UnsafePathsAreRefusedWithAWarning) {
    // The file really exists, so the nullopt results below come from refusing the path and not
    // from a missing file.
    data.write("inside", "x");
    WarningCounter warnings;
    // This path leaves the data folder and comes straight back into it, yet ".." alone is enough
    // to refuse it.
    EXPECT_EQ(resources.loadText("../" + std::filesystem::path(data.path()).filename().string() + "/inside"),
              std::nullopt);
    EXPECT_EQ(resources.loadText(data.path() + "/inside"), std::nullopt);
    EXPECT_EQ(resources.modelFile("../models/x"), std::nullopt);
    // A sound name may not contain a folder, unlike a model name such as "hero/knight".
    EXPECT_EQ(resources.soundFile("sub/dir"), std::nullopt);
    EXPECT_EQ(warnings.count, 4);
}

TEST(ImageSize, SvgSizeFromAttributesOrViewBox) {
    // Width and height attributes come first, and the viewBox fills in what they leave open. With
    // only width 60 and a 120 by 40 box, the height is 60 * 40 / 120 = 20. Percentages count as
    // missing, "stroke-width" is not a width, and a zero side gives no size.
    struct Case {
        const char* document;
        std::optional<engine::Vec2> size;
    } cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="300"/>)", engine::Vec2{100, 300}},
        {R"(<?xml version="1.0"?><!-- <svg width="1" height="1"> --><svg width='64px' height='32px'></svg>)",
         engine::Vec2{1, 1}},
        {R"(<svg viewBox="0 0 120 40"></svg>)", engine::Vec2{120, 40}},
        {R"(<svg viewBox="0,0,120,40" width="60"></svg>)", engine::Vec2{60, 20}},
        {R"(<svg width="100%" height="100%" viewBox="-5 -5 50 25"></svg>)", engine::Vec2{50, 25}},
        {R"(<svg stroke-width="3" width="10" height="20"/>)", engine::Vec2{10, 20}},
        {R"(<svgx width="10" height="20"/>)", std::nullopt},
        {R"(<svg width="10"></svg>)", std::nullopt},
        {R"(<svg viewBox="0 0 0 10"/>)", std::nullopt},
        {"not an image", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::svgSize(c.document), c.size) << c.document;
}

TEST(ImageSize, PngSizeFromHeader) {
    EXPECT_EQ(engine::pngSize(pngHeader(640, 1136)), (engine::Vec2{640, 1136}));
    // The height sits in bytes 20 to 23, so a 20-byte header ends just before it.
    EXPECT_EQ(engine::pngSize(pngHeader(640, 1136).substr(0, 20)), std::nullopt);
    EXPECT_EQ(engine::pngSize(pngHeader(0, 10)), std::nullopt);
    std::string wrongChunk = pngHeader(4, 4);
    // Offset 12 is the first letter of the chunk type, after 8 signature and 4 length bytes.
    wrongChunk[12] = 'X';
    EXPECT_EQ(engine::pngSize(wrongChunk), std::nullopt);
    EXPECT_EQ(engine::pngSize("GIF89a............................"), std::nullopt);
}

TEST_F(ResourcesFixture, SpritesResolveSizeBordersAndPreferSvg) {
    assets.write("sprites/card.svg", R"(<svg width="96" height="64"></svg>)");
    // The PNG has another size on purpose, so picking it over the SVG would show in the size
    // check.
    assets.write("sprites/card.png", pngHeader(1, 1));
    assets.write("sprites/icon gold.png", pngHeader(48, 40));
    assets.write("sprites/atlas.json",
                 R"({"sprites": {"card": {"border": [8, 6, 10, 12]}, "icon gold": {"border": [1, 2]}}})");
    const engine::SpriteInfo& card = resources.sprite("card");
    ASSERT_TRUE(card.found);
    EXPECT_EQ(card.file, assets.path() + "/sprites/card.svg");
    EXPECT_EQ(card.size, (engine::Vec2{96, 64}));
    EXPECT_EQ(std::vector<float>(card.border, card.border + 4), (std::vector<float>{8, 6, 10, 12}));

    const engine::SpriteInfo& icon = resources.sprite("icon gold");
    ASSERT_TRUE(icon.found);
    EXPECT_EQ(icon.size, (engine::Vec2{48, 40}));
    EXPECT_EQ(icon.border[0], 0.f);  // a malformed border is ignored
    // The same address means the entry is kept between calls. References already handed out must
    // stay valid when another sprite is looked up.
    EXPECT_EQ(&resources.sprite("card"), &card);
}

TEST_F(ResourcesFixture, UnknownOrUnsafeSpritesAreNotFoundAndWarnOnce) {
    assets.write("sprites/broken.svg", "<svg></svg>");
    WarningCounter warnings;
    for (int i = 0; i < 3; ++i) {
        // One name has no file, three are refused as names, and "broken" has a file without a
        // size. Three rounds make 15 lookups but only 5 warnings, so failures are remembered too.
        for (const char* name : {"nothing_here", "../escape", "a/b", "broken", ""}) {
            EXPECT_FALSE(resources.sprite(name).found) << name;
        }
    }
    EXPECT_EQ(warnings.count, 5);
}

TEST_F(ResourcesFixture, SoundAndModelFilesByName) {
    // Four bytes of content are enough, because the lookup goes by file name and does not need a
    // playable sound.
    assets.write("sounds/Casual Theme #3.ogg", "OggS");
    assets.write("sounds/hit.wav", "RIFF");
    assets.write("models/hero/knight.json", "{}");
    EXPECT_EQ(resources.soundFile("Casual Theme #3"), assets.path() + "/sounds/Casual Theme #3.ogg");
    EXPECT_EQ(resources.soundFile("hit"), assets.path() + "/sounds/hit.wav");
    EXPECT_EQ(resources.soundFile("miss"), std::nullopt);
    EXPECT_EQ(resources.modelFile("hero/knight"), assets.path() + "/models/hero/knight.json");
    EXPECT_EQ(resources.modelFile("hero/archer"), std::nullopt);
}
