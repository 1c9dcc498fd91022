#pragma once
// Debug overlay: the frame rate "N FPS" (1 / the engine's smoothed frame time, whole number with
// thousands separators) on the label of its object, every frame. Not part of the game scene unless
// added.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

class FPSSHOW : public engine::Component {
  public:
    // "{0:N0} FPS" for a smoothed frame time; "0 FPS" for a zero or invalid one.
    static std::string FormatRate(float smoothDeltaTime);
    // A small label in the top-left corner of the canvas carrying the overlay; returns its object.
    static engine::GameObject& Build(engine::GameObject& uiRoot);

  protected:
    void Update() override;
};
