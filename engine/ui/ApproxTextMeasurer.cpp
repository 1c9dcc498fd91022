/*
 * Adds a fixed width per decoded code point: "ab c" at size 10 is 3 * 5.5 + 3 = 19.5 wide, or
 * 20.475 in bold, and the height is 12.5 whatever the text.
 */
#include "engine/ui/ApproxTextMeasurer.h"

#include "engine/ui/Utf8.h"

namespace engine {

Vec2 ApproxTextMeasurer::measure(std::string_view text, float fontSize, FontFace, bool bold) {
    float width = 0;
    for (size_t pos = 0; pos < text.size();) {
        char32_t cp = 0;
        pos = utf8::next(text, pos, &cp);
        width += utf8::isCjk(cp) ? fontSize : fontSize * (cp == ' ' ? 0.3f : 0.55f);
    }
    if (bold) width *= 1.05f;
    return {width, fontSize * 1.25f};
}

ApproxTextMeasurer& ApproxTextMeasurer::shared() {
    static ApproxTextMeasurer measurer;
    return measurer;
}

}  // namespace engine
