#pragma once
// The drop objects of a battle: point coins and the card, item, weapon and BP objects that pop out
// of the enemy and fly to their targets. Pooled: free objects are reused first, in creation order,
// and none is ever destroyed.
#include <functional>
#include <vector>

#include "game/battle/DropItemType.h"
#include "game/core/RegisteredComponent.h"

namespace engine {
class GameObject;
}

class DropItem;

class DropItemManager : public RegisteredComponent {
  public:
    // More coins than this for one reward would flood the pool; the rest rides on the last coin.
    static constexpr int kMaxCoins = 200;

    engine::GameObject* m_ShowRoot = nullptr;  // where drops appear (at the enemy)
    engine::GameObject* m_BagRoot = nullptr;   // points fly here
    engine::GameObject* m_ItemRoot = nullptr;
    engine::GameObject* m_CardRoot = nullptr;
    engine::GameObject* m_WeaponRoot = nullptr;
    engine::GameObject* m_BPRoot = nullptr;
    // Makes a new drop object under the show root; the default makes the game's.
    std::function<DropItem&(engine::GameObject& showRoot)> m_Template;
    std::vector<DropItem*> m_DropItemList;

    // Points become coins (SplitPoint); any other kind one object carrying the value. Each object
    // starts at the show root. A negative point value drops nothing.
    void CreateDropItem(DropItemType type, int value);
    // The coins of a point reward: size 40000 from 100000 up, 400 below 10000, else 4000;
    // value / size + 1 coins of the size, the last one carrying the remainder (possibly 0).
    static std::vector<int> SplitPoint(int value);
    // The first free object of the pool, else a new one (null without a show root).
    DropItem* GetEmptyDropItem();
    // The target a kind flies to (null when the scene has none).
    engine::GameObject* TargetOf(DropItemType type) const;
    // Every drop still out pays at once what its arrival would pay and goes back to the pool.
    void PayOutstandingDrops();

    // Builds the manager, its show root at the enemy and the five targets on the battle screen's
    // HUD.
    static DropItemManager& Build(engine::GameObject& hud);

  protected:
    // The drops stop moving while the battle screen is hidden and the app's pause saves at once, so
    // both pay what is still out: a kill's points reach the profile before it is next saved.
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
};
