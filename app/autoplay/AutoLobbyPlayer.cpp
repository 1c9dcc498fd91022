/*
 * Acts for the player outside the fight. Act() first decides whether there is anything to do, then
 * limits the pace, and deals with message boxes and the title before a finished ranking run or the
 * lobby. PlayFromLobby() offers the turn to the social, growth and shop steps and the special boss
 * in that order, and enters a stage only when none of them takes it. The way to a boss is worked
 * out afresh from the visible windows each time, so it spreads over several calls.
 */
#include "app/autoplay/AutoLobbyPlayer.h"

#include "game/battle/MyStat.h"
#include "game/battle/StageManager.h"
#include "game/core/LobbyManager.h"
#include "game/core/LoginWindow.h"
#include "game/core/Main.h"
#include "game/core/MessageBoxManager.h"
#include "game/lobby/BossStageInfoWindow.h"
#include "game/lobby/BossStageListSlot.h"
#include "game/lobby/BossStageListWindow.h"
#include "game/lobby/LobbyWindow.h"
#include "game/profile/UserData.h"
#include "game/tables/BossStageTable.h"
#include "game/tables/GameTableManager.h"

namespace {

// A visible lobby isn't enough: the stage machine must also be at NONE.
bool InLobby() {
    const LobbyWindow* lobby = Main::m_LobbyWindow;
    const StageManager* stage = Main::m_StageManager;
    return lobby && lobby->m_isVisible && stage && stage->GetState() == STAGESTATE::NONE;
}

}  // namespace

bool AutoLobbyPlayer::Act(int64_t frame) {
    const bool titleUp = Main::m_LoginWindow && Main::m_LoginWindow->m_isVisible;
    const bool boxUp = Main::m_MessageBoxManager && Main::m_MessageBoxManager->isShow;
    const bool rankingRunOver = social_.RankingRunIsOver();
    if (!titleUp && !boxUp && !InLobby() && !rankingRunOver) return false;
    // Still returns true, so the caller sees it as busy between actions. The starting value of -30
    // lets frame 0 act at once; the next action then waits for frame 30.
    if (frame - lastActionFrame_ < kFramesPerAction) return true;
    lastActionFrame_ = frame;
    if (AnswerMessageBox() || PressTitleStart()) return true;
    if (rankingRunOver) {
        social_.LeaveRankingRun();
        return true;
    }
    // The title and box cases have returned by now and no ranking run is over, so InLobby() was
    // true and the lobby window is known to exist for the steps below.
    PlayFromLobby(frame);
    return true;
}

bool AutoLobbyPlayer::AnswerMessageBox() {
    MessageBoxManager* boxes = Main::m_MessageBoxManager;
    if (!boxes || !boxes->isShow) return false;
    boxes->ClickYes();
    return true;
}

bool AutoLobbyPlayer::PressTitleStart() {
    LoginWindow* title = Main::m_LoginWindow;
    if (!title || !title->m_isVisible) return false;
    title->ClickStartBtn();
    return true;
}

// The highest boss stage reached, when the battle points pay for it.
const BossStageTable* AutoLobbyPlayer::TargetBossStage() const {
    const UserData* user = Main::m_UserData;
    const GameTableManager* tables = Main::m_GameTableManager;
    if (!user || !tables) return nullptr;
    const BossStageTable* row = tables->Find_BST_Table(user->m_MaxClearBossStageIndex);
    // Null means no such table row or too few battle points; having exactly the needed amount is
    // enough.
    if (!row || int{user->m_CurBP} < int{row->m_NeedBP}) return nullptr;
    return row;
}

bool AutoLobbyPlayer::WantsSpecialBoss() const {
    const BossStageTable* target = TargetBossStage();
    const int level = MyStat::GetPlayerLevel();
    // After a defeat noted at level 12, level 12 is refused and 13 allowed, whichever boss is the
    // target by then.
    return target && level >= target->m_iBossLevel && level > levelAtLastSpecialDefeat_;
}

bool AutoLobbyPlayer::PlayFromLobby(int64_t frame) {
    if (social_.ActInLobby()) return true;
    // Calling an empty std::function throws, so it is tested first; the growth steps are optional.
    if (growthSteps_ && growthSteps_(frame)) return true;
    if (shop_.Act()) return true;
    const BossStageTable* target = WantsSpecialBoss() ? TargetBossStage() : nullptr;
    if (target && ChooseSpecialBoss(*target)) return true;
    // A boss window may still be open from an earlier call whose target no longer holds, so both
    // are closed before the stage is entered.
    if (Main::m_BossStageListWindow) Main::m_BossStageListWindow->CloseWindow();
    if (Main::m_BossStageInfoWindow) Main::m_BossStageInfoWindow->CloseWindow();
    shop_.LeftLobby();
    Main::m_LobbyWindow->ClickEnterStage();
    return true;
}

// One step on the way to the boss: the detail window's enter button, else the list's tab and row,
// else the lobby's boss button. False when the way is not there (no list window in the scene).
bool AutoLobbyPlayer::ChooseSpecialBoss(const BossStageTable& target) {
    BossStageInfoWindow* detail = Main::m_BossStageInfoWindow;
    BossStageListWindow* list = Main::m_BossStageListWindow;
    if (!detail || !list) return false;
    if (detail->m_isVisible) {
        ++specialEntered_;
        shop_.LeftLobby();
        detail->ClickEnter();
        return true;
    }
    if (!list->m_isVisible) {
        Main::m_LobbyWindow->ClickBossStage();
        return true;
    }
    if (list->m_BossStageType != target.m_BossType) {
        // Changing the tab uses up this call; the rows are searched on a later one.
        target.m_BossType == BossStageListWindow::kBossKing ? list->ClickBossKing() : list->ClickAreaBoss();
        return true;
    }
    for (BossStageListSlot* row : list->m_SlotList) {
        if (row->m_isUse && row->m_pBST && row->m_pBST->m_Index == target.m_Index) {
            row->ClickBtn();
            return true;
        }
    }
    // With no matching row in use, PlayFromLobby() falls back to entering the stage.
    return false;
}
