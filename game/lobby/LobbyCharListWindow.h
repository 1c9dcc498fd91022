#pragma once
// The lobby style list: every talk-table row marked for the list (characters and backgrounds, in
// table order) as a row with its icon and unlock level. Choosing an unlocked row changes the lobby
// at once and leaves the list open. Pops up over the lobby with the scale animation.
#include "game/core/RegisteredComponent.h"
#include "game/lobby/LobbyCharListSlot.h"
#include "game/ui/ListScrollRefresh.h"
#include "game/ui/ListSlotPool.h"

namespace engine {
class GameObject;
}
class PanelShowManager_Scale;

class LobbyCharListWindow : public RegisteredComponent {
  public:
    bool m_isVisible = false;
    engine::GameObject* m_MainPanel = nullptr;
    PanelShowManager_Scale* m_PanelShowManager = nullptr;
    ListSlotPool<LobbyCharListSlot> m_Pool;
    ListScrollRefresh m_ScrollRefresh;

    // Builds the list under the interface root (hidden), fills Main::m_LobbyCharListWindow and returns
    // the window's root object.
    static engine::GameObject& Build(engine::GameObject& uiRoot);

    // Only when hidden: fills the list, then pops the panel up.
    void OpenWindow();
    // Only when visible: closes the item information window too, then shrinks the panel away.
    void CloseWindow();
    // Fills the rows: every talk-table row whose m_ShowList is not 0, in table order.
    void UpdateWindow();
    // Moves the selection ring to the current character and background.
    void UpdateSelection();

  protected:
    void Update() override;
};
