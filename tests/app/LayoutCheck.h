#pragma once
// Reads the laid-out tree of a UI root after a frame and names every layout fault a player would
// see: a label's text outside its box, cut with an ellipsis or shrunk below the readable size, two
// labels' texts on top of each other, a label running across the edge of a button, and a drawn
// element outside the window. Backgrounds and backdrops that cover the whole window reach past it.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RenderBackend.h"

namespace engine {
class UiRoot;
}

struct LayoutProblem {
    std::string id;    // the element's object path under the UI root
    std::string text;  // the label's text, empty for other elements
    std::string what;  // what is wrong, with the measures
};

class LayoutCheck {
  public:
    // `visible` is the window in canvas units (Screen::visibleRect).
    static std::vector<LayoutProblem> Inspect(engine::UiRoot& root, engine::TextMeasurer& measurer,
                                              const engine::Rect& visible);
    // One line per problem, for a test's failure message.
    static std::string Report(const std::vector<LayoutProblem>& problems);
};
