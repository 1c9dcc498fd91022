#pragma once
// One row of the special boss list: the area banner (greyed while locked), the boss picture, name,
// boss level, the BP cost and the drops (a weapon and two items).
#include <array>

#include "engine/core/Component.h"
#include "game/battle/DropIconSlot.h"

namespace engine {
class GameObject;
class Label;
class Sprite;
}  // namespace engine
class BossStageTable;

class BossStageListSlot : public engine::Component {
  public:
    static constexpr float kHeight = 176;
    static constexpr int kDropItemCount = 2;

    bool m_isUse = false;
    BossStageTable* m_pBST = nullptr;

    engine::Sprite* m_BGSprite = nullptr;
    engine::Sprite* m_BossSprite = nullptr;
    engine::Label* m_NameLabel = nullptr;
    engine::Label* m_LevelLabel = nullptr;
    engine::Sprite* m_NeedBPSprite = nullptr;
    engine::GameObject* m_LockIcon = nullptr;
    DropIconSlot m_DropWeapon;
    std::array<DropIconSlot, kDropItemCount> m_DropItems{};

    // Shows the boss stage; the banner is "stage{bg}_off" while m_Index > m_MaxClearBossStageIndex.
    void SetSlot(BossStageTable* bst);
    // A locked stage says so (text 143), one that costs more BP than held says that (text 155);
    // otherwise the boss details open.
    void ClickBtn();

    // Creates one row (hidden) under the list's grid.
    static BossStageListSlot* Build(engine::GameObject& grid);

    // Shows the drops of a boss stage on a weapon icon and two item icons (absent entries hidden).
    static void ShowDrops(const BossStageTable& bst, DropIconSlot& weapon,
                          std::array<DropIconSlot, kDropItemCount>& items);
};
