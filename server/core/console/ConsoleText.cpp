/*
 * Decodes operator text to code points, then tests its length and each character, throwing at the
 * first broken rule.
 */
#include "server/core/console/ConsoleText.h"

#include <optional>

#include "server/core/Utf8Text.h"
#include "server/core/console/ConsoleError.h"

void ConsoleText::check(const std::string& text, const char* what, size_t minChars, size_t maxChars) {
    std::optional<std::u32string> chars = Utf8Text::decode(text);
    const std::string name(what);
    if (!chars) throw ConsoleError(ConsoleFailure::Invalid, name + " is not UTF-8");
    // Both bounds are inclusive and count code points, not bytes, so a three-byte character counts
    // once.
    if (chars->size() < minChars || chars->size() > maxChars)
        throw ConsoleError(ConsoleFailure::Invalid, name + " has " + std::to_string(minChars) + " to " +
                                                        std::to_string(maxChars) + " characters");
    for (char32_t c : *chars) {
        if (c == '&' || c == '`')
            throw ConsoleError(ConsoleFailure::Invalid, name + " may not hold \"&\" or \"`\"");
        // Only "\n" is exempt: a text with "\r\n" line ends is refused for its "\r".
        if ((Utf8Text::isControl(c) && c != '\n') || Utf8Text::isReplacement(c))
            throw ConsoleError(ConsoleFailure::Invalid, name + " holds a control character");
    }
}
