#pragma once
// The quests: repeatable goals counted by the game (QuestCounter, on the quest table's records) and
// paid in jewels one step at a time. With step V, progress C and the part already paid G, a step is
// ready when C >= G + V; taking it adds V to G and pays the quest's reward, so a counter that passed
// several steps pays one per press. A quest whose step is 0 or below is never ready (it would pay on
// every press).
#include <vector>

#include "game/core/RegisteredComponent.h"
#include "game/lobby/QuestListSlot.h"
#include "game/lobby/StageListFrame.h"
#include "game/ui/ListScrollRefresh.h"
#include "game/ui/ListSlotPool.h"

namespace engine {
class GameObject;
}
class PanelShowManager;
class QuestTable;

class QuestWindow : public RegisteredComponent {
  public:
    bool m_isVisible = false;
    engine::GameObject* m_MainPanel = nullptr;
    PanelShowManager* m_PanelShowManager = nullptr;
    StageListFrame m_Frame;
    ListSlotPool<QuestListSlot> m_Pool;
    ListScrollRefresh m_ScrollRefresh;
    std::vector<QuestListSlot*>& m_SlotList = m_Pool.m_SlotList;

    // Builds the window (hidden) under the interface root, fills Main::m_QuestWindow and returns the
    // window's root object.
    static engine::GameObject& Build(engine::GameObject& uiRoot);

    // Fills the rows, opens the jewel display and slides in; opening it again refills it.
    void OpenWindow();
    // Slides out when visible, with the jewel display.
    void CloseWindow();
    // One row per quest-table record, in table order.
    void UpdateWindow();

    // The progress entry points; the counting itself is QuestCounter's (the one way to count).
    static void AddQuestCnt(int _iQuestIndex, int _AddCnt);
    static void UpdateQuest(int _iQuestIndex, int _CurValue);

    // The step the quest's progress is counted towards: G + V.
    static int64_t Target(const QuestTable& quest);
    static bool IsClaimable(const QuestTable& quest);
    // Steps ready to be taken: (C - G) / V, none when V is 0 or below or C is under G.
    static int ReadySteps(const QuestTable& quest);
    // Steps ready over every quest (the lobby's quest badge).
    static int CountReadySteps();
    // Pays one step when one is ready: G += V, m_Reward jewels. True when paid.
    static bool ClaimStep(QuestTable& quest);

  protected:
    void Update() override;
};
