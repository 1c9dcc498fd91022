#pragma once
// The mail box: the mails the server holds for the player, one row each, and their claims. The window
// owns the mail list (m_MailList): the server layer's mail-list reply replaces it, the lobby's mail
// badge counts it and the claims remove from it.
//
// A claim ("getmailboxreward") names only mails of a kind the game pays (MailReward) that are not
// already in a claim on its way, so two taps or "claim all" during a single claim never ask twice. A
// granted mail is paid, removed and the profile saved at once. A reply whose records are cut short or
// not numbers changes nothing; a granted mail of a kind the game does not pay is left in the list.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "game/core/RegisteredComponent.h"
#include "game/lobby/MailBoxListSlot.h"
#include "game/lobby/StageListFrame.h"
#include "game/profile/MailBoxData.h"
#include "game/ui/ListScrollRefresh.h"
#include "game/ui/ListSlotPool.h"

namespace engine {
class GameObject;
}
class PanelShowManager;

class MailBoxWindow : public RegisteredComponent {
  public:
    static constexpr const char* kCommand = "getmailboxreward";

    bool m_isVisible = false;
    std::vector<MailBoxData> m_MailList;
    engine::GameObject* m_MainPanel = nullptr;
    PanelShowManager* m_PanelShowManager = nullptr;
    engine::GameObject* m_EmptyNote = nullptr;
    engine::GameObject* m_AllGetBtnObj = nullptr;
    StageListFrame m_Frame;
    ListSlotPool<MailBoxListSlot> m_Pool;
    ListScrollRefresh m_ScrollRefresh;
    std::vector<MailBoxListSlot*>& m_SlotList = m_Pool.m_SlotList;

    // Takes the mails of every mail-list reply (PHPServerLayer::m_MailListReceived).
    MailBoxWindow();

    // Builds the window (hidden) under the interface root, fills Main::m_MailBoxWindow and returns
    // the window's root object.
    static engine::GameObject& Build(engine::GameObject& uiRoot);

    // Does nothing when visible; otherwise shows the list it holds, slides in and asks the server for
    // the mail list again.
    void OpenWindow();
    // Slides the window out when visible.
    void CloseWindow();
    // Refills the rows from m_MailList (in list order) and the lobby's mail badge.
    void UpdateWindow();
    // Replaces the list (the mail-list reply) and refills.
    void SetMailList(std::vector<MailBoxData> mails);

    // Claims one mail of the list; nothing for a kind the game does not pay, a mail already being
    // claimed, or a pointer that is not into m_MailList.
    void ClickGetRewardBtn(const MailBoxData* _pData);
    // Claims every mail of a paid kind not already being claimed; nothing when the list is empty.
    void ClickAllGet();
    // The unique indexes of the mails "claim all" sends, decimal, joined by ",".
    std::string GetMailUniqueIndexArrayString() const;
    // Whether the mail is in a claim that has not been answered yet.
    bool IsClaiming(int32_t uniqueIndex) const { return m_Claiming.count(uniqueIndex) != 0; }

    engine::Routine REQ_GetMailBoxReward(std::string strMailUniqueIndexArray);
    std::string RES_GetMailBoxReward(const std::string& result, const std::string& body);
    // Pays and removes the mails named in the list ("," between decimal indexes); then refills, the
    // badge follows and, when a mail was paid, the profile is saved. Unknown or repeated indexes are
    // skipped. Returns how many mails were paid.
    int RemoveMail(const std::string& strMailUniqueIndexArray);

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void RegisterReplies();
    void StartClaim(std::string list);

    std::set<int32_t> m_Claiming;
};
