#pragma once
// The story list: every stage with a story dialogue, in table order; a reached stage replays it.
#include <vector>

#include "game/core/RegisteredComponent.h"
#include "game/lobby/StageListFrame.h"
#include "game/lobby/StoryListSlot.h"
#include "game/ui/ListScrollRefresh.h"
#include "game/ui/ListSlotPool.h"

namespace engine {
class GameObject;
}
class PanelShowManager;

class StoryListWindow : public RegisteredComponent {
  public:
    bool m_isVisible = false;
    // The tab last pressed; the list shows every story whichever it is.
    int m_BossStageType = 0;
    engine::GameObject* m_MainPanel = nullptr;
    PanelShowManager* m_PanelShowManager = nullptr;
    StageListFrame m_Frame;
    ListSlotPool<StoryListSlot> m_Pool;
    ListScrollRefresh m_ScrollRefresh;
    std::vector<StoryListSlot*>& m_SlotList = m_Pool.m_SlotList;

    // Builds the window (hidden) under the interface root, fills Main::m_StoryListWindow and returns
    // the window's root object.
    static engine::GameObject& Build(engine::GameObject& uiRoot);

    // Does nothing when visible; otherwise fills the list and slides it in.
    void OpenWindow();
    // Slides the list out when visible.
    void CloseWindow();
    // Refills the rows: every stage whose dialogue for language column 0 is not empty.
    void UpdateStoryList();

    void ClickAreaBoss();
    void ClickBossKing();

  protected:
    void Update() override;
};
