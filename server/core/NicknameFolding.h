#pragma once
// Unicode for nicknames, on ICU: the normal form a nickname is stored in (NFKC, so "ｒｏｗａｎ" and
// "rowan" are one text), the characters a nickname may not hold at all, and the key under which
// look-alike nicknames collide: reduced to the confusable skeleton of Unicode TR #39 and case folded
// (NFKC_Casefold), so "Rowan", "ROWAN", "ＲＯＷＡＮ" and "Rоwan" with a Cyrillic о share one key.
#include <optional>
#include <string>
#include <string_view>

class NicknameFolding {
  public:
    // The NFKC form of `utf8`; nullopt when it is not valid UTF-8.
    static std::optional<std::string> normalized(std::string_view utf8);
    // True when `utf8` holds a format character (Unicode category Cf: zero-width and bidirectional
    // marks) or a control character (Cc), or is not valid UTF-8.
    static bool hasFormatOrControl(std::string_view utf8);
    // The key look-alikes share (see above); empty for text that is not valid UTF-8.
    static std::string foldedKey(std::string_view utf8);
};
