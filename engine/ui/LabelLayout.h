#pragma once
// Lays a label's text out in its rectangle: markup runs, explicit and word-wrapped lines, and
// alignment. The result is cached by the label and rebuilt only when something it depends on
// changes.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/ui/Label.h"

namespace engine {

struct Label::Layout {
    // One colour run of one line; `origin` is its bottom-left corner in the label's local space.
    struct Piece {
        std::string text;
        Color color;
        Vec2 origin;
        Vec2 size;
    };
    std::vector<Piece> pieces;
    int lineCount = 0;
    float lineHeight = 0;
    // What the layout was built for.
    Rect rect;
    const TextMeasurer* measurer = nullptr;
};

class LabelLayout {
  public:
    LabelLayout(const Label& label, TextMeasurer& measurer) : label_(label), measurer_(measurer) {}
    Label::Layout build();

    // Byte ranges [first, second) of the lines of `plain` when wrapped to `width` (no wrap when
    // width <= 0): breaks at "\n", after spaces and around CJK characters; a word longer than
    // the width is cut between characters.
    std::vector<std::pair<size_t, size_t>> breakLines(std::string_view plain, float width);

  private:
    float measure(std::string_view text);
    void wrapParagraph(std::string_view plain, size_t start, size_t end, float width,
                       std::vector<std::pair<size_t, size_t>>& lines);
    size_t fittingPrefix(std::string_view plain, size_t start, size_t end, float width);

    const Label& label_;
    TextMeasurer& measurer_;
};

}  // namespace engine
