#pragma once
// The result of an upgrade: the weapon with its new stars, its level against the new cap and its
// attack; half a second after it pops up, "+10" and "+n ATK" rise beside them with the summon effect
// and its sound.
#include <memory>

#include "game/core/RegisteredComponent.h"
#include "game/growth/GrowthFrame.h"

namespace engine {
class GameObject;
class Label;
class Sprite;
}  // namespace engine
class WeaponData;
class WeaponSlot;

class WeaponUpgradeResultWindow : public RegisteredComponent {
  public:
    static constexpr int kPanelDepth = 530;
    static constexpr float kEffectDelay = 0.5f;
    static constexpr float kRiseY = 18;
    static constexpr float kRiseSeconds = 1;
    static constexpr const char* kRevealSound = "SFX_PickItem_02";

    std::shared_ptr<WeaponData> m_pWeaponData;
    bool m_isVisible = false;

    GrowthFrame m_Frame;
    WeaponSlot* m_WeaponSlot = nullptr;
    engine::Sprite* m_StarSprite = nullptr;
    engine::Label* m_LevelLabel = nullptr;
    engine::Label* m_ATKLabel = nullptr;
    engine::Label* m_LevelUpLabel = nullptr;  // "+10"
    engine::Label* m_ATKUpLabel = nullptr;    // "+{0} ATK"
    engine::GameObject* m_SummonEffect = nullptr;

    static engine::GameObject& Build(engine::GameObject& uiRoot);

    void OpenWindow(std::shared_ptr<WeaponData> _pWeaponData);
    void CloseWindow();
    void UpdateWindow();

  private:
    void PlayEffect();
};
