/*
 * Gathers independent static helpers for time, names, number and text formatting, word filtering
 * and button labels. The time functions meet at one offset: strToTime and GetKorTime both subtract
 * nine hours to get from Korean clock time to Unix time. The name functions turn an index out of
 * range into a default instead of failing. The word filter is the one part with state, a list and
 * a loaded flag that isContainBadMent fills on first use.
 */
#include "game/core/CommonFuctions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/ui/ButtonDisableLink.h"

namespace {

constexpr int32_t kKoreaOffsetSeconds = 9 * 3600;

// The range test comes before the cast, as a negative index would otherwise become a huge size_t.
std::string pick(const std::array<const char*, 5>& names, int index) {
    return index >= 0 && index < 5 ? names[static_cast<size_t>(index)] : "";
}

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
    // January and February count as months of the year before, which puts the leap day at the end
    // of the counted year.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted first to round down: year -1
    // gives (-1 - 399) / 400 = -1, not 0.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the year counted from 1 March as 0. For 1 April, m - 3 is 1 and (153 + 2) / 5 = 31,
    // the length of March. The -3 wraps in unsigned arithmetic but the sum comes out right.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days; 719468 is the distance from 0000-03-01 to 1970-01-01,
    // so that this date gives 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

bool isLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int daysInMonth(int y, int m) {
    static constexpr std::array<int, 12> days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be 1 to 12 because it indexes the array; strToTime tests it before calling.
    return m == 2 && isLeap(y) ? 29 : days[static_cast<size_t>(m - 1)];
}

// Changes the bytes A to Z alone, so the bytes of multi-byte UTF-8 letters such as Hangul stay
// intact.
std::string lowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

}  // namespace

int32_t CommonFuctions::GetRealTimeSec() {
    double utc = engine::Engine::hasCurrent() ? engine::Engine::current().wallClock().utcSeconds()
                                              : static_cast<double>(std::time(nullptr));
    return static_cast<int32_t>(static_cast<int64_t>(std::trunc(utc)));
}

int64_t CommonFuctions::strToTime(std::string_view text) {
    std::string s(text);
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0, used = 0;
    char s1 = 0, s2 = 0, sep = 0;
    // The %n stores how many characters were read but does not count as a field, so a full date
    // gives 5. The time, if there is one, starts at that position.
    int fields = std::sscanf(s.c_str(), "%d%c%d%c%d%n", &y, &s1, &mo, &s2, &d, &used);
    bool ok = fields >= 5 && s1 == s2 && (s1 == '-' || s1 == '/' || s1 == '.');
    std::string_view rest = ok ? std::string_view(s).substr(static_cast<size_t>(used)) : std::string_view();
    if (ok && !rest.empty()) {
        std::string time(rest);
        // The %c takes the blank or T without skipping it. Three fields mean hours and minutes
        // without seconds, four include the seconds.
        int n = std::sscanf(time.c_str(), "%c%d:%d:%d", &sep, &h, &mi, &sec);
        ok = (sep == ' ' || sep == 'T') && n >= 3;
        if (n == 3) sec = 0;
    }
    // The month range has to stand before daysInMonth, which relies on it. A seconds value of 60
    // is let through, as in a leap second.
    ok = ok && mo >= 1 && mo <= 12 && d >= 1 && d <= daysInMonth(y, mo) && h >= 0 && h < 24 && mi >= 0 &&
         mi < 60 && sec >= 0 && sec < 61;
    if (!ok) {
        engine::Log::error("not a date and time: \"" + s + "\"");
        return 0;
    }
    int64_t days = daysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d));
    // The text is Korean clock time, so the offset comes off: "1970-01-02 00:00:00" gives 86400 -
    // 32400 = 54000. "1970-01-01 09:00:00" gives 0, the same value as text that cannot be read.
    return days * 86400 + h * 3600 + mi * 60 + sec - kKoreaOffsetSeconds;
}

int32_t CommonFuctions::GetKorTime(int hour) {
    // Hour 0 gives -32400 and hour 9 gives 0; hours before 9 are negative because that time falls
    // on the previous UTC day.
    return hour * 3600 - kKoreaOffsetSeconds;
}

std::string CommonFuctions::GetElementSpriteFileName(int element) {
    return pick({"rune_dark", "rune_fire", "rune_light", "rune_water", "rune_wind"}, element);
}

std::string CommonFuctions::GetElementPetFrameFileName(int element) {
    return pick({"inframe1_dark", "inframe1_fire", "inframe1_light", "inframe1_water", "inframe1_wind"},
                element);
}

std::string CommonFuctions::GetElementWeaponFrameFileName(int element) {
    return pick(
        {"mainweapon_dark", "mainweapon_fire", "mainweapon_light", "mainweapon_water", "mainweapon_wind"},
        element);
}

std::string CommonFuctions::GetGradeSpriteFileName(int grade) {
    if (grade == 0) return "grade_1";
    return grade >= 1 && grade <= 5 ? "grade_" + std::to_string(grade) : "";
}

std::string CommonFuctions::GetGradeColor(int grade) {
    static constexpr std::array<const char*, 11> colors = {"695346", "008D00", "0068CE", "EF6500",
                                                           "A31AA9", "A80023", "00AEC4", "F1B200",
                                                           "E000EC", "EE2C00", "F53400"};
    return grade >= 1 && grade <= 11 ? colors[static_cast<size_t>(grade - 1)] : "FFFFFF";
}

std::string CommonFuctions::GetRuneGradeName(int grade) {
    switch (grade) {
        case 1:
            return "[AA9D8E]하급[-] ";
        case 2:
            return "[F89A4C]중급[-] ";
        case 3:
            return "[FFEF59]상급[-] ";
        default:
            return "";
    }
}

std::string CommonFuctions::AnalyticsNearValue(int64_t target, int64_t factor) {
    static constexpr std::array<int64_t, 25> buckets = {
        1,   2,   3,   4,   5,    7,    10,   15,   25,   34,    50,     70,     100,
        150, 200, 400, 600, 1000, 1500, 2000, 2500, 5000, 10000, 100000, 1000000};
    int64_t best = buckets[0] * factor;
    float bestDistance = std::fabs(static_cast<float>(target) - static_cast<float>(best));
    for (int64_t bucket : buckets) {
        int64_t product = bucket * factor;
        float distance = std::fabs(static_cast<float>(target) - static_cast<float>(product));
        // The strict comparison keeps the earlier bucket on a tie: with factor 1, target 6 lies 1
        // away from both 5 and 7 and gives "5". Distances are floats, so very large values that
        // differ slightly can tie as well.
        if (distance < bestDistance) {
            best = product;
            bestDistance = distance;
        }
    }
    return std::to_string(best);
}

std::string CommonFuctions::FormatThousands(int64_t value) {
    const bool negative = value < 0;
    // Digits of the magnitude; unsigned so the most negative value has one too.
    const uint64_t magnitude = negative ? 0ULL - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    const std::string digits = std::to_string(magnitude);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the digits left are a multiple of three: "1234567" gets one
        // before index 1 and one before index 4. The test i > 0 prevents a leading comma for
        // "123".
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

std::string CommonFuctions::FormatClearTime(float seconds) {
    // Rounding once before the split lets the carry reach the minutes: 59.9996 becomes 60000 ms
    // and reads 1:00.000, not 0:60.000. NaN fails the comparison and reads as zero.
    const long long millis = seconds > 0 ? std::llround(static_cast<double>(seconds) * 1000.0) : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld.%03lld", millis / 60000, millis / 1000 % 60, millis % 1000);
    return text;
}

std::string CommonFuctions::FormatText(std::string_view pattern, std::string_view arg0) {
    return FormatText(pattern, {arg0});
}

std::string CommonFuctions::FormatText(std::string_view pattern,
                                       std::initializer_list<std::string_view> args) {
    // "{N}" and "{N:format}" both take argument N as it is given: callers format numbers themselves.
    // A brace that names no given argument stays as written.
    std::string out;
    size_t start = 0;
    while (start < pattern.size()) {
        size_t open = pattern.find('{', start);
        size_t close = open == std::string_view::npos ? open : pattern.find('}', open);
        // Without a complete pair of braces the loop ends, and the rest of the pattern is copied
        // as it stands after it.
        if (close == std::string_view::npos) break;
        std::string_view inside = pattern.substr(open + 1, close - open - 1);
        std::string_view number = inside.substr(0, inside.find(':'));
        size_t index = 0;
        // The limit of two digits keeps std::stoi from overflowing and throwing; "{100}" is copied
        // as written.
        bool isIndex = !number.empty() && number.size() <= 2 &&
                       std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (isIndex) index = static_cast<size_t>(std::stoi(std::string(number)));
        out.append(pattern.substr(start, open - start));
        if (isIndex && index < args.size())
            out.append(*(args.begin() + index));
        else
            out.append(pattern.substr(open, close - open + 1));
        // The search goes on in the pattern behind the brace, so braces inside an inserted
        // argument are not filled in turn.
        start = close + 1;
    }
    out.append(pattern.substr(std::min(start, pattern.size())));
    return out;
}

void CommonFuctions::LoadBadmentList() {
    m_BadmentList.clear();
    if (!engine::Engine::hasCurrent()) {
        engine::Log::error("word filter list asked for without an engine; no word is filtered");
        return;
    }
    // Set before the read, so a missing resource is tried and logged once, not at every check. The
    // return above leaves it unset, so a call made once an engine runs loads the list.
    m_BadmentLoaded = true;
    auto text = engine::Engine::current().resources().loadText("Text/Badment");
    if (!text) {
        engine::Log::error("word filter list \"Text/Badment\" is missing; no word is filtered");
        return;
    }
    size_t start = 0;
    while (start <= text->size()) {
        size_t end = text->find('\n', start);
        if (end == std::string::npos) end = text->size();
        std::string word = lowerAscii(std::string_view(*text).substr(start, end - start));
        // Files with Windows line ends leave a carriage return on each word, which would keep it
        // from matching.
        if (!word.empty() && word.back() == '\r') word.pop_back();
        // An empty word would be found in every text and so reject them all.
        if (!word.empty()) m_BadmentList.push_back(std::move(word));
        start = end + 1;
    }
}

bool CommonFuctions::isContainBadMent(std::string_view text) {
    if (!m_BadmentLoaded) LoadBadmentList();
    std::string lowered = lowerAscii(text);
    // This is a plain substring search, so a listed word also matches inside a longer one.
    for (const std::string& word : m_BadmentList)
        if (lowered.find(word) != std::string::npos) return true;
    return false;
}

void CommonFuctions::ActiveSubBtnState(engine::Button* button) {
    if (!button) return;
    // The state is read once, so call this again after enabling or disabling the button.
    engine::Color color = button->isEnabled() ? engine::Color::white() : engine::Color::grey();
    for (ButtonDisableLink* link : button->gameObject().getComponentsInChildren<ButtonDisableLink>(true))
        if (auto* label = link->gameObject().getComponent<engine::Label>()) label->setColor(color);
}
