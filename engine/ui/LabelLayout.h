#pragma once
// Lays a label's text out in its rectangle and makes it fit there. The fitting rule, in order:
// the text on one line at its font size; shrunk step by step on one line (a multi-line label
// shrinks only a little this way before it prefers wrapping, unless its text is one short word);
// wrapped at the
// allowed break points (LineBreaker), shrinking further if the lines do not fit the box; and at
// the smallest size, lines cut with an ellipsis. A word is never split between its characters.
// The result is cached by the label and rebuilt only when something it depends on changes.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/ui/Label.h"
#include "engine/ui/LineBreaker.h"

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
    Fit fit;
    // What the layout was built for.
    Rect rect;
    const TextMeasurer* measurer = nullptr;
};

class LabelLayout {
  public:
    LabelLayout(const Label& label, TextMeasurer& measurer) : label_(label), measurer_(measurer) {}
    Label::Layout build();

    // Byte ranges [first, second) of the lines of `plain` wrapped to `width` at the label's font
    // size (no wrap when width <= 0): breaks at "\n" and at the allowed break points; a word wider
    // than the width stays whole on its line.
    std::vector<std::pair<size_t, size_t>> breakLines(std::string_view plain, float width);

  private:
    struct Line {
        size_t first, last;
        bool ellipsis = false;
    };
    struct Attempt {
        std::vector<Line> lines;
        float fontSize = 0;
        bool tooWide = false;  // some line is wider than the box
    };

    float measure(std::string_view text, float fontSize);
    float lineHeightAt(float fontSize);
    float blockHeight(size_t lines, float fontSize);
    Attempt lay(std::string_view plain, float width, float fontSize, bool wrap);
    void wrapParagraph(std::string_view plain, size_t start, size_t end, float width, Attempt& attempt);
    bool fits(const Attempt& attempt, float boxHeight);
    Attempt fitText(std::string_view plain);
    void truncate(std::string_view plain, Attempt& attempt, float width, float boxHeight);
    size_t ellipsisCut(std::string_view plain, const Line& line, float width, float fontSize);

    const Label& label_;
    TextMeasurer& measurer_;
    std::vector<LineBreaker::Break> breaks_;
};

}  // namespace engine
