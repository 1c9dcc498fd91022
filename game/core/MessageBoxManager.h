#pragma once
// The modal message box and its queue. Game code queues messages with Add_Message from anywhere
// (reply handlers included); each frame, when no box is on show, the first waiting message is shown.
// One box is on show at a time; after a box is dismissed the next one appears in the following frame.
//
// The component sits on an always-active object; the box itself (m_MainPanel) slides in from below
// with a PanelShowManager above a dimmed backdrop that takes every tap aimed at the windows below.
#include <cstdint>
#include <deque>
#include <string>

#include "engine/core/Signal.h"
#include "game/core/RegisteredComponent.h"
#include "game/core/YesNoWindowElement.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine
class PanelShowManager;

class MessageBoxManager : public RegisteredComponent {
  public:
    // The exit question: numbered text 185 in the player's language.
    static constexpr int kExitGameText = 185;

    std::deque<YesNoWindowElement> m_YesNoWindows;
    YesNoWindowElement m_CurWindowInfo;
    bool isShow = false;

    // Scene-built references.
    engine::GameObject* m_MainPanel = nullptr;
    engine::Label* m_Exp = nullptr;
    engine::GameObject* m_YesBtn = nullptr;
    engine::GameObject* m_NoBtn = nullptr;
    engine::GameObject* m_OKBtn = nullptr;
    PanelShowManager* m_PanelShowManager = nullptr;
    engine::GameObject* m_Backdrop = nullptr;  // dimming layer shown with the box (optional)
    engine::Label* m_TitleLabel = nullptr;     // the card's heading (optional)
    // The game's page in the store, opened by UpdateApp.
    std::string m_StoreUrl = "https://play.google.com/store/apps/details?id=com.studio.pocketblade";

    // A message confirmed with Yes or OK, announced before the box's own action (quitting, the store
    // page): the layers above the core carry out their part of it here (the profile saves on the exit
    // messages and moves to the stage of ResetStageIndex). One per process, like the registry.
    static inline engine::Signal<YesNoWindowElement> m_Confirmed;

    // Appends a message; it is shown by a later frame tick, never at once.
    void Add_Message(GameMessageType type, std::string text, int32_t tempIndex0 = -1);
    // Queues the exit question (ExitGame with numbered text 185 in the player's language).
    void MsgAddExitGame();
    // Yes and OK: carries out the confirm action of the message on show, then hides the box. Does
    // nothing when no box is on show, so a second tap during the hide cannot repeat the action.
    void ClickYes();
    // No and the back key: hides the box without any action; nothing when no box is on show.
    void ClickNo();

    // Builds the message box (hidden) under the interface root; the returned object carries this
    // component. Fills Main::m_MessageBoxManager.
    static engine::GameObject& Build(engine::GameObject& uiRoot);

  protected:
    void Update() override;

  private:
    void ShowNext();
    void Hide();
    void RunConfirmAction(const YesNoWindowElement& message);
    void RefreshCaptions();
    static void SetActive(engine::GameObject* object, bool active);

    // The frame in which the last box was hidden: the next box waits for a later frame.
    uint64_t hiddenFrame_ = UINT64_MAX;
};
