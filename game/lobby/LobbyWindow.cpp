/*
 * Runs the lobby screen: it refreshes the badges, draws the chosen background and character, and
 * passes button presses on to other windows. Each opening refreshes the quest, event and BP
 * displays, while the first one also draws the scene and starts the mail request. The scene is
 * drawn from the indexes in the profile, so a caller changes the profile first and then asks for a
 * redraw. Parts and windows are reached through pointers that are checked before use, so a press
 * whose target is not there does nothing.
 */
#include "game/lobby/LobbyWindow.h"

#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/model/Model.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/battle/CharSortOrderController.h"
#include "game/battle/MyStat.h"
#include "game/battle/StageManager.h"
#include "game/core/CommonFuctions.h"
#include "game/core/ErrorList.h"
#include "game/core/Main.h"
#include "game/core/MessageBoxManager.h"
#include "game/economy/AdCooldown.h"
#include "game/economy/RewardPointWindow.h"
#include "game/growth/ChangeCardWindow.h"
#include "game/lobby/BossStageListWindow.h"
#include "game/lobby/FaceBookEventWindow.h"
#include "game/lobby/InfinityDungeon2RankingWindow.h"
#include "game/lobby/InfinityDungeonRankingWindow.h"
#include "game/lobby/LobbyCharListWindow.h"
#include "game/lobby/MailBoxWindow.h"
#include "game/lobby/NormalStageListWindow.h"
#include "game/lobby/QuestWindow.h"
#include "game/lobby/StoryListWindow.h"
#include "game/net/PHPServerLayer.h"
#include "game/profile/UserData.h"
#include "game/tables/GameTableManager.h"

namespace {

// Takes the text by value so it can be moved into the queue; without a message box manager the
// message is dropped.
void queueNormalMessage(std::string text) {
    if (Main::m_MessageBoxManager)
        Main::m_MessageBoxManager->Add_Message(GameMessageType::NorMessage, std::move(text));
}

// Returns null when the tables are not there yet, so callers have to check the result before
// reading the row.
const TalkTable* talkRow(int index) {
    return Main::m_GameTableManager ? Main::m_GameTableManager->Find_TKT_Table(index) : nullptr;
}

}  // namespace

// There is no early return for a lobby that is already visible, so calling this again is a way to
// refresh its badges.
void LobbyWindow::OpenWindow() {
    UpdateQuestCnt();
    UpdateFaceBookBtn();
    UpdateBPBadge();
    if (m_MainPanel) m_MainPanel->setActive(true);
    m_isVisible = true;
    // From here on the steps run once. The flag is cleared before the work starts, so later
    // openings skip it even if the profile or the tables were not ready this time.
    if (!m_FirstOpen) return;
    m_FirstOpen = false;
    UpdateLobbyBG();
    UpdateLobbyChar();
    // Shows the mails already held at this moment; the request below is only started here, and its
    // result is not waited for.
    UpdateMailCnt();
    if (Main::m_PHPServerLayer)
        engine::Engine::current().routines().start(Main::m_PHPServerLayer->REQ_GetMailList(),
                                                   Main::m_PHPServerLayer);
}

void LobbyWindow::CloseWindow() {
    if (!m_isVisible) return;
    m_isVisible = false;
    if (m_MainPanel) m_MainPanel->setActive(false);
}

int LobbyWindow::CountReadyQuests() {
    return QuestWindow::CountReadySteps();
}

void LobbyWindow::UpdateQuestCnt() {
    const int ready = CountReadyQuests();
    if (m_LobbyCntLabel) m_LobbyCntLabel->setText(std::to_string(ready));
    if (m_LobbyCntObj) m_LobbyCntObj->setActive(ready > 0);
}

void LobbyWindow::UpdateMailCnt() {
    // A mail box that does not exist counts as empty, which hides the badge.
    const int mails = Main::m_MailBoxWindow ? static_cast<int>(Main::m_MailBoxWindow->m_MailList.size()) : 0;
    if (m_LobbyNoticeCntLabel) m_LobbyNoticeCntLabel->setText(std::to_string(mails));
    if (m_LobbyNoticeCntLabelRoot) m_LobbyNoticeCntLabelRoot->setActive(mails > 0);
}

void LobbyWindow::UpdateBPBadge() {
    // Without a profile the badge keeps its last state instead of dropping to zero.
    if (!m_BossStageCurPointSprite || !Main::m_UserData) return;
    const int bp = Main::m_UserData->m_CurBP.get();
    m_BossStageCurPointSprite->gameObject().setActive(bp != 0);
    if (m_BossStagePointPlate) m_BossStagePointPlate->setActive(bp != 0);
    // The picture is picked by number, so 3 BP shows slot_on3. At 0 no name is set, as the badge
    // has just been hidden.
    if (bp != 0) m_BossStageCurPointSprite->setSpriteName("slot_on" + std::to_string(bp));
}

void LobbyWindow::UpdateFaceBookBtn() {
    // The button is offered only while the event state is 0; another value hides it at the next
    // opening.
    if (m_FaceBookBtnObj && Main::m_UserData)
        m_FaceBookBtnObj->setActive(Main::m_UserData->m_FaceBookRubyEventState == 0);
}

void LobbyWindow::UpdateLobbyBG() {
    if (!Main::m_UserData || !m_BGSprite) return;
    const TalkTable* row = talkRow(Main::m_UserData->m_LobbyBGIndex.get());
    // Leaving before the sprite is touched keeps the old background when the index has no row.
    if (!row) return;
    m_BGSprite->setSpriteName(row->ImageFileName);
}

void LobbyWindow::UpdateLobbyChar() {
    if (!Main::m_UserData || !m_CharSortOrderController) return;
    const TalkTable* row = talkRow(Main::m_UserData->m_LobbyCharIndex.get());
    if (!row) return;
    engine::GameObject& root = m_CharSortOrderController->gameObject();
    // Only the children go. The root keeps its sort controller, position and scale, so the next
    // model stands in the same place; without this step the old and new models would overlap. The
    // row is looked up first, so an unknown index does not leave the stage empty.
    root.destroyChildren();
    engine::Model::instantiate(root, row->ImageFileName);
    // Has to follow the instantiation, since the new model's parts do not exist before it.
    m_CharSortOrderController->UpdateSortOrder();
}

void LobbyWindow::ClickLobbyChar() {
    if (Main::m_LobbyCharListWindow) Main::m_LobbyCharListWindow->OpenWindow();
}

void LobbyWindow::ClickStory() {
    if (Main::m_StoryListWindow) Main::m_StoryListWindow->OpenWindow();
}

void LobbyWindow::ClickNormalStage() {
    if (Main::m_NormalStageListWindow) Main::m_NormalStageListWindow->OpenWindow();
}

void LobbyWindow::ClickBossStage() {
    if (Main::m_BossStageListWindow) Main::m_BossStageListWindow->OpenWindow();
}

void LobbyWindow::ClickBoss2Stage() {
    // The limit itself is enough: level 19 gets the message, level 20 opens the window.
    if (MyStat::GetPlayerLevel() < kTimeAttackLevel) {
        queueNormalMessage(ErrorList::GetErrorText(kTextTimeAttackLocked));
        return;
    }
    if (Main::m_InfinityDungeonRankingWindow) Main::m_InfinityDungeonRankingWindow->OpenWindow();
}

void LobbyWindow::ClickBoss3Stage() {
    // Works like the time attack entry with a higher limit: level 29 is refused, level 30 gets in.
    if (MyStat::GetPlayerLevel() < kInfinityLevel) {
        queueNormalMessage(ErrorList::GetErrorText(kTextInfinityLocked));
        return;
    }
    if (Main::m_InfinityDungeon2RankingWindow) Main::m_InfinityDungeon2RankingWindow->OpenWindow();
}

void LobbyWindow::ClickEnterStage() {
    if (Main::m_StageManager) Main::m_StageManager->EnterStage(StageType::Normal);
}

void LobbyWindow::ClickQuest() {
    if (Main::m_QuestWindow) Main::m_QuestWindow->OpenWindow();
}

void LobbyWindow::ClickMailBox() {
    if (Main::m_MailBoxWindow) Main::m_MailBoxWindow->OpenWindow();
}

void LobbyWindow::ClickChangePetBtn() {
    if (Main::m_ChangeCardWindow) Main::m_ChangeCardWindow->OpenWindow();
}

void LobbyWindow::ClickChangeWeaponBtn() {
    // Main::m_ChangeWeaponWindow->OpenWindow() once the weapon change window exists.
}

void LobbyWindow::GetTimeReward() {
    if (Main::m_RewardPointWindow) Main::m_RewardPointWindow->OpenWindow();
}

void LobbyWindow::ClickFaceBookEvent() {
    if (Main::m_FaceBookEventWindow) Main::m_FaceBookEventWindow->OpenWindow();
}

// The waiting time is kept by AdCooldown, not by this window, so nothing has to be checked or
// reset here.
void LobbyWindow::ClickAds() {
    AdCooldown::Request();
}
