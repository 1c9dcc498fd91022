#pragma once
// One slot of the weapon deck screen (slot 0 the main weapon, 1-4 the sub weapons): the weapon's
// icon and its attack "{0}", or an empty socket. A tap opens the enchant window for the weapon in
// it, or the fill list for an empty slot.
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine
class WeaponData;
class WeaponSlot;

class WeaponSettingSlot : public engine::Component {
  public:
    int m_SettingSlotIndex = 0;
    std::shared_ptr<WeaponData> m_pWeaponData;
    engine::GameObject* m_Content = nullptr;  // icon and attack; hidden while the slot is empty
    engine::GameObject* m_EmptyMark = nullptr;
    WeaponSlot* m_WeaponSlot = nullptr;
    engine::Label* m_ATKLabel = nullptr;

    // Stores the slot number and the weapon (null: the slot is empty).
    void SetData(std::shared_ptr<WeaponData> _pWeaponData, int _SettingSlotIndex);
    void ClickBtn();

    struct Options {
        std::string name;
        float x = 0;
        float y = 0;
        float size = 104;  // the icon's side
        int captionId = 0;
    };
    static WeaponSettingSlot& Build(engine::GameObject& parent, const Options& options);
};
