#pragma once
// The destroy confirmation: the weapon, the question, and on the destroy button a one-second
// dismantling after which the weapon is gone and the two materials it gave back show. The yields are
// rolled when the window opens (WeaponMaterials).
//
// The weapon and its yields are fixed at the tap: closing and reopening the window (for this or
// another weapon) during the second changes neither, and the materials are credited only when the
// weapon was still there to remove, so one weapon never pays twice.
#include <array>
#include <memory>

#include "game/core/RegisteredComponent.h"
#include "game/growth/GrowthFrame.h"

namespace engine {
class Button;
class GameObject;
class Label;
class Slider;
}  // namespace engine
class ItemListSlot;
class WeaponData;
class WeaponSlot;

class DestoryWeaponResultWindow : public RegisteredComponent {
  public:
    static constexpr int kPanelDepth = 520;
    static constexpr float kDestroySeconds = 1;
    static constexpr const char* kDestroySound = "SFX_Weapon_Destroy";

    std::shared_ptr<WeaponData> m_pWeaponData;
    std::array<int, 2> m_NeedResourceIndex{};
    std::array<int, 2> m_NeedResourceCnt{};  // the rolled yields
    bool m_Destorying = false;
    bool m_isVisible = false;

    GrowthFrame m_Frame;
    engine::GameObject* m_WeaponRoot = nullptr;  // the weapon's tile and name
    WeaponSlot* m_WeaponSlot = nullptr;
    engine::Label* m_NameLabel = nullptr;
    engine::Label* m_QuestionLabel = nullptr;
    engine::GameObject* m_ResultRoot = nullptr;  // the materials given back
    std::array<ItemListSlot*, 2> m_ResultSlots{};
    engine::GameObject* m_DestroyingRoot = nullptr;
    engine::Slider* m_Gauge = nullptr;
    engine::GameObject* m_DestroyEffect = nullptr;
    engine::Button* m_DestroyButton = nullptr;

    static engine::GameObject& Build(engine::GameObject& uiRoot);

    // The hint, fresh yields for the weapon, the weapon shown and the result hidden.
    void OpenWindow(std::shared_ptr<WeaponData> _pWeaponData);
    void CloseWindow();
    void UpdateWindow();
    // Ignored while destroying or after; otherwise starts the one-second dismantling.
    void ClickDestoryBtn();

    // The end of the dismantling of `weapon`: credits the yields when it removes the weapon from the
    // inventory, counts quest 11, refills the destroy list, and shows the result when this window
    // still shows that weapon.
    void DestoryingComplete(const std::shared_ptr<WeaponData>& weapon, const std::array<int, 2>& items,
                            const std::array<int, 2>& yields);
};
