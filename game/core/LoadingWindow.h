#pragma once
// The loading screen shown while a stage loads: one of two pictures chosen at random. Closing fades
// the panel out over 0.5 s and deactivates it 0.5 s after the call; opening again meanwhile cancels
// the fade so the reopened screen stays up.
#include <array>
#include <functional>

#include "game/core/RegisteredComponent.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

class LoadingWindow : public RegisteredComponent {
  public:
    static constexpr float kFadeSeconds = 0.5f;

    bool m_isVisible = false;
    engine::GameObject* m_MainPanel = nullptr;  // must carry a panel (its alpha is faded)
    std::array<engine::GameObject*, 2> m_LoadingImage{};
    engine::Label* m_LoadingLabel = nullptr;
    // Picks the picture: 0 or 1 with equal chance (replaceable for tests).
    std::function<int()> m_PickPicture;

    void OpenWindow();
    void CloseWindow();

    // Builds the loading screen (hidden) under the interface root and fills Main::m_LoadingWindow.
    static engine::GameObject& Build(engine::GameObject& uiRoot);

  private:
    int PickPicture();
};
