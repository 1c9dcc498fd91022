/*
 * Turns linear progress into eased progress and translates between curves and their names.
 * evaluate() settles the ends first and then picks a formula; many of the out and in-out curves
 * are built from an "in" shape passed to out() or inOut(), the rest have their own expression.
 * Both name functions rely on one table indexed by the enumerator's value.
 */
#include "engine/tween/Easing.h"

#include <array>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>

namespace engine {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
// InOutBack draws each half at half height, so it needs a stronger pull: this value dips to about
// -0.2, halved to -0.1, which matches the dip of inBack with kBack.
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas that meet at 1, where the ball touches the floor. At t = 2/d the second piece
// gives 7.5625 * (0.5/2.75)^2 + 0.75 = 1, and the third starts from 1 too. Changing one offset
// alone makes the curve jump.
float outBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Plays the "in" shape at half size, then the same shape turned by 180 degrees. With inQuad, t =
// 0.25 gives 0.25 / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
float inOut(float t, float (*in)(float)) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float inSine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float inQuad(float t) {
    return t * t;
}
float inCubic(float t) {
    return t * t * t;
}
float inQuart(float t) {
    return t * t * t * t;
}
float inQuint(float t) {
    return t * t * t * t * t;
}
float inExpo(float t) {
    // The power alone would give 2^-10, about 0.001, at t = 0, so zero is a special case.
    return t == 0 ? 0 : std::pow(2.f, 10 * t - 10);
}
float inCirc(float t) {
    // Clamped at zero because the root of a negative number would be not-a-number.
    return 1 - std::sqrt(std::fmax(0.f, 1 - t * t));
}
float inBack(float t) {
    return (kBack + 1) * t * t * t - kBack * t * t;
}
float inElastic(float t) {
    if (t == 0 || t == 1) return t;
    return -std::pow(2.f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
}
float inBounce(float t) {
    return 1 - outBounce(1 - t);
}
float out(float t, float (*in)(float)) {
    return 1 - in(1 - t);
}

// The order must match the enumerators of Ease, since the index is cast to Ease and back.
const std::array<std::string_view, 31> kNames = {
    "linear",          "easeInSine",    "easeOutSine",    "easeInOutSine",    "easeInQuad",   "easeOutQuad",
    "easeInOutQuad",   "easeInCubic",   "easeOutCubic",   "easeInOutCubic",   "easeInQuart",  "easeOutQuart",
    "easeInOutQuart",  "easeInQuint",   "easeOutQuint",   "easeInOutQuint",   "easeInExpo",   "easeOutExpo",
    "easeInOutExpo",   "easeInCirc",    "easeOutCirc",    "easeInOutCirc",    "easeInBack",   "easeOutBack",
    "easeInOutBack",   "easeInElastic", "easeOutElastic", "easeInOutElastic", "easeInBounce", "easeOutBounce",
    "easeInOutBounce",
};

// Folds spelling variants together: "Ease_In-Out Quad" becomes "easeinoutquad". The cast to
// unsigned char is needed because std::tolower is undefined for negative char values.
std::string lowered(std::string_view s) {
    std::string r;
    for (char c : s)
        if (c != '_' && c != '-' && c != ' ')
            r.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return r;
}
}  // namespace

float evaluate(Ease ease, float t) {
    if (!(t > 0)) return 0;  // not-a-number counts as the start
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return inSine(t);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return inQuad(t);
        case Ease::OutQuad:
            return out(t, inQuad);
        case Ease::InOutQuad:
            return inOut(t, inQuad);
        case Ease::InCubic:
            return inCubic(t);
        case Ease::OutCubic:
            return out(t, inCubic);
        case Ease::InOutCubic:
            return inOut(t, inCubic);
        case Ease::InQuart:
            return inQuart(t);
        case Ease::OutQuart:
            return out(t, inQuart);
        case Ease::InOutQuart:
            return inOut(t, inQuart);
        case Ease::InQuint:
            return inQuint(t);
        case Ease::OutQuint:
            return out(t, inQuint);
        case Ease::InOutQuint:
            return inOut(t, inQuint);
        case Ease::InExpo:
            return inExpo(t);
        case Ease::OutExpo:
            return out(t, inExpo);
        case Ease::InOutExpo:
            return inOut(t, inExpo);
        case Ease::InCirc:
            return inCirc(t);
        case Ease::OutCirc:
            return out(t, inCirc);
        case Ease::InOutCirc:
            return inOut(t, inCirc);
        case Ease::InBack:
            return inBack(t);
        case Ease::OutBack:
            return out(t, inBack);
        case Ease::InOutBack: {
            float s = kBackInOut;
            return t < 0.5f ? (std::pow(2 * t, 2.f) * ((s + 1) * 2 * t - s)) / 2
                            : (std::pow(2 * t - 2, 2.f) * ((s + 1) * (t * 2 - 2) + s) + 2) / 2;
        }
        case Ease::InElastic:
            return inElastic(t);
        case Ease::OutElastic:
            return std::pow(2.f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
        case Ease::InOutElastic: {
            // The halves meet at t = 0.5, where the sine's argument is -pi/2: the second branch
            // gives -1 / 2 + 1 = 0.5.
            float c5 = 2 * kPi / 4.5f;
            return t < 0.5f ? -(std::pow(2.f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c5)) / 2
                            : (std::pow(2.f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c5)) / 2 + 1;
        }
        case Ease::InBounce:
            return inBounce(t);
        case Ease::OutBounce:
            return outBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2;
    }
    // Reached only for a value that is no enumerator; it then behaves as linear.
    return t;
}

std::optional<Ease> easeFromName(std::string_view name) {
    std::string key = lowered(name);
    // "InQuad" gains the prefix and matches "easeInQuad"; "linear" is the one name in the table
    // without it. An empty name becomes "ease", which matches nothing.
    if (key.rfind("ease", 0) != 0 && key != "linear") key = "ease" + key;
    for (size_t i = 0; i < kNames.size(); ++i)
        if (lowered(kNames[i]) == key) return static_cast<Ease>(i);
    return std::nullopt;
}

std::string_view easeName(Ease ease) {
    // at() throws std::out_of_range for a value outside the table.
    return kNames.at(static_cast<size_t>(ease));
}

}  // namespace engine
