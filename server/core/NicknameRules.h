#pragma once
// What a chosen nickname must be. The typed text may hold no format character (zero-width and
// bidirectional marks, Unicode category Cf) and no control character; it is then stored in its NFKC
// form, which must be well-formed UTF-8 of nicknameMinChars to nicknameMaxChars characters (code
// points) with none of the refused marks (reply and table separators) and no blank at either end.
// Words of the filter list and uniqueness are judged on the folded key (NicknameFolding), so case,
// width and look-alike letters get around neither. A nickname from the platform at account creation
// passes the character and word rules or is not kept.
#include <optional>
#include <string>
#include <string_view>

#include "server/core/BadWordList.h"
#include "server/core/ServerSettings.h"

class NicknameRules {
  public:
    // Characters a nickname may not hold, beyond format and control characters.
    static constexpr std::string_view kRefusedMarks = "&`?,|;\"\\<>";
    // The kind of unique key in use; claims of an older kind are re-keyed at start (NicknameKeys).
    static constexpr int kKeyVersion = 2;

    struct Checked {
        std::string nickname;                // as it would be stored (NFKC)
        std::optional<std::string> refusal;  // a short English sentence the player is shown
    };
    static Checked check(std::string_view typed, const ServerSettings& settings, const BadWordList& badWords);
    // The display name a new account starts with, or empty when it fails the character or word rules
    // (it holds no key: display names need not be unique).
    static std::string creationNickname(std::string_view displayName, const BadWordList& badWords);
    // The folded key of a (stored) nickname, blanks at the ends ignored.
    static std::string uniqueKey(std::string_view nickname);
};
