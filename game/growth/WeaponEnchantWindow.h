#pragma once
// The weapon enchant: while the enchant button is held, points flow into the weapon's experience a
// slice per frame (a twentieth of the level's need, never past the level's end, never more points
// than held). Each level gained raises the attack, floats "Level +1! ATK +n" and may unlock a
// passive. At the level cap (or above it, for a weapon loaded that way) the enchant button gives way
// to the upgrade button. Opened from a deck slot (which may swap the weapon out) or from the bag.
//
// The window holds the profile's shared pointer to its weapon, so a weapon destroyed meanwhile stays
// valid here.
#include <array>
#include <memory>

#include "engine/guard/Guarded.h"
#include "game/core/RegisteredComponent.h"
#include "game/growth/GrowthFrame.h"

namespace engine {
class Button;
class GameObject;
class Label;
class Slider;
class Sprite;
}  // namespace engine
class WeaponData;
class WeaponPassiveSlot;
class WeaponSlot;

class WeaponEnchantWindow : public RegisteredComponent {
  public:
    static constexpr int kPanelDepth = 510;
    static constexpr int kSlicesPerLevel = 20;
    static constexpr int kLevelUpText = 114;
    static constexpr float kCardY = 31;
    static constexpr float kIconY = 286;  // the weapon's tile, in the card's space
    static constexpr float kTextY = 250;  // the floating texts start on the tile, clear of its name
    static constexpr const char* kTickSound = "SFX_Enchant_Tick";
    static constexpr const char* kLevelUpSound = "SFX_Weapon_LevelUp";
    static constexpr float kTickSeconds = 0.1f;

    std::shared_ptr<WeaponData> m_pWeaponData;
    int m_SettingSlotIndex = -1;  // deck slot 0-4 the window was opened from; -1 from the bag
    engine::GuardedInt m_iCurLevel = 1;
    engine::GuardedInt m_iMaxLevel = 0;
    engine::GuardedLong m_iCurExp = 0;  // experience inside the current level
    engine::GuardedLong m_iMaxExp = 0;  // experience the current level needs
    bool m_EnchantOn = false;
    bool m_isVisible = false;
    std::array<WeaponPassiveSlot*, 2> m_WeaponPassiveSlot{};

    GrowthFrame m_Frame;
    WeaponSlot* m_WeaponSlot = nullptr;
    engine::Label* m_NameLabel = nullptr;
    engine::Sprite* m_StarSprite = nullptr;
    engine::Label* m_LevelLabel = nullptr;
    engine::Label* m_ATKLabel = nullptr;
    engine::Label* m_NextLevelLabel = nullptr;
    engine::Label* m_NextATKLabel = nullptr;
    engine::Slider* m_ExpGauge = nullptr;
    engine::Label* m_ExpLabel = nullptr;
    engine::GameObject* m_EnchantBtn = nullptr;
    engine::GameObject* m_UpgradeBtn = nullptr;
    engine::GameObject* m_ChangeBtn = nullptr;
    engine::GameObject* m_EnchantEffect = nullptr;
    engine::GameObject* m_LevelChangeEffect = nullptr;

    static engine::GameObject& Build(engine::GameObject& uiRoot);

    // Nothing when visible (or for a weapon whose kind the table lacks); otherwise the hint, the
    // weapon and slot are kept, the enchant released, and the window shown.
    void OpenWindow(std::shared_ptr<WeaponData> _pWeaponData, int _SettingSlotIndex = -1);
    // Releases the enchant and hides; nothing when hidden.
    void CloseWindow();
    // Name, grade, icon, passives, upgrade stars, then UpdateExp.
    void UpdateWindow();
    // Levels, attack and experience; the level-up text, effect and quest when the level changed.
    void UpdateExp();

    void OnPressEnchant();
    void OnReleaseEnchant();
    // Takes the weapon out of its deck slot (only while the slot still holds it) and closes.
    void ClickChangeBtn();
    // Closes and opens the upgrade window for the same weapon.
    void ClickUpgradeBtn();

    // One frame of holding: what Update does while visible and held.
    void EnchantStep();
    bool AtLevelCap() const { return m_iCurLevel >= m_iMaxLevel; }

  protected:
    void Update() override;

  private:
    void PlayTick();
    engine::Button* EnchantButton() const;

    bool m_PressedByPointer = false;  // released when the pointer lets go, also off the button
    float m_TickTime = 0;
};
