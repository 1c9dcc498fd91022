#pragma once
// The special boss list: two tabs (area bosses, boss kings) of boss stages paid with BP at entry.
#include <vector>

#include "game/core/RegisteredComponent.h"
#include "game/lobby/BossStageListSlot.h"
#include "game/lobby/StageListFrame.h"
#include "game/ui/ListScrollRefresh.h"
#include "game/ui/ListSlotPool.h"

namespace engine {
class GameObject;
}
class PanelShowManager;

class BossStageListWindow : public RegisteredComponent {
  public:
    static constexpr int kAreaBoss = 0;
    static constexpr int kBossKing = 1;

    bool m_isVisible = false;
    int m_BossStageType = kAreaBoss;  // tab shown; kept between openings
    engine::GameObject* m_MainPanel = nullptr;
    PanelShowManager* m_PanelShowManager = nullptr;
    StageListFrame m_Frame;
    ListSlotPool<BossStageListSlot> m_Pool;
    ListScrollRefresh m_ScrollRefresh;
    std::vector<BossStageListSlot*>& m_SlotList = m_Pool.m_SlotList;

    // Builds the window (hidden) under the interface root, fills Main::m_BossStageListWindow and
    // returns the window's root object.
    static engine::GameObject& Build(engine::GameObject& uiRoot);

    // Does nothing when visible; otherwise fills the list and slides it in.
    void OpenWindow();
    // Slides the list out when visible.
    void CloseWindow();
    // Refills the rows: every boss stage whose m_BossType is m_BossStageType, in table order.
    void UpdateStageList();

    void ClickAreaBoss();
    void ClickBossKing();

  protected:
    void Update() override;
};
