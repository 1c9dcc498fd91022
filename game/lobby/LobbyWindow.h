#pragma once
// The lobby: the chosen character standing over the chosen background, the entry buttons to every
// lobby feature and three badges (quest rewards ready, mails waiting, BP held for boss stages).
// The room-state machine opens it on every entry to the lobby, the stage machine after a battle.
#include "game/core/RegisteredComponent.h"

namespace engine {
class GameObject;
class Label;
class Sprite;
}  // namespace engine
class CharSortOrderController;

class LobbyWindow : public RegisteredComponent {
  public:
    static constexpr int kTimeAttackLevel = 20;
    static constexpr int kInfinityLevel = 30;
    static constexpr int kTextTimeAttackLocked = 152;
    static constexpr int kTextInfinityLocked = 153;

    bool m_isVisible = false;
    // The first opening of the run also builds the scene and asks the server for the mail list.
    bool m_FirstOpen = true;
    engine::GameObject* m_MainPanel = nullptr;
    // Root of the lobby character model.
    CharSortOrderController* m_CharSortOrderController = nullptr;
    engine::Sprite* m_BGSprite = nullptr;
    engine::Sprite* m_BossStageCurPointSprite = nullptr;
    // The plate that holds the BP badge; shown and hidden with it.
    engine::GameObject* m_BossStagePointPlate = nullptr;
    engine::GameObject* m_LobbyCntObj = nullptr;
    engine::Label* m_LobbyCntLabel = nullptr;
    engine::GameObject* m_LobbyNoticeCntLabelRoot = nullptr;
    engine::Label* m_LobbyNoticeCntLabel = nullptr;
    engine::GameObject* m_FaceBookBtnObj = nullptr;

    // Builds the lobby under the interface root (hidden), fills Main::m_LobbyWindow and returns the
    // window's root object.
    static engine::GameObject& Build(engine::GameObject& uiRoot);

    // Refreshes the quest badge, the event button and the BP badge and shows the lobby. The first
    // opening of the run also builds background and character and starts the mail-list request.
    void OpenWindow();
    // Hides the lobby when it is visible.
    void CloseWindow();

    // The quest badge: the number of quest rewards ready to be taken; hidden at 0.
    void UpdateQuestCnt();
    // The mail badge: the number of mails in the mail box; hidden at 0.
    void UpdateMailCnt();
    // Rebuild the character model / the background from the profile's talk-table indexes; an index
    // that matches no row leaves the previous one in place.
    void UpdateLobbyChar();
    void UpdateLobbyBG();

    // Quest rewards ready: the sum over the quest rows of (progress - rewarded) / goal, truncating;
    // rows with a goal of 0 or below add nothing (QuestWindow::CountReadySteps).
    static int CountReadyQuests();

    // Button handlers.
    void ClickLobbyChar();
    void ClickStory();
    void ClickNormalStage();
    void ClickBossStage();
    void ClickBoss2Stage();
    void ClickBoss3Stage();
    void ClickEnterStage();
    void ClickQuest();
    void ClickMailBox();
    void ClickChangePetBtn();
    void ClickChangeWeaponBtn();
    void GetTimeReward();
    void ClickFaceBookEvent();
    // The rewarded advertisement, at most once every 300 s of server time; earlier presses show text
    // 183 with the seconds left.
    void ClickAds();

  private:
    void UpdateBPBadge();
    void UpdateFaceBookBtn();
};
