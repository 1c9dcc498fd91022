#include "game/battle/DropItemManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Panel.h"
#include "game/battle/DropItem.h"
#include "game/core/Main.h"

namespace {

// Above the fighters and the bars, below the pop-ups of the battle screen.
constexpr int kDropPanelDepth = 54;

// HUD positions: the show root over the enemy's body (its feet are 110 lower, on the ground), the
// bag at the point counter's coin (top left), the loot at the player's plate, BP at the BP slots.
const engine::Vec3 kShowRootPosition{160, -60, 0};
const engine::Vec3 kBagPosition{-270, 544, 0};
const engine::Vec3 kLootPosition{-200, 274, 0};
const engine::Vec3 kBPPosition{-224, 370, 0};

engine::GameObject& AddTarget(engine::GameObject& hud, const std::string& name, engine::Vec3 position) {
    engine::GameObject& target = hud.createChild(name);
    target.setLocalPosition(position);
    return target;
}

}  // namespace

std::vector<int> DropItemManager::SplitPoint(int value) {
    if (value < 0) return {};
    const int coin = value >= 100000 ? 40000 : (value < 10000 ? 400 : 4000);
    int count = value / coin + 1;
    if (count > kMaxCoins) count = kMaxCoins;
    std::vector<int> coins(static_cast<size_t>(count), coin);
    // Computed as the rest of the whole value, so a capped reward still pays in full.
    coins.back() = value - coin * (count - 1);
    return coins;
}

void DropItemManager::CreateDropItem(DropItemType type, int value) {
    if (type == DropItemType::Point && value < 0) {
        engine::Log::warning("DropItemManager: a negative point drop (" + std::to_string(value) +
                             ") is ignored");
        return;
    }
    const std::vector<int> values = type == DropItemType::Point ? SplitPoint(value) : std::vector<int>{value};
    for (int carried : values) {
        DropItem* item = GetEmptyDropItem();
        if (!item) return;
        item->Enable();
        item->SetDropItem(type, carried, m_ShowRoot->worldPosition());
    }
}

DropItem* DropItemManager::GetEmptyDropItem() {
    for (DropItem* item : m_DropItemList)
        if (item && !item->m_Enable) return item;
    if (!m_ShowRoot) {
        engine::Log::warnOnce("DropItemManager.root", "drop not shown: the drop manager has no show root");
        return nullptr;
    }
    DropItem& item = m_Template ? m_Template(*m_ShowRoot) : DropItem::MakeDefault(*m_ShowRoot);
    m_DropItemList.push_back(&item);
    return &item;
}

engine::GameObject* DropItemManager::TargetOf(DropItemType type) const {
    switch (type) {
        case DropItemType::Point:
            return m_BagRoot;
        case DropItemType::Item:
            return m_ItemRoot;
        case DropItemType::Card:
            return m_CardRoot;
        case DropItemType::Weapon:
            return m_WeaponRoot;
        case DropItemType::BP:
            return m_BPRoot;
    }
    return nullptr;
}

DropItemManager& DropItemManager::Build(engine::GameObject& hud) {
    engine::GameObject& root = hud.createChild("DropItemRoot");
    root.addComponent<engine::Panel>().setDepth(kDropPanelDepth);
    auto& manager = root.addComponent<DropItemManager>();
    manager.m_ShowRoot = &AddTarget(root, "ShowRoot", kShowRootPosition);
    manager.m_BagRoot = &AddTarget(root, "BagRoot", kBagPosition);
    manager.m_ItemRoot = &AddTarget(root, "ItemRoot", kLootPosition);
    manager.m_CardRoot = &AddTarget(root, "CardRoot", kLootPosition);
    manager.m_WeaponRoot = &AddTarget(root, "WeaponRoot", kLootPosition);
    manager.m_BPRoot = &AddTarget(root, "BPRoot", kBPPosition);
    return manager;
}

void DropItemManager::PayOutstandingDrops() {
    for (DropItem* item : m_DropItemList)
        if (item) item->PayAtOnce();
}

void DropItemManager::OnDisable() {
    // Being destroyed with the scene: the profile may be gone already, and the pause has saved.
    if (gameObject().isDestroyed()) return;
    PayOutstandingDrops();
}

void DropItemManager::OnApplicationPause(bool paused) {
    if (paused) PayOutstandingDrops();
}
