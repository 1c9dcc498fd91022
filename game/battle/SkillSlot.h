#pragma once
// One skill button of the battle screen: the icon, the cool-down gauge, the lock shown below the
// skill's opening level and the mask shown while MP is short. Its tick (every frame while the battle
// screen is visible) runs the cool-down down and, with pet passive 8, fires a ready skill by itself.
#include "engine/core/Component.h"

class SkillTable;
namespace engine {
class GameObject;
class Label;
class Sprite;
}  // namespace engine

class SkillSlot : public engine::Component {
  public:
    static constexpr int kAutoFirePassive = 8;
    static constexpr int kOpenLevelText = 132;

    engine::GameObject* m_BtnObj = nullptr;
    engine::Sprite* m_SkillSprite = nullptr;
    engine::Sprite* m_LeftCoolTimeGauge = nullptr;
    engine::GameObject* m_LockObj = nullptr;
    engine::Label* m_OpenLevelLabel = nullptr;
    engine::GameObject* m_NoMPMaskObj = nullptr;
    SkillTable* m_pSKT = nullptr;
    // Set by SetData: the player's level is below the row's opening level. A locked skill stays
    // locked (no button, no firing) until the next SetData.
    bool m_isLocked = false;

    // Fills the frame object with the icon (skill `index`'s art until SetData), gauge, button, mask and
    // lock, and adds the slot.
    static SkillSlot& Build(engine::GameObject& frame, int index);

    // Stores the row, sets the icon and shows the button or the lock with "Lv. n".
    void SetData(SkillTable* _pSKT);
    // Fires the skill when the stage is PLAYING, no skill runs, the cool-down is over and MP covers
    // the cost: cool-down restarts, the skill starts, MP is paid. Otherwise does nothing.
    void ClickBtn();
    // One frame of `deltaTime` seconds of the cool-down and the button state.
    void Tick(float deltaTime);

  protected:
    void Update() override;

  private:
    // The row's cool-down, a tenth less while the active pet has the cool-down passive.
    float CoolTime() const;
    void ShowReady(bool ready);
};
