#pragma once
// The normal stage list: three difficulty tabs (normal, hard, hell) of fifteen stages each. Choosing
// an open stage asks to make it the current stage, which the lobby's enter button then plays; no
// battle starts from here.
#include "game/core/RegisteredComponent.h"
#include "game/lobby/NormalStageListSlot.h"
#include "game/lobby/StageListFrame.h"
#include "game/ui/ListScrollRefresh.h"
#include "game/ui/ListSlotPool.h"

namespace engine {
class GameObject;
}
class PanelShowManager;
class PanelShowManager_Scale;

class NormalStageListWindow : public RegisteredComponent {
  public:
    static constexpr int kStagesPerDifficulty = 15;
    static constexpr int kNormalOffset = 0;
    static constexpr int kHardOffset = 15;
    static constexpr int kHellOffset = 30;

    bool m_isVisible = false;
    int m_DiffListOffset = kNormalOffset;  // first stage-table position of the shown difficulty
    engine::GameObject* m_MainPanel = nullptr;
    PanelShowManager* m_PanelShowManager = nullptr;
    PanelShowManager_Scale* m_LockPanel = nullptr;
    StageListFrame m_Frame;
    ListSlotPool<NormalStageListSlot> m_Pool;
    ListScrollRefresh m_ScrollRefresh;
    // The pool's rows (the list-window field name).
    std::vector<NormalStageListSlot*>& m_SlotList = m_Pool.m_SlotList;

    // Refills the rows whenever the profile moves to another stage (UserData::m_CurStageMoved).
    NormalStageListWindow();

    // Builds the window (hidden) under the interface root, fills Main::m_NormalStageListWindow and
    // returns the window's root object.
    static engine::GameObject& Build(engine::GameObject& uiRoot);

    // Does nothing when visible; otherwise fills the list and slides it in.
    void OpenWindow();
    // Slides the list out when visible.
    void CloseWindow();
    // Refills the rows: the fifteen stage-table positions from m_DiffListOffset, in order (a missing
    // row is logged and left out).
    void UpdateStageList();

    // Difficulty tabs: hide the lock panel, choose the difficulty and refill.
    void ClickNormal();
    void ClickHard();
    void ClickHell();

  protected:
    void Update() override;

  private:
    void ChooseDifficulty(int offset);
};
