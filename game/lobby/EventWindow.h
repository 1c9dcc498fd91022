#pragma once
// The announcement shown on the first lobby entry of each run: the event's picture and the notice
// in the current language, both pictures following the language. It stays away once its show-state
// file ("event001") holds a mark, which start-up reads; nothing in the game writes it by default, so
// the announcement shows at every start.
#include "game/core/RegisteredComponent.h"

namespace engine {
class GameObject;
}
class LanguageWidgetSprite;

class EventWindow : public RegisteredComponent {
  public:
    static constexpr const char* kShowStateFile = "event001";

    bool m_isVisible = false;
    bool m_isShowed = false;
    engine::GameObject* m_MainPanel = nullptr;
    LanguageWidgetSprite* m_BannerPicture = nullptr;
    LanguageWidgetSprite* m_PlatePicture = nullptr;

    static engine::GameObject& Build(engine::GameObject& uiRoot);

    // Nothing once shown for good (m_isShowed); otherwise the pictures follow the language and the
    // panel shows.
    void OpenWindow();
    void CloseWindow();
    // m_isShowed = the file exists and is not empty.
    void LoadShowStateFile();
    // Writes the mark "1" into the file.
    void SaveShowState();

  protected:
    void Start() override;
};
