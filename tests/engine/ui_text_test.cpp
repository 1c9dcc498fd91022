// Colour markup, label layout (alignment, wrapping, CJK) and the UTF-8 helpers.
#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "engine/ui/LabelLayout.h"
#include "engine/ui/LabelMarkup.h"
#include "ui_support.h"

using namespace engine;

namespace {

// Checks text handling from raw bytes up to drawn labels: UTF-8 stepping, colour markup, line
// breaking, fitting to a box and the resulting draw batches. The UiLabel tests install a measurer,
// change a label, step the engine and read back the draw list, so a change shows only after the
// next step. The wrapping and fitting tests skip the frame and hand a label and a measurer
// straight to LabelLayout. Measurers with simple widths let the expected lines, positions and
// sizes be worked out by hand.
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kWhite = Color::white();

// One input and the runs it must give. Neighbouring text of the same colour is expected as a
// single run, so ignored tags do not split it.
struct MarkupCase {
    const char* name;
    const char* text;
    std::vector<TextRun> runs;
};

class MarkupTest : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(MarkupTest, SplitsIntoColourRuns) {
    const MarkupCase& c = GetParam();
    auto runs = LabelMarkup::parse(c.text);
    // Stops here on a different count, since the loop indexes both lists by the same i.
    ASSERT_EQ(runs.size(), c.runs.size());
    for (size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].text, c.runs[i].text) << "run " << i;
        EXPECT_EQ(runs[i].color, c.runs[i].color) << "run " << i;
    }
}

// Colours nest like a stack: in "nested", [00FF00] goes on top of red, the first [-] returns to
// red and the second to white. A [-] with nothing to undo vanishes without effect, and a tag that
// is not six or eight hex digits stays in the text. The last two digits of the long form are
// alpha, so 80 is 128 of 255.
INSTANTIATE_TEST_SUITE_P(
    Ui, MarkupTest,
    ::testing::Values(MarkupCase{"plain", "hello", {{"hello", kWhite}}},
                      MarkupCase{"coloured", "a[FF0000]b[-]c", {{"a", kWhite}, {"b", kRed}, {"c", kWhite}}},
                      MarkupCase{"nested",
                                 "[FF0000]r[00FF00]g[-]r[-]w",
                                 {{"r", kRed}, {"g", kGreen}, {"r", kRed}, {"w", kWhite}}},
                      MarkupCase{"alpha", "[FF000080]x", {{"x", Color::rgb255(255, 0, 0, 128)}}},
                      MarkupCase{"popOnEmptyStack", "[-]a[-]b", {{"ab", kWhite}}},
                      MarkupCase{"notHex", "[GG0000]x", {{"[GG0000]x", kWhite}}},
                      MarkupCase{"wrongLength", "[FF00]x[12345]", {{"[FF00]x[12345]", kWhite}}},
                      MarkupCase{"unclosed", "a[FF0000", {{"a[FF0000", kWhite}}},
                      MarkupCase{"lowercase", "[ff0000]x", {{"x", kRed}}}, MarkupCase{"emptyText", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The last [-] has no colour left to undo and is dropped all the same, while [x] is no tag and
// stays.
TEST(UiMarkup, PlainTextDropsOnlyRecognisedTags) {
    EXPECT_EQ(LabelMarkup::strip("[FF0000]HP[-] [x] 10[-]"), "HP [x] 10");
}

class UiLabel : public uitest::UiFixture {
  protected:
    // Adds a new label at the root's origin on each call, so the label's box is centred on 0,0 and
    // the expected corners can be read as plain offsets.
    Label& label(const std::string& text, Vec2 size) {
        auto& l = child("Label").addComponent<Label>();
        l.setText(text);
        l.setSize(size);
        return l;
    }
    // Text batches of the frame: text, bottom-left corner, colour of the first vertex.
    struct Drawn {
        std::string text;
        Vec2 origin;
        Color color;
    };
    // Reads the draw list of the last stepped frame, in draw order. A batch's name carries the
    // text it draws, which is how a run or a shadow is told apart here; the name is copied into a
    // string of its own.
    std::vector<Drawn> drawnText() {
        std::vector<Drawn> out;
        const auto& list = eng.drawList();
        for (const DrawBatch& b : list.batches()) {
            if (b.source != DrawSource::Text) continue;
            const Vertex& v = list.vertices()[b.firstVertex];  // bottom-left corner comes first
            out.push_back({std::string(b.name), v.position, v.color});
        }
        return out;
    }
};

struct AlignCase {
    HAlign h;
    VAlign v;
    Vec2 origin;  // of the text "abcd" (40 x 20) inside a 100 x 60 label centred at 0,0
};

TEST_F(UiLabel, AlignsTheTextBoxInsideTheWidget) {
    installMeasurer();
    Label& l = label("abcd", {100, 60});
    // The box spans -50 to 50 across and -30 to 30 up. Right aligned, the 40 wide text starts at
    // 50 - 40 = 10; top aligned, its lower edge is at 30 - 20 = 10.
    const AlignCase cases[] = {
        {HAlign::Left, VAlign::Top, {-50, 10}},
        {HAlign::Center, VAlign::Middle, {-20, -10}},
        {HAlign::Right, VAlign::Bottom, {10, -30}},
        {HAlign::Right, VAlign::Top, {10, 10}},
    };
    for (const AlignCase& c : cases) {
        l.setAlignment(c.h, c.v);
        // Each alignment needs a frame of its own, because the draw list is what gets checked.
        eng.step();
        auto drawn = drawnText();
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_FLOAT_EQ(drawn[0].origin.x, c.origin.x) << int(c.h) << "," << int(c.v);
        EXPECT_FLOAT_EQ(drawn[0].origin.y, c.origin.y) << int(c.h) << "," << int(c.v);
    }
}

TEST_F(UiLabel, MarkupRunsAreTintedByTheLabelColour) {
    installMeasurer();
    Label& l = label("ab[FF0000]cd[-]", {200, 40});
    l.setColor({0.5f, 0.5f, 0.5f, 1});
    l.setAlignment(HAlign::Left, VAlign::Top);
    eng.step();
    auto drawn = drawnText();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].text, "ab");
    EXPECT_EQ(drawn[1].text, "cd");
    EXPECT_FLOAT_EQ(drawn[1].origin.x, drawn[0].origin.x + 20);  // runs follow one another
    // Run colour times label colour, channel by channel: red 1 x 0.5 = 0.5, the others 0 x 0.5 =
    // 0, alpha 1 x 1 = 1.
    EXPECT_EQ(drawn[1].color, (Color{0.5f, 0, 0, 1}));
    EXPECT_EQ(l.plainText(), "abcd");
}

TEST_F(UiLabel, ShadowIsDrawnFirstAndOffset) {
    installMeasurer();
    Label& l = label("hi", {100, 40});
    l.setShadow(true, Color{0, 0, 0, 0.5f});
    eng.step();
    auto drawn = drawnText();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].color, (Color{0, 0, 0, 0.5f}));
    // With y pointing up, the shadow lies 2 units right of the text and 2 below it. It has to come
    // first in the list so that the text covers it.
    EXPECT_FLOAT_EQ(drawn[0].origin.x, drawn[1].origin.x + 2);
    EXPECT_FLOAT_EQ(drawn[0].origin.y, drawn[1].origin.y - 2);
}

TEST_F(UiLabel, LayoutIsCachedUntilSomethingChanges) {
    auto& measurer = installMeasurer();
    Label& l = label("some words here", {60, 100});
    l.setMultiLine(true);
    eng.step();
    // The first frame has to measure; this count is the baseline for the idle frames that follow.
    int afterFirst = measurer.measureCalls;
    eng.step();
    eng.step();
    EXPECT_EQ(measurer.measureCalls, afterFirst);
    l.setSize({200, 100});
    eng.step();
    EXPECT_GT(measurer.measureCalls, afterFirst);
    // The 15 characters take 150 units, which fit on one line of 200 but not of 60. The line count
    // is asked for last because it takes the measurer and could add to the calls counted above.
    EXPECT_EQ(l.lineCount(measurer), 1);
}

struct WrapCase {
    const char* name;
    const char* text;
    float width;
    std::vector<std::string> lines;
};

class LabelWrapTest : public ::testing::TestWithParam<WrapCase> {};

// Calls the line breaker directly with a width, so the label can stay empty. The engine only
// provides a scene to hold it and is not stepped.
TEST_P(LabelWrapTest, BreaksLines) {
    const WrapCase& c = GetParam();
    Engine eng{uitest::configWith(std::make_shared<ManualClock>())};
    uitest::FixedMeasurer measurer;
    auto& l = eng.scene().root().createChild("L").addComponent<Label>();
    LabelLayout layout(l, measurer);
    std::string_view text = c.text;
    std::vector<std::string> lines;
    // Each pair is a half-open byte range [a, b) into the text, not a range of characters. Spaces
    // at a break belong to neither line.
    for (auto [a, b] : layout.breakLines(text, c.width)) lines.emplace_back(text.substr(a, b - a));
    EXPECT_EQ(lines, c.lines);
}

// Width 0 means no wrapping. In "mixedScripts", HP回 takes 10 + 10 + 20 = 40 of the 50 units and 復
// would make it 60, so it starts the next line. In "periodStaysWithItsCharacter" four characters
// would fill the 80 units, but the full stop may not begin a line, so う moves down with it. A
// piece that cannot be split is allowed to exceed the width, as ちょっ does at 20.
INSTANTIATE_TEST_SUITE_P(
    Ui, LabelWrapTest,
    ::testing::Values(
        WrapCase{"fits", "one two", 100, {"one two"}},
        WrapCase{"atSpaces", "one two three", 75, {"one two", "three"}},
        WrapCase{"trailingSpacesDoNotWrap", "abc   ", 30, {"abc"}},
        // A word wider than the line stays whole: fitting shrinks or cuts it instead.
        WrapCase{"longWordStaysWhole", "abcdefgh ij", 30, {"abcdefgh", "ij"}},
        WrapCase{"explicitNewline", "ab\n\ncd", 100, {"ab", "", "cd"}},
        WrapCase{"noWrapWidth", "one two three", 0, {"one two three"}},
        // CJK characters are 20 wide here and may break anywhere.
        WrapCase{"cjkAnyCharacter", "冒険を始めよう", 60, {"冒険を", "始めよ", "う"}},
        WrapCase{"mixedScripts", "HP回復します", 50, {"HP回", "復し", "ます"}},
        WrapCase{"hangulWithSpaces", "모험을 시작", 45, {"모험을", "시작"}},
        WrapCase{"koreanLockedSkill", "Lv.12 개방", 60, {"Lv.12", "개방"}},
        // Korean wraps at spaces: a word moves to the next line whole.
        WrapCase{"koreanWordsStayWhole", "모험을 시작하세요", 100, {"모험을", "시작하세요"}},
        // Closing punctuation never begins a line; it takes the character before it along.
        WrapCase{"periodStaysWithItsCharacter", "始めよう。", 80, {"始めよ", "う。"}},
        // Small kana and the long-vowel mark never begin a line either.
        WrapCase{"smallKanaStayWithTheirSyllable", "ちょっとまって", 20, {"ちょっ", "と", "まっ", "て"}},
        // A katakana word stays whole, even when too wide: fitting shrinks it instead.
        WrapCase{"katakanaWordStaysWhole", "見てジュエル獲得", 60, {"見て", "ジュエル", "獲得"}},
        WrapCase{"chineseClosingPunctuation", "你好，世界", 40, {"你", "好，", "世界"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UiUtf8, IteratesAndEditsByCodePoint) {
    std::string s = "a한😀";
    EXPECT_EQ(utf8::length(s), 3u);
    utf8::popBack(s);
    EXPECT_EQ(s, "a한");
    utf8::popBack(s);
    EXPECT_EQ(s, "a");
    utf8::popBack(s);
    // The string is already empty here, and popping again must leave it so.
    utf8::popBack(s);
    EXPECT_EQ(s, "");
    utf8::append(s, U'é');
    EXPECT_EQ(s, "é");
    // Two Hangul syllables at three bytes each.
    EXPECT_EQ(utf8::prefixBytes("가나다", 2), 6u);
}

TEST(UiUtf8, MalformedBytesAdvanceOneAtATime) {
    // Split into two literals because a hex escape takes in every hex digit that follows: a b
    // right after \x82 would become part of the number.
    const std::string bad =
        "a\xE2\x82"
        "b\xFF";  // truncated sequence, invalid lead
    // The a, the two bytes of the cut sequence, the b and the invalid byte count as one each.
    EXPECT_EQ(utf8::length(bad), 5u);
    std::string s = bad;
    utf8::popBack(s);
    EXPECT_EQ(s,
              "a\xE2\x82"
              "b");
}

}  // namespace

namespace {

// Every code point is half the font size wide (CJK a whole one), lines are 1.25 sizes high.
class ScaledMeasurer : public TextMeasurer {
  public:
    // Unlike the fixed measurer, this one scales with the font size, which is what lets shrinking
    // a label make its text fit.
    Vec2 measure(std::string_view text, float fontSize, FontFace, bool) override {
        float w = 0;
        for (size_t pos = 0; pos < text.size();) {
            char32_t cp = 0;
            pos = utf8::next(text, pos, &cp);
            w += utf8::isCjk(cp) ? fontSize : fontSize / 2;
        }
        return {w, fontSize * 1.25f};
    }
};

// A label's settings and the fit expected from them. With minFontSize 0, shrinking stops at 16, or
// at the label's own size when that is smaller. "Weapon Exchange" in 150 units shrinks to 20, as
// 15 x 10 = 150. With a minimum of 24 a character takes 12 units, so 12 fit: eleven letters and
// the ellipsis.
struct FitCase {
    const char* name;
    const char* text;
    Vec2 box;
    float fontSize;
    bool multiLine;
    float minFontSize;
    float fittedSize;
    bool truncated;
    std::vector<std::string> lines;
};

class LabelFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(LabelFitTest, FitsTheBox) {
    const FitCase& c = GetParam();
    Engine eng{uitest::configWith(std::make_shared<ManualClock>())};
    ScaledMeasurer measurer;
    auto& l = eng.scene().root().createChild("L").addComponent<Label>();
    l.setText(c.text);
    l.setSize(c.box);
    l.setFontSize(c.fontSize);
    l.setMultiLine(c.multiLine);
    l.setMinFontSize(c.minFontSize);
    // Built only after all the settings are in place, and without a frame.
    Label::Layout layout = LabelLayout(l, measurer).build();

    EXPECT_FLOAT_EQ(layout.fit.fontSize, c.fittedSize);
    EXPECT_EQ(layout.fit.truncated, c.truncated);
    std::vector<std::string> lines;
    // Higher than any piece in these cases, so the first piece opens the first line.
    float lastY = 1e9f;
    for (const auto& piece : layout.pieces) {
        // Pieces at the same height belong to one line and are joined in order; a new y starts the
        // next.
        if (piece.origin.y != lastY) lines.emplace_back();
        lines.back() += piece.text;
        lastY = piece.origin.y;
    }
    EXPECT_EQ(lines, c.lines);
    // A box without a width is not fitted, so there is no limit to hold the text to; the height is
    // checked only when it is set too.
    if (c.box.x > 0) {
        const Rect& b = layout.fit.textBounds;
        EXPECT_LE(b.w, c.box.x + 0.5f) << "text wider than its box";
        if (c.box.y > 0) {
            EXPECT_LE(b.h, c.box.y + 0.5f) << "text taller than its box";
        }
    }
}

// Widths with this measurer: a Latin character is half the size, a CJK one the whole size.
INSTANTIATE_TEST_SUITE_P(
    Ui, LabelFitTest,
    ::testing::Values(
        FitCase{"fitsAsIs", "Play", {200, 40}, 28, false, 0, 28, false, {"Play"}},
        FitCase{"shortLabelShrinksOnOneLine",
                "Weapon Exchange",
                {150, 40},
                28,
                false,
                0,
                20,
                false,
                {"Weapon Exchange"}},
        FitCase{"oneWordShrinksBeforeWrapping", "ジュエル", {80, 80}, 28, true, 0, 20, false, {"ジュエル"}},
        FitCase{"multiLineWrapsAtItsSize",
                "one two three four",
                {100, 100},
                20,
                true,
                0,
                20,
                false,
                {"one two", "three four"}},
        FitCase{"wrappedLinesShrinkIntoTheHeight",
                "one two three four",
                {100, 40},
                20,
                true,
                0,
                18,
                false,
                {"one two", "three four"}},
        FitCase{"ellipsisAtTheReadableSize",
                "Infinity Dungeon",
                {100, 30},
                28,
                false,
                0,
                16,
                true,
                {"Infinity Du\xE2\x80\xA6"}},
        FitCase{"lastKeptLineGetsTheEllipsis",
                "aa bb cc dd ee",
                {50, 36},
                16,
                true,
                0,
                16,
                true,
                {"aa bb", "cc dd\xE2\x80\xA6"}},
        FitCase{"ownMinimumSize",
                "Weapon Exchange",
                {150, 40},
                28,
                false,
                24,
                24,
                true,
                {"Weapon Exch\xE2\x80\xA6"}},
        FitCase{"smallDesignedSizeIsItsOwnFloor",
                "Weapon Exchange",
                {60, 20},
                12,
                false,
                0,
                12,
                true,
                {"Weapon Ex\xE2\x80\xA6"}},
        FitCase{
            "noWidthIsNotFitted", "Weapon Exchange", {0, 0}, 28, false, 0, 28, false, {"Weapon Exchange"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
