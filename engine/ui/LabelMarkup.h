#pragma once
// The label colour markup: "[RRGGBB]" or "[RRGGBBAA]" pushes a colour, "[-]" returns to the
// previous one (ignored when nothing was pushed); any other bracketed text stays literal.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct TextRun {
    std::string text;
    Color color;
};

class LabelMarkup {
  public:
    // Splits the text into runs of one colour each; `base` is the colour outside any markup.
    // Adjacent runs always differ in colour; empty runs are dropped.
    static std::vector<TextRun> parse(std::string_view text, Color base = Color::white());
    // The text with every recognised markup tag removed.
    static std::string strip(std::string_view text);
};

}  // namespace engine
