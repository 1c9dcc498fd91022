/*
 * Judges nicknames in two strengths and derives the key that decides whether two of them clash. A
 * typed nickname is screened raw, normalised, then put through the full rules; a platform display
 * name skips the length, mark and blank rules and yields empty text instead of a message.
 */
#include "server/core/NicknameRules.h"

#include "server/core/NicknameFolding.h"
#include "server/core/Utf8Text.h"

namespace {

std::optional<std::string> refusalOf(const std::string& nickname, const ServerSettings& settings,
                                     const BadWordList& badWords) {
    std::optional<std::u32string> chars = Utf8Text::decode(nickname);
    if (!chars) return "The nickname is not valid text.";
    if (chars->size() < settings.nicknameMinChars || chars->size() > settings.nicknameMaxChars)
        return "A nickname has " + std::to_string(settings.nicknameMinChars) + " to " +
               std::to_string(settings.nicknameMaxChars) + " characters.";
    for (char32_t c : *chars) {
        if (Utf8Text::isControl(c)) return "The nickname holds a control character.";
        if (Utf8Text::isReplacement(c)) return "The nickname is not valid text.";
        // Without the 0x80 guard the cast would drop the high bits, and Cyrillic "м" (U+043C)
        // would pass for "<" (0x3C).
        if (c < 0x80 && NicknameRules::kRefusedMarks.find(static_cast<char>(c)) != std::string_view::npos)
            return "The nickname holds a mark that is not allowed (? , | ; \" \\ < > or a reply separator).";
    }
    // front() and back() need a non-empty text, which the length check ensures while
    // nicknameMinChars is at least 1.
    if (Utf8Text::isBlank(chars->front()) || Utf8Text::isBlank(chars->back()))
        return "A nickname may not start or end with a space.";
    if (badWords.contains(nickname)) return "The nickname holds a word that is not allowed.";
    return std::nullopt;
}

}  // namespace

NicknameRules::Checked NicknameRules::check(std::string_view typed, const ServerSettings& settings,
                                            const BadWordList& badWords) {
    // This also refuses ill-formed UTF-8, which hasFormatOrControl reports as true.
    if (NicknameFolding::hasFormatOrControl(typed))
        return {std::string(typed), "The nickname holds an invisible or control character."};
    std::optional<std::string> normal = NicknameFolding::normalized(typed);
    if (!normal) return {std::string(typed), "The nickname is not valid text."};
    Checked checked{*normal, std::nullopt};
    // The rules run on the normal form, so a full-width "？" that NFKC turns into "?" is refused
    // too.
    checked.refusal = refusalOf(checked.nickname, settings, badWords);
    return checked;
}

std::string NicknameRules::creationNickname(std::string_view displayName, const BadWordList& badWords) {
    if (NicknameFolding::hasFormatOrControl(displayName)) return {};
    std::optional<std::string> normal = NicknameFolding::normalized(displayName);
    if (!normal || badWords.contains(*normal)) return {};
    return *normal;
}

// Trims spaces and tabs, then folds: "  Rowan " has first 2 and last 6, so 5 bytes are kept. Blank
// or ill-formed text gives an empty key.
std::string NicknameRules::uniqueKey(std::string_view nickname) {
    size_t first = nickname.find_first_not_of(" \t");
    size_t last = nickname.find_last_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return NicknameFolding::foldedKey(nickname.substr(first, last - first + 1));
}
