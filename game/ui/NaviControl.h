#pragma once
// A panel navigator: what the next and previous buttons drive. The object carrying it is tagged
// "NaviControl" so the buttons can find it.
#include "engine/core/Component.h"

class NaviControl : public engine::Component {
  public:
    static constexpr const char* kTag = "NaviControl";

    // Shows the next page.
    virtual void ButtonRightClick() = 0;
    // Shows the previous page.
    virtual void ButtonLeftClick() = 0;
};
