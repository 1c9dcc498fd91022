#pragma once
// The banner shown after a normal boss kill, from 1 s to 3.2 s after it, while the next stage loads.
#include "game/core/RegisteredComponent.h"

namespace engine {
class GameObject;
}

class NormalStageClearWindow : public RegisteredComponent {
  public:
    bool m_isVisible = false;
    engine::GameObject* m_MainPanel = nullptr;

    void OpenWindow();
    void CloseWindow();

    static engine::GameObject& Build(engine::GameObject& uiRoot);
};
