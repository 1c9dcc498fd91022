#pragma once
// The reward window after a special boss kill: the stage's drop weapon and first two drop items (each
// shown only when it actually dropped in this fight) and the stage's point reward.
#include <array>

#include "game/battle/DropIconSlot.h"
#include "game/core/RegisteredComponent.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

class BossStageTable;

class BossStageRewardWindow : public RegisteredComponent {
  public:
    bool m_isVisible = false;
    engine::GameObject* m_MainPanel = nullptr;
    DropIconSlot m_DropWeaponSlot;
    std::array<DropIconSlot, 2> m_DropItemListSlot{};
    engine::Label* m_DropPointLabel = nullptr;
    int m_GetWeaponIndex = -1;  // what dropped in this fight; -1 for nothing
    int m_GetItemIndex = -1;
    BossStageTable* m_pBST = nullptr;

    // Forgets what dropped (at the special boss warning).
    void ResetGetIndex();
    // Shows the boss stage row of the profile's m_CurBossStageIndex.
    void OpenWindow();
    // Fills the icons and the "x{0}" point label from m_pBST and what dropped.
    void UpdateWindow();
    void CloseWindow();

    static engine::GameObject& Build(engine::GameObject& uiRoot);
};
