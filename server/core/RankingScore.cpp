/*
 * Turns report text into whole-number scores and scores back into reply text. Both parsers require
 * the entire text to be one number and refuse through a helper that throws, so each check can rely
 * on those before it.
 */
#include "server/core/RankingScore.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "server/core/CommandError.h"

namespace {

[[noreturn]] void refuse(const char* key, const char* reason) {
    throw CommandError(CommandFailure::Refused, std::string(key) + " " + reason);
}

}  // namespace

int64_t RankingScore::parseClearTime(std::string_view text, double minSeconds) {
    double seconds = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // Tested before the general error check, so that a number too large to hold is not reported as
    // "not a number".
    if (error == std::errc::result_out_of_range) refuse("ClearTime", "is beyond range");
    // from_chars stops at the first character that does not fit: "12abc" yields 12 without an
    // error, and only the end comparison refuses it.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        refuse("ClearTime", "is not a number");
    // from_chars also accepts "inf" and "nan", and a NaN would slip through the range comparisons
    // below.
    if (!std::isfinite(seconds)) refuse("ClearTime", "is not finite");
    if (std::signbit(seconds) && seconds != 0) refuse("ClearTime", "is negative");
    if (seconds == 0) refuse("ClearTime", "is zero");
    // Bounds the value at 2147483.647 seconds before it is multiplied and rounded, so llround
    // cannot overflow.
    if (seconds > static_cast<double>(kMaxClearTimeMs) / 1000) refuse("ClearTime", "is beyond range");
    if (seconds < minSeconds) refuse("ClearTime", "is faster than any possible run");
    const int64_t ms = std::llround(seconds * 1000);
    // With a very small minSeconds, 0.0004 seconds would get this far and round to 0 ms.
    if (ms <= 0) refuse("ClearTime", "is faster than any possible run");
    return ms;
}

int64_t RankingScore::parsePoints(std::string_view text) {
    int64_t points = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), points);
    if (error == std::errc::result_out_of_range) refuse("Point", "is beyond range");
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        refuse("Point", "is not a number");
    if (points < 0) refuse("Point", "is negative");
    if (points == 0) refuse("Point", "is zero");
    return points;
}

std::string RankingScore::format(RankingBoard board, int64_t score) {
    if (board == RankingBoard::Infinity) return std::to_string(score);
    char text[32];
    // The remainder is padded to three digits: 65005 gives "65.005", not "65.5".
    std::snprintf(text, sizeof text, "%lld.%03lld", static_cast<long long>(score / 1000),
                  static_cast<long long>(score % 1000));
    return text;
}
