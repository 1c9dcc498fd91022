#pragma once
// What a chosen nickname must be: well-formed UTF-8 of nicknameMinChars to nicknameMaxChars
// characters (code points), no control characters, none of the refused marks (reply and table
// separators), no blank at either end, and no word of the filter list. Nicknames are unique by
// their key: ASCII letters folded to lower case, blanks at the ends trimmed.
#include <optional>
#include <string>
#include <string_view>

#include "server/core/BadWordList.h"
#include "server/core/ServerSettings.h"

class NicknameRules {
  public:
    // Characters a nickname may not hold, beyond control characters.
    static constexpr std::string_view kRefusedMarks = "&`?,|;\"\\<>";

    // nullopt when the nickname is acceptable; otherwise the reason, a short English sentence the
    // player is shown.
    static std::optional<std::string> check(std::string_view nickname, const ServerSettings& settings,
                                            const BadWordList& badWords);
    static std::string uniqueKey(std::string_view nickname);
};
