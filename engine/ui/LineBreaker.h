#pragma once
// Where a line of text may end. The Unicode line-breaking algorithm (libunibreak) gives the
// opportunities; two rules readers expect are added on top: Japanese and Chinese lines never begin
// with a small kana or the long-vowel mark (strict kinsoku; the library treats them as ordinary
// ideographs), a katakana word is never split, and Korean, which separates its words with spaces,
// breaks only at spaces.
#include <string_view>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

class LineBreaker {
  public:
    enum class Break : unsigned char { None, Allowed, Mandatory };

    // One entry per byte: whether a line may end after that byte. Bytes inside a character are
    // None; the last byte of the text is Mandatory. The face chooses the language's rules.
    static std::vector<Break> opportunities(std::string_view utf8, FontFace face);
};

}  // namespace engine
