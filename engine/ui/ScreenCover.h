#pragma once
// Grows a background widget so that it covers the whole visible screen, keeping its shape: on a
// taller phone or a wide desktop window the scenery reaches every edge instead of leaving bands.
// The size when the cover is attached is the least size (the art as designed); the widget grows
// about its own centre, wherever that sits, until it reaches the farthest screen edge. A band
// (a shade behind the lower part of the screen) may instead only widen to the window's sides,
// keeping its height.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Widget;

class ScreenCover : public Component {
  public:
    enum class Fill { Whole, Width };

    // Takes the widget on the same object and its current size as the designed size.
    void attach(Fill fill = Fill::Whole);
    // Resizes the widget for the current screen (also done on start and every frame).
    void apply();

  protected:
    void Start() override { apply(); }
    void Update() override { apply(); }

  private:
    Widget* widget_ = nullptr;
    Vec2 designSize_{};
    Fill fill_ = Fill::Whole;
};

}  // namespace engine
