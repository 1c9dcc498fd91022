#pragma once
// The special boss details: the boss's model, name and grade, its drops, the points it pays and its
// BP cost, and the enter button that pays the BP and starts the special boss battle. Shown and
// hidden directly (no slide).
#include <array>

#include "game/battle/DropIconSlot.h"
#include "game/core/RegisteredComponent.h"
#include "game/lobby/BossStageListSlot.h"

namespace engine {
class GameObject;
class Label;
class Sprite;
}  // namespace engine
class BossStageTable;
class CharSortOrderController;

class BossStageInfoWindow : public RegisteredComponent {
  public:
    static constexpr int kPanelDepth = 470;

    bool m_isVisible = false;
    BossStageTable* m_pBST = nullptr;
    engine::GameObject* m_MainPanel = nullptr;
    engine::Label* m_NameLabel = nullptr;
    engine::Sprite* m_GradeSprite = nullptr;
    engine::Label* m_DropPointLabel = nullptr;
    engine::Label* m_NeedBPLabel = nullptr;
    engine::GameObject* m_ModelRoot = nullptr;
    CharSortOrderController* m_ModelSortOrder = nullptr;
    DropIconSlot m_DropWeapon;
    std::array<DropIconSlot, BossStageListSlot::kDropItemCount> m_DropItems{};

    // Builds the window (hidden) under the interface root, fills Main::m_BossStageInfoWindow and
    // returns the window's root object.
    static engine::GameObject& Build(engine::GameObject& uiRoot);

    // Keeps the row, makes it the profile's current boss stage (before any payment), fills the window
    // and shows it. A null row is logged and ignored.
    void OpenWindow(BossStageTable* _pBST);
    // Hides the window when visible; the current boss stage stays.
    void CloseWindow();
    // With enough BP: pays the stage's BP, redraws the BP bar, closes this window and the boss list
    // and enters the special boss stage. With too little BP nothing happens.
    void ClickEnter();

  private:
    void UpdateWindow();
    void ShowBossModel();
};
