// CommonFuctions: time conversions, picture and colour names, analytics buckets and the word filter.
#include <set>

#include "CoreTestFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/CommonFuctions.h"
#include "game/ui/ButtonDisableLink.h"

namespace {

using coretest::CoreTest;

// The expected value is text because the function returns the chosen product as a string.
struct NearCase {
    int64_t target, factor;
    const char* expected;
};

class NearValue : public ::testing::TestWithParam<NearCase> {};

TEST_P(NearValue, NearestBucketProduct) {
    EXPECT_EQ(CommonFuctions::AnalyticsNearValue(GetParam().target, GetParam().factor), GetParam().expected);
}

// The candidates are the buckets times the factor, and the closest to the target wins. With factor
// 2 the target 440 gives 400, which is bucket 200; with factor 10 the target 3 gives 10, the
// smallest bucket, 1, times 10. 20 lies 5 away from both 15 and 25 and takes the earlier, while 21
// is nearer to 25. Targets outside the range end at the first or last bucket, as -50 and 5000000
// show.
INSTANTIATE_TEST_SUITE_P(Buckets, NearValue,
                         ::testing::Values(NearCase{33, 1, "34"}, NearCase{3, 10, "10"}, NearCase{0, 1, "1"},
                                           NearCase{6, 1, "5"},  // tie between 5 and 7: the earlier
                                           NearCase{20, 1, "15"}, NearCase{21, 1, "25"},
                                           NearCase{5000000, 1, "1000000"}, NearCase{440, 2, "400"},
                                           NearCase{-50, 1, "1"}));

TEST(CommonFuctionsNames, GradeColoursAndPictures) {
    struct Case {
        int value;
        const char* color;
        const char* gradeSprite;
        const char* rune;
    };
    // The three lookups have different ranges. Colours still exist at 11 and fall back to white at
    // 0 and 12; pictures end at 5, and grade 0 shares the picture of grade 1; rune names are
    // already empty at 0 and 5. A rune name carries its own colour tags and a trailing blank, so
    // it can be put directly before other text.
    const Case cases[] = {
        {-1, "FFFFFF", "", ""},
        {0, "FFFFFF", "grade_1", ""},
        {1, "695346", "grade_1", "[AA9D8E]하급[-] "},
        {3, "0068CE", "grade_3", "[FFEF59]상급[-] "},
        {5, "A31AA9", "grade_5", ""},
        {6, "A80023", "", ""},
        {11, "F53400", "", ""},
        {12, "FFFFFF", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(CommonFuctions::GetGradeColor(c.value), c.color);
        EXPECT_EQ(CommonFuctions::GetGradeSpriteFileName(c.value), c.gradeSprite);
        EXPECT_EQ(CommonFuctions::GetRuneGradeName(c.value), c.rune);
    }
}

// Elements run from 0 to 4, so 5 is the first index past the end. A bad index gives an empty name
// instead of reading outside the names.
TEST(CommonFuctionsNames, ElementPictures) {
    EXPECT_EQ(CommonFuctions::GetElementSpriteFileName(0), "rune_dark");
    EXPECT_EQ(CommonFuctions::GetElementPetFrameFileName(2), "inframe1_light");
    EXPECT_EQ(CommonFuctions::GetElementWeaponFrameFileName(4), "mainweapon_wind");
    for (int bad : {-1, 5, 1000}) {
        EXPECT_EQ(CommonFuctions::GetElementSpriteFileName(bad), "");
        EXPECT_EQ(CommonFuctions::GetElementPetFrameFileName(bad), "");
        EXPECT_EQ(CommonFuctions::GetElementWeaponFrameFileName(bad), "");
    }
}

struct TimeCase {
    const char* text;
    int64_t unix;
};

class KoreanTime : public ::testing::TestWithParam<TimeCase> {};

TEST_P(KoreanTime, TextInKoreanTimeGivesUnixSeconds) {
    // Texts that are not dates get logged, so the log is muted for the call. The check below is an
    // EXPECT, which does not leave the test on failure, so the old sink is always put back.
    engine::Log::Sink previous = engine::Log::setSink([](engine::LogLevel, std::string_view) {});
    EXPECT_EQ(CommonFuctions::strToTime(GetParam().text), GetParam().unix);
    engine::Log::setSink(previous);
}

// Korean time is nine hours ahead of UTC, so 09:00 on the first day of 1970 is 0. Midnight on
// 2024-03-01 is 15:00 UTC the day before: 1709164800 + 54000 = 1709218800. Missing seconds or a
// missing time count as zero. A failed parse also returns 0, so a caller can't tell it from the
// first case.
INSTANTIATE_TEST_SUITE_P(
    Texts, KoreanTime,
    ::testing::Values(TimeCase{"1970-01-01 09:00:00", 0}, TimeCase{"2024-02-29 12:30:15", 1709177415},
                      TimeCase{"2024/02/29 12:30", 1709177400}, TimeCase{"2024-03-01", 1709218800},
                      TimeCase{"2024-03-01T00:00:00", 1709218800},
                      // not a date: logged, 0
                      TimeCase{"", 0}, TimeCase{"yesterday", 0}, TimeCase{"2023-02-29 00:00:00", 0},
                      TimeCase{"2024-13-01 00:00:00", 0}, TimeCase{"2024-01-01 24:00:00", 0},
                      TimeCase{"2024-01/01 10:00:00", 0}));

// The result is (hour - 9) x 3600 seconds, negative before nine: hour 0 gives -32400 and hour 24
// gives 15 x 3600 = 54000.
TEST(CommonFuctionsTime, KoreanHourOffset) {
    EXPECT_EQ(CommonFuctions::GetKorTime(0), -32400);
    EXPECT_EQ(CommonFuctions::GetKorTime(9), 0);
    EXPECT_EQ(CommonFuctions::GetKorTime(24), 54000);
}

TEST_F(CoreTest, RealTimeIsTheWallClockInWholeSeconds) {
    // The fraction is .9 to show that it is cut off; rounding would give 1700000124.
    wall->setUtc(1700000123.9);
    EXPECT_EQ(CommonFuctions::GetRealTimeSec(), 1700000123);
}

TEST(CommonFuctionsText, FormatFillsEveryPlaceholder) {
    EXPECT_EQ(CommonFuctions::FormatText("{0}초 후에 다시 시도하세요", "180"), "180초 후에 다시 시도하세요");
    EXPECT_EQ(CommonFuctions::FormatText("x{0} / x{0}", "5"), "x5 / x5");
    EXPECT_EQ(CommonFuctions::FormatText("no placeholder", "5"), "no placeholder");
}

TEST(CommonFuctionsText, FormatFillsNumberedPlaceholdersAndKeepsUnknownBraces) {
    struct Case {
        const char* pattern;
        const char* expected;
    };
    // The arguments are "1", "5" and "9" for numbers 0 to 2, so "{1} before {0}" becomes "5 before
    // 1". Number 3 has no argument and stays as written, as do braces that hold no number or are
    // never closed.
    const Case cases[] = {
        {"{0}시간 {1}분 {2}초", "1시간 5분 9초"},
        {"{1} before {0}", "5 before 1"},
        {"total {0:N0}", "total 1"},  // the caller formats the number; the format is dropped
        {"{3} is not given", "{3} is not given"},
        {"{x} and {", "{x} and {"},
        {"}{0}{", "}1{"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CommonFuctions::FormatText(c.pattern, {"1", "5", "9"}), c.expected) << c.pattern;
}

// The shipped word list in all six languages: the words players try in nicknames, with the spaced
// and digit spellings the plain substring match does not fold, and none of the ordinary words and
// names that merely contain a short swear word.
TEST_F(CoreTest, WordFilterFindsListedWordsAnywhereInTheText) {
    struct Case {
        const char* text;
        bool bad;
    };
    // Since the match is by substring, each false case guards against a list entry that is too
    // short: "ass" would hit Classic, and an empty entry would hit every text. When adding a word,
    // add ordinary words that contain it here.
    const Case cases[] = {// Korean, with digits, blanks and Latin-keyboard spellings.
                          {"나는씨발놈", true},
                          {"씨 발", true},
                          {"씨1발", true},
                          {"xXtlqkfXx", true},
                          {"ssibal77", true},
                          {"검은 병신", true},
                          {"병1신", true},
                          {"개 새끼", true},
                          {"미친놈", true},
                          {"ㅄ", true},
                          {"짱깨", true},
                          {"용사123", false},
                          {"개구리", false},
                          {"조카", false},
                          {"씨앗", false},
                          {"세끼밥", false},
                          // English, with leet and spaced spellings.
                          {"TLQKF", true},
                          {"FuckYou", true},
                          {"f u c k", true},
                          {"fvck", true},
                          {"sh1tlord", true},
                          {"b1tch", true},
                          {"n1gger", true},
                          {"Hello Hero", false},
                          {"Peacock", false},
                          {"Therapist", false},
                          {"Grape", false},
                          {"Classic", false},
                          {"Analyst", false},
                          // Japanese.
                          {"死ね", true},
                          {"タヒね", true},
                          {"キチガイ", true},
                          {"シネマ", false},
                          {"バカンス", false},
                          {"カスタム", false},
                          {"ころすけ", false},
                          // Chinese, simplified and traditional.
                          {"操你", true},
                          {"傻逼王", true},
                          {"幹你娘", true},
                          {"靠北", true},
                          {"三小时", false},
                          {"龍騎士", false},
                          // Spanish.
                          {"HijoDePuta", true},
                          {"mierda", true},
                          {"Cabrón", true},
                          {"gilipollas", true},
                          {"Computadora", false},
                          {"Vergara", false},
                          {"Cálculo", false},
                          {"pijama", false},
                          {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CommonFuctions::isContainBadMent(c.text), c.bad);
    }
    // At least the 377 words of the full list, each once.
    EXPECT_GE(CommonFuctions::m_BadmentList.size(), 377u);
    // A set keeps one copy of each word, so its size is smaller than the list's as soon as a word
    // is repeated.
    std::set<std::string> words(CommonFuctions::m_BadmentList.begin(), CommonFuctions::m_BadmentList.end());
    EXPECT_EQ(words.size(), CommonFuctions::m_BadmentList.size()) << "a word is listed twice";
}

TEST_F(CoreTest, SubButtonLabelsFollowTheButtonState) {
    auto& buttonObject = eng.scene().root().createChild("Button");
    auto& button = buttonObject.addComponent<engine::Button>();
    auto& linked = buttonObject.createChild("Caption");
    auto& linkedLabel = linked.addComponent<engine::Label>();
    linked.addComponent<ButtonDisableLink>();
    // The caption is inactive on purpose: the colour change must reach hidden labels too.
    linked.setActive(false);
    auto& plainLabel = buttonObject.createChild("Plain").addComponent<engine::Label>();
    // Neither grey nor white, so a repaint in either state would show. This label has no
    // ButtonDisableLink and must keep its colour.
    plainLabel.setColor(engine::Color::rgb255(10, 20, 30));

    button.setIsEnabled(false);
    // The test calls this after each change of the enabled flag, and the linked label takes its
    // colour from the flag at that moment.
    CommonFuctions::ActiveSubBtnState(&button);
    EXPECT_EQ(linkedLabel.color(), engine::Color::grey());
    button.setIsEnabled(true);
    CommonFuctions::ActiveSubBtnState(&button);
    EXPECT_EQ(linkedLabel.color(), engine::Color::white());
    EXPECT_EQ(plainLabel.color(), engine::Color::rgb255(10, 20, 30));
    // A null button must be accepted without a crash.
    CommonFuctions::ActiveSubBtnState(nullptr);
}

}  // namespace
