#pragma once
// Shows a window by sliding it vertically to its resting y from off screen, and hides it by sliding
// it back out. The first Show remembers the resting y and jumps off screen; later shows start from
// wherever the panel is, so showing during a hide turns it back. Hide deactivates the panel 0.3 s
// after the call, before its 0.5 s slide has ended.
#include "engine/core/Component.h"

class VerticalShowManager : public engine::Component {
  public:
    float m_fOffsetY = 0;  // resting local y, remembered by the first Show
    bool isInit = false;

    // Cancels the panel's tweens, slides it to the resting y and activates it.
    void Show();
    // Slides the panel off screen and deactivates it 0.3 s later.
    void Hide();

  protected:
    VerticalShowManager(float offscreenY, float showSeconds)
        : offscreenY_(offscreenY), showSeconds_(showSeconds) {}

  private:
    float offscreenY_;
    float showSeconds_;
};
