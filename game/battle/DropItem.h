#pragma once
// One pooled drop object: it pops out of the enemy, bounces on the ground, then flies to its kind's
// target (points to the bag) and pays on arrival: a point coin credits its points, a BP object one
// battle point; items, cards and weapons were credited by the kill and only show the way.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/battle/DropItemType.h"

namespace engine {
class GameObject;
class Label;
class Sprite;
}  // namespace engine

class DropItem : public engine::Component {
  public:
    static constexpr float kGroundPos = -110.f;
    static constexpr float kFlightSeconds = 0.5f;
    static constexpr float kFramesPerSecond = 30.f;

    bool m_Enable = false;
    DropItemType m_DropItemType = DropItemType::Point;
    int m_iPoint = 0;
    int m_iItemIndex = -1;
    int m_iCardIndex = -1;
    int m_iWeaponIndex = -1;
    engine::Vec3 m_vUpForce{};
    engine::Vec3 m_vGavity{0, -1, 0};
    engine::Vec3 m_vTotalForce{};
    float m_GroundPos = kGroundPos;
    bool m_GroundHit = false;
    float m_DelayTime = 0;
    float m_LifeTime = 0;
    bool m_CoinMove = false;
    bool m_SetActiveOnce = false;

    // The moving visual and its five looks (only the one of the kind is shown).
    engine::GameObject* MoveRootObj = nullptr;
    engine::GameObject* m_PointObj = nullptr;
    engine::GameObject* m_BPObj = nullptr;
    engine::GameObject* m_ItemSlot = nullptr;
    engine::GameObject* m_PetCardSlot = nullptr;
    engine::GameObject* m_WeaponSlot = nullptr;
    engine::Sprite* m_ItemIcon = nullptr;
    engine::Label* m_ItemCountLabel = nullptr;
    engine::Sprite* m_PetCardIcon = nullptr;
    engine::Sprite* m_WeaponIcon = nullptr;

    // Takes the object from the pool: m_Enable true, not flying, shown.
    void Enable();
    // Back to the pool: m_Enable false, running tweens stopped, hidden.
    void Disable();
    // Sets the object up for a drop of the kind carrying value (a table index for items, cards and
    // weapons) at the given world position.
    void SetDropItem(DropItemType type, int value, engine::Vec3 worldPosition);
    // One frame of the bounce; starts the flight when the life time runs out.
    void DropMotion(float deltaTime);
    // Pays what the object carries as if it had arrived (without the arrival's sound) and goes back
    // to the pool; nothing when it is not in use.
    void PayAtOnce();

    // The flights to each kind's target, 0.5 s easing in; the ...End steps run on arrival.
    void MovePoint();
    void MoveItem();
    void MoveCard();
    void MoveWeapon();
    void MoveBP();
    void MovePointEnd();
    void MoveItemEnd();
    void MoveCardEnd();
    void MoveWeaponEnd();
    void MoveBPEnd();

    // Builds the default object (the five looks) under parent, switched off.
    static DropItem& MakeDefault(engine::GameObject& parent);

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    void Reset(DropItemType type);
    void ShowLook(DropItemType type, int value);
    void StartFlight();
    void FlyTo(engine::GameObject* target, void (DropItem::*arrival)());
    // The arrival's credit: a point coin its points, a BP object one battle point, others nothing.
    void Credit();
    void Arrive();
};
