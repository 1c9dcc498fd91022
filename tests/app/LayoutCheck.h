#pragma once
// Reads the laid-out tree of a UI root after a frame and names every layout fault a player would
// see: a label's text outside its box, over the rim of the button or frame it sits on, cut with an
// ellipsis or shrunk below the readable size, two labels' texts on top of each other, a label
// running across the edge of a button, a drawn element outside the window, and an element so close
// to the window's edge that it looks cut off. Backgrounds and backdrops that cover the whole window
// reach past it; bands that span the window (a menu bar along the bottom, a side panel from top to
// bottom) may sit on the edge they run along.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RenderBackend.h"

namespace engine {
class UiRoot;
class Screen;
}  // namespace engine

struct LayoutProblem {
    std::string id;    // the element's object path under the UI root
    std::string text;  // the label's text, empty for other elements
    std::string what;  // what is wrong, with the measures
};

class LayoutCheck {
  public:
    // How far, in canvas units, an element that does not span the window keeps from its edges:
    // about 4 pixels on the smallest phone; anything closer reads as running off the screen.
    static constexpr float kEdgeMargin = 6.f;

    // `screen` gives the window (Screen::visibleRect) and the phone's width in it (Screen::safeRect).
    static std::vector<LayoutProblem> Inspect(engine::UiRoot& root, engine::TextMeasurer& measurer,
                                              const engine::Screen& screen);
    // One line per problem, for a test's failure message.
    static std::string Report(const std::vector<LayoutProblem>& problems);
};
