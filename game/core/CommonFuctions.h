#pragma once
// Stateless helpers shared by the game: time conversions on the engine's injectable wall clock,
// picture and colour names for elements and grades, the analytics bucket of a value, the word
// filter for player-typed texts and the label colouring of a disabled button.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
}

class CommonFuctions {
  public:
    // The current Unix time in whole seconds (truncated), from the engine's wall clock (the system
    // clock when no engine runs).
    static int32_t GetRealTimeSec();
    // Seconds since 1970-01-01 00:00 UTC of a Korean-time (UTC+9) date-time text
    // "YYYY-MM-DD HH:MM:SS" (also "/" or "." between the date parts, "T" before the time, seconds or
    // the whole time optional). Text that is not such a date logs an error and gives 0.
    static int64_t strToTime(std::string_view text);
    // hour * 3600 - 32400: the Unix-time offset of that hour of the day in Korean time.
    static int32_t GetKorTime(int hour);

    // Picture names by element 0-4 (dark, fire, light, water, wind); empty for other values.
    static std::string GetElementSpriteFileName(int element);
    static std::string GetElementPetFrameFileName(int element);
    static std::string GetElementWeaponFrameFileName(int element);
    // "grade_1" for grades 0 and 1, "grade_2" .. "grade_5"; empty otherwise.
    static std::string GetGradeSpriteFileName(int grade);
    // Hex colour "RRGGBB" of grades 1-11; "FFFFFF" otherwise.
    static std::string GetGradeColor(int grade);
    // The coloured rune grade word of grades 1-3 with a trailing blank; empty otherwise.
    static std::string GetRuneGradeName(int grade);

    // The product value * factor over the fixed bucket list (1, 2, 3, 4, 5, 7, 10 ... 1000000)
    // nearest to target, in decimal; on a tie the earlier bucket.
    static std::string AnalyticsNearValue(int64_t target, int64_t factor);

    // The pattern with every "{0}" replaced by arg0 (numbered texts with one placeholder).
    static std::string FormatText(std::string_view pattern, std::string_view arg0);
    // Fills "{0}", "{1}", ... (also "{0:N0}"-style ones) with the given texts, in order.
    static std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> args);
    // A whole number with thousands separators ("1,234,567"; "{0:N0}").
    static std::string FormatThousands(int64_t value);
    // Seconds as minutes, two-digit seconds and milliseconds ("1:05.500"; "m\:ss\.fff"), rounded to
    // the millisecond; minutes are counted in full, so an hour reads 60:00.000. Below 0 reads 0:00.000.
    static std::string FormatClearTime(float seconds);

    // True when a word of the list occurs in text (Latin letters compared without case).
    static bool isContainBadMent(std::string_view text);
    // The word list, read from the text resource "Text/Badment" (one word per line, Latin letters
    // lowered) on first use by isContainBadMent. A missing resource leaves it empty and is logged.
    static inline std::vector<std::string> m_BadmentList;
    static void LoadBadmentList();

    // Colours the labels under the button that carry a ButtonDisableLink white when the button is
    // enabled, grey when disabled. A null button is ignored.
    static void ActiveSubBtnState(engine::Button* button);

  private:
    static inline bool m_BadmentLoaded = false;
};
