#pragma once
// Base of the next/previous buttons: when started it finds the object tagged "NaviControl" and
// its navigator, and forwards clicks of the Button on the same object to it.
#include "engine/core/Component.h"

class NaviControl;

class NaviButton : public engine::Component {
  public:
    NaviControl* _NaviControl = nullptr;

    // Forwards one click; does nothing (a warning was logged) when no navigator was found.
    void OnClick();

  protected:
    void Start() override;
    virtual void forward(NaviControl& navigator) = 0;
};
