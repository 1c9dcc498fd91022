#pragma once
// Opening of a popup: it starts with the dimming image transparent and the popup and its close button
// at scale 0; the dim fades in over 0.5 s, the popup grows to full size from 0.25 s to 0.5 s, and the
// close button (when _isCloseOn) does the same from 1.25 s to 1.5 s.
#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Widget;
}  // namespace engine

class PopupControl : public engine::Component {
  public:
    engine::GameObject* popupPanel = nullptr;
    engine::Widget* dim = nullptr;
    bool _isCloseOn = true;
    engine::GameObject* buttonClose = nullptr;

  protected:
    // The creation-time state is applied here too: the scene sets the fields after attaching.
    void Start() override;

  private:
    void hideAll();
    void animateIn();
};
