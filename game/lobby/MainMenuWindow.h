#pragma once
// The bottom menu bar of the lobby and the battle: six toggle buttons (character, pets, weapons, bag,
// options, shop) and three new-marks telling the player that a character level, a pet rank-up or a
// weapon upgrade is affordable.
//
// A toggle button closes its window when it is visible; otherwise it first closes every main-menu
// window (HideAllWindow) and then opens its own. While the bar is visible the marks are recomputed at
// once and then every kMarkUpdateSeconds.
#include "game/core/RegisteredComponent.h"

namespace engine {
class GameObject;
}

class MainMenuWindow : public RegisteredComponent {
  public:
    static constexpr float kMarkUpdateSeconds = 5.f;

    // Builds the bar under the interface root (hidden), fills Main::m_MainMenuWindow and returns the
    // window's root object.
    static engine::GameObject& Build(engine::GameObject& uiRoot);

    void OpenWindow();
    void CloseWindow();
    // Closes every window a menu button can lead to (growth, inventory, shops, options, rankings,
    // exchanges, results of special bosses, language, messages, nickname, mail box).
    void HideAllWindow();

    void ClickMyCharBtn();
    void ClickPetBtn();
    void ClickWeaponBtn();
    void ClickInventoryBtn();
    void ClickMenuBtn();
    void ClickShopBtn();

    // Shown exactly when the points cover the experience still missing to the next level.
    void UpdateCharMark();
    // Shown exactly when some pet holds at least its rank + 1 cards.
    void UpdatePetMark();
    // Shown exactly when the upgrade window would upgrade some owned weapon now: at (or above) its
    // maximum level, with the materials of its next upgrade held (WeaponUpgradeWindow::IsUpgradeReady).
    void UpdateWeaponMark();

    bool m_isVisible = false;
    engine::GameObject* m_MainPanel = nullptr;
    engine::GameObject* m_CharNewMark = nullptr;
    engine::GameObject* m_PetNewMark = nullptr;
    engine::GameObject* m_WeaponNewMark = nullptr;
    // Countdown to the next mark update; 0 refreshes on the first visible frame.
    float m_fUpdateTime = 0.f;

  protected:
    void Update() override;
};
