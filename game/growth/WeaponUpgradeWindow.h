#pragma once
// The weapon upgrade, reached from the enchant window at the level cap: the weapon now and after
// one more upgrade (level cap +10, attack one weapon level row higher) and the two materials it
// costs, 8 (u + 1) of item 1 and 4 (u + 1) of its element material. The upgrade always succeeds.
// It is refused with numbered text 130 when a material falls short, and also when the weapon level
// table has no row for the attack after it (the upgrade would cost materials and give nothing).
#include <array>
#include <memory>

#include "game/core/RegisteredComponent.h"
#include "game/growth/GrowthFrame.h"

namespace engine {
class GameObject;
class Label;
class Sprite;
}  // namespace engine
class ItemListSlot;
class WeaponData;
class WeaponSlot;

class WeaponUpgradeWindow : public RegisteredComponent {
  public:
    static constexpr int kPanelDepth = 520;
    static constexpr int kRefusedText = 130;
    static constexpr int kCapStep = 10;
    static constexpr const char* kUpgradeSound = "SFX_Weapon_Upgrade";

    std::shared_ptr<WeaponData> m_pWeaponData;
    std::array<int, 2> m_NeedResourceIndex{};
    std::array<int, 2> m_NeedResourceCnt{};
    bool m_UpgradeEnable = false;
    bool m_isVisible = false;

    GrowthFrame m_Frame;
    engine::Label* m_NameLabel = nullptr;
    engine::Sprite* m_GradeSprite = nullptr;
    std::array<WeaponSlot*, 2> m_WeaponSlots{};      // now, after
    std::array<engine::Sprite*, 2> m_StarSprites{};  // u, u + 1
    std::array<engine::Label*, 2> m_LevelLabels{};
    std::array<engine::Label*, 2> m_ATKLabels{};
    std::array<ItemListSlot*, 2> m_ResourceSlots{};
    std::array<engine::Label*, 2> m_ResourceLabels{};

    static engine::GameObject& Build(engine::GameObject& uiRoot);

    void OpenWindow(std::shared_ptr<WeaponData> _pWeaponData);
    void CloseWindow();
    void UpdateWindow();
    // Pays and upgrades, closes and opens the result; or message 130 and nothing else.
    void ClickUpgrade();

    // Whether the weapon level table holds the row of the attack after one more upgrade.
    static bool HasRowAfterUpgrade(const WeaponData& weapon);
    // Whether this window would upgrade the weapon now: a kind the table has, at or above its level
    // cap (the enchant window then offers the upgrade), a row after it, and both materials held.
    static bool IsUpgradeReady(const WeaponData& weapon);
};
