#pragma once
// Fades a panel: Show makes it opaque and active at once; Hide fades it out in 1 s and then
// deactivates it (CloseEnd). A Show during the fade stops the fade.
#include "engine/core/Component.h"
#include "engine/tween/TweenManager.h"

namespace engine {
class GameObject;
}

class PanelActionManager : public engine::Component {
  public:
    engine::GameObject* m_Panel = nullptr;  // the faded panel; this component's object when unset

    void Show();
    void Hide();
    void CloseEnd();
    void changeAlpha(float newAlphaValue);

  protected:
    void OnDestroy() override;

  private:
    engine::GameObject& panel();
    engine::TweenId fade_ = 0;
};
