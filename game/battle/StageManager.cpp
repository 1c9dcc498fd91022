/*
 * Runs a stage as a state machine, one step per frame: Update adds the frame time to m_ActiveTime
 * and RunState calls the step of the current state. SetState restarts that clock and arms
 * m_ActiveOnce, so a step does its entry work once through TakeActiveOnce and then waits for its
 * time. A normal stage passes through LOADING, SPAWN_MYCHAR, a spawn state, PLAYING and SUCCESS,
 * then spawns again; m_StageType picks the branch for bosses. The steps reach the other managers
 * and windows through Main and skip those that are null.
 */
#include "game/battle/StageManager.h"

#include "engine/app/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/battle/BossStageRewardWindow.h"
#include "game/battle/GameOverWindow.h"
#include "game/battle/MonsterCharManager.h"
#include "game/battle/MonsterHPBar.h"
#include "game/battle/MyCharManager.h"
#include "game/battle/MyHPBar.h"
#include "game/battle/MyStageSkillManager.h"
#include "game/battle/MyStat.h"
#include "game/battle/NormalStageClearWindow.h"
#include "game/battle/PetCharManager.h"
#include "game/battle/SpecialBossGameOverWindow.h"
#include "game/battle/StageBar.h"
#include "game/battle/StageWindow.h"
#include "game/core/LoadingWindow.h"
#include "game/core/Main.h"
#include "game/lobby/InfinityDungeon2RankingWindow.h"
#include "game/lobby/LobbyWindow.h"
#include "game/profile/UserData.h"
#include "game/story/TalkWindowManager.h"
#include "game/tables/GameTableManager.h"
#include "game/tables/QuestCounter.h"
#include "game/tables/StageTable.h"

namespace {

constexpr int kStoryBackgroundCount = 15;

// Null without the table manager or the profile, so callers have to test the result.
StageTable* CurrentStageRow() {
    if (!Main::m_GameTableManager || !Main::m_UserData) return nullptr;
    return Main::m_GameTableManager->Find_SST_Table(Main::m_UserData->m_CurStageIndex);
}

StageBar* TheStageBar() {
    return Main::m_StageWindow ? Main::m_StageWindow->m_StageBar : nullptr;
}

void RefreshStageProgressBar() {
    if (StageBar* bar = TheStageBar()) bar->UpdateStageProgressBar();
}

void RemoveEnemyModel() {
    if (Main::m_MonsterCharManager) Main::m_MonsterCharManager->RemoveInstant();
}

// The pet, when one is shown, runs and stands with the character.
void SetCharAnimation(const char* name) {
    if (Main::m_MyCharManager) Main::m_MyCharManager->SetAnimation(name);
    if (Main::m_PetCharManager) Main::m_PetCharManager->SetAnimation(name);
}

void ScrollBackground() {
    if (Main::m_StageWindow) Main::m_StageWindow->BackGroundScroll();
}

}  // namespace

StageManager::StageManager() = default;
StageManager::~StageManager() = default;

// When a step calls this, the rest of that step still runs and the new state's step follows in the
// next frame. Setting the state that is already current restarts it, entry work included.
void StageManager::SetState(STAGESTATE state) {
    m_ActiveTime = 0;
    m_ActiveOnce = true;
    m_StageState = state;
}

// The type is stored before the signal goes out, so listeners already see the new one. The state
// is not touched; starting the run takes a separate SetState.
void StageManager::EnterStage(StageType type) {
    m_StageType = type;
    m_StageEntered.emit(type);
}

void StageManager::Update() {
    FrameStep(engine::Engine::current().time().deltaTime);
}

void StageManager::FrameStep(float deltaTime) {
    // Added before the step runs, so a state's first frame already sees a time above 0 unless the
    // frame time is 0. StepSpawnNormalMonster and StepSuccess count on this to finish within one
    // frame.
    m_ActiveTime += deltaTime;
    RunState(deltaTime);
}

void StageManager::RunState(float deltaTime) {
    switch (m_StageState) {
        case STAGESTATE::NONE:
        case STAGESTATE::INTRO:
            m_ActiveOnce = false;
            break;
        case STAGESTATE::LOADING:
            StepLoading();
            break;
        case STAGESTATE::SPAWN_MYCHAR:
            StepSpawnMyChar();
            break;
        case STAGESTATE::SPAWN_SUB1_NMONSTER:
            StepSpawnSub1NormalMonster();
            break;
        case STAGESTATE::SPAWN_NMONSTER:
            StepSpawnNormalMonster();
            break;
        case STAGESTATE::SPAWN_NBOSS:
            StepSpawnNormalBoss();
            break;
        case STAGESTATE::SPWAN_SBOSS:
            StepSpawnSpecialBoss();
            break;
        case STAGESTATE::SPWAN_RANKINGBOSS:
            StepSpawnRankingBoss();
            break;
        case STAGESTATE::SPWAN_RANKINGBOSS2:
            StepSpawnRankingBoss2();
            break;
        case STAGESTATE::PLAYING:
            StepPlaying(deltaTime);
            break;
        case STAGESTATE::SUCCESS:
            StepSuccess();
            break;
        case STAGESTATE::KILLBOSS:
            StepKillBoss();
            break;
        case STAGESTATE::GAMEOVER:
            StepGameOver();
            break;
        case STAGESTATE::LOADINGLOBBY:
            StepLoadingLobby();
            break;
    }
}

// True once after each SetState. The call uses the flag up, so a step may ask only once per frame.
bool StageManager::TakeActiveOnce() {
    if (!m_ActiveOnce) return false;
    m_ActiveOnce = false;
    return true;
}

// Clears away the previous fight on entry, while the loading window is up, and then waits.
// Restarting LOADING therefore always leads to full HP, 100 MP and no enemy, whatever state the
// last fight was left in.
void StageManager::StepLoading() {
    if (TakeActiveOnce()) {
        if (Main::m_MyStat) Main::m_MyStat->SetMP(100);
        if (Main::m_MyHPBar) Main::m_MyHPBar->UpdateHPBar();
        if (Main::m_MyStageSkillManager) Main::m_MyStageSkillManager->Reset();
        if (Main::m_LoadingWindow) Main::m_LoadingWindow->OpenWindow();
        if (Main::m_PetCharManager) Main::m_PetCharManager->RemoveInstant();
        RemoveEnemyModel();
        if (Main::m_MonsterHPBar) Main::m_MonsterHPBar->Reset();
        if (StageBar* bar = TheStageBar()) bar->Reset();
        if (Main::m_MyCharManager) Main::m_MyCharManager->ResetModelPosition();
        if (Main::m_MyStat) Main::m_MyStat->ResetHP();
        ShowTimeBar(false);
        if (Main::m_StageWindow) Main::m_StageWindow->ShowPlayTimeBar(false);
        // Cleared before the label is refreshed, so that the label does not bring back the last
        // run's total.
        m_TotalAttackPoint = 0;
        if (Main::m_StageWindow) Main::m_StageWindow->UpdateTotalDamageLabel();
        ResetRankingBoss2();
        SetBackgroundByStageType();
    }
    // The wait is a fixed time and does not depend on the entry work, which is done in the first
    // frame.
    if (m_ActiveTime > kLoadingTime) {
        if (Main::m_LoadingWindow) Main::m_LoadingWindow->CloseWindow();
        if (Main::m_StageWindow) Main::m_StageWindow->OpenWindow();
        SetState(STAGESTATE::SPAWN_MYCHAR);
    }
}

void StageManager::SetBackgroundByStageType() {
    StageWindow* window = Main::m_StageWindow;
    if (!window) return;
    switch (m_StageType) {
        case StageType::Normal:
            window->ChangeNormalStageBG();
            break;
        case StageType::Normal_Boss:
            break;  // keeps the stage's background
        case StageType::SpecialBoss:
            window->ChangeSpecialBossStageBG();
            break;
        case StageType::RankingBoss:
            window->ChangeRankingBossStageBG();
            break;
        case StageType::RankingBoss2:
            window->ChangeRankingBoss2StageBG();
            break;
    }
}

void StageManager::StepSpawnMyChar() {
    if (TakeActiveOnce()) {
        RemoveEnemyModel();
        // A load starts the current sub-stage over from its first monster; the sub-stage index
        // itself is not changed here.
        if (Main::m_UserData) Main::m_UserData->m_CurMonsterSpawnCnt = 0;
        SetCharAnimation("appear");
        if (Main::m_MyHPBar) Main::m_MyHPBar->Reset();
    }
    if (m_ActiveTime <= kSpawnMyCharTime) return;
    // There is no default: a stage type without a case here would stay in SPAWN_MYCHAR for good.
    switch (m_StageType) {
        case StageType::Normal:
            SetState(STAGESTATE::SPAWN_SUB1_NMONSTER);
            break;
        case StageType::Normal_Boss:
            SetState(STAGESTATE::SPAWN_NBOSS);
            break;
        case StageType::SpecialBoss:
            SetState(STAGESTATE::SPWAN_SBOSS);
            break;
        case StageType::RankingBoss:
            SetState(STAGESTATE::SPWAN_RANKINGBOSS);
            break;
        case StageType::RankingBoss2:
            SetState(STAGESTATE::SPWAN_RANKINGBOSS2);
            break;
    }
}

// Opens a sub-stage: the character runs in over a scrolling background before the first monster
// appears. Later monsters of the sub-stage come through StepSpawnNormalMonster, without the run.
void StageManager::StepSpawnSub1NormalMonster() {
    if (TakeActiveOnce()) {
        m_PlayTime = 0.f;
        RefreshStageProgressBar();
        RemoveEnemyModel();
        SetCharAnimation("run");
        OpenStageStoryTalk();
    }
    ScrollBackground();
    // An open story holds the state while the background scrolls on. The clock keeps running
    // meanwhile, so after a long talk the fight starts in the next frame.
    if (m_ActiveTime > kSubStageRunTime && !m_isTalking) {
        SetCharAnimation("idle");
        SetState(STAGESTATE::PLAYING);
        // Created after the state change, so a state set during creation would not be overwritten
        // by PLAYING.
        if (Main::m_MonsterCharManager) Main::m_MonsterCharManager->CreateNormalMonster();
    }
}

// Only the first sub-stage of a stage not yet cleared has its story told.
void StageManager::OpenStageStoryTalk() {
    UserData* user = Main::m_UserData;
    StageTable* row = CurrentStageRow();
    if (!user || !row || !Main::m_TalkWindowManager) return;
    // With m_MaxClearStageIndex at 5, stage 5 still tells its story and stage 4 no longer does.
    if (user->m_CurSubStageIndex != 0 || user->m_CurStageIndex < user->m_MaxClearStageIndex) return;
    int language = user->m_SelectedLanguageIndex;
    // A language without texts, like an empty list below, just skips the talk; the run goes on and
    // the fight starts on time.
    if (language < 0 || language >= static_cast<int>(row->Talk.size())) return;
    const std::vector<std::string>& lines = row->Talk[static_cast<size_t>(language)];
    if (lines.empty()) return;
    // Maps the row index to a background from 1 to 15: index 14 gives 15, and index 15 starts
    // again at 1.
    Main::m_TalkWindowManager->OpenWindow(lines, row->m_Index % kStoryBackgroundCount + 1);
}

void StageManager::StepSpawnNormalMonster() {
    if (TakeActiveOnce()) {
        m_PlayTime = 0.f;
        RefreshStageProgressBar();
        RemoveEnemyModel();
    }
    // Normally true in the entry frame, so the next monster follows without a pause; only a frame
    // time of 0 makes it wait.
    if (m_ActiveTime > 0) {
        SetState(STAGESTATE::PLAYING);
        if (Main::m_MonsterCharManager) Main::m_MonsterCharManager->CreateNormalMonster();
    }
}

// Entry work shared by the normal, special and ranking boss. The HP reset gives the player a full
// bar for the fight. For the special and ranking boss the progress refresh resets the stage bar,
// which shows only normal stages.
void StageManager::BossWarningSteps() {
    RefreshStageProgressBar();
    RemoveEnemyModel();
    if (Main::m_MyStat) Main::m_MyStat->ResetHP();
    if (Main::m_StageWindow) Main::m_StageWindow->ShowWarningEffect();
    SetCharAnimation("run");
}

void StageManager::StepSpawnNormalBoss() {
    if (TakeActiveOnce()) {
        m_PlayTime = 0.f;
        // Must come before BossWarningSteps, which refreshes the progress bar from this count.
        if (Main::m_UserData) Main::m_UserData->m_CurMonsterSpawnCnt = 0;
        BossWarningSteps();
    }
    ScrollBackground();
    if (m_ActiveTime > kBossWarningTime) {
        SetCharAnimation("idle");
        SetState(STAGESTATE::PLAYING);
        if (Main::m_MonsterCharManager) Main::m_MonsterCharManager->CreateNormalBossMonster();
    }
}

void StageManager::StepSpawnSpecialBoss() {
    if (TakeActiveOnce()) {
        m_PlayTime = 0.f;
        // Switches the limit on during the warning, but m_PlayTime grows only in PLAYING, so the
        // warning does not use up fight time.
        ShowTimeBar(true);
        BossWarningSteps();
        if (Main::m_BossStageRewardWindow) Main::m_BossStageRewardWindow->ResetGetIndex();
    }
    ScrollBackground();
    if (m_ActiveTime > kBossWarningTime) {
        SetCharAnimation("idle");
        SetState(STAGESTATE::PLAYING);
        if (Main::m_MonsterCharManager) Main::m_MonsterCharManager->CreateSpecialBossMonster();
    }
}

void StageManager::StepSpawnRankingBoss() {
    if (TakeActiveOnce()) {
        m_PlayTime = 0.f;
        BossWarningSteps();
    }
    ScrollBackground();
    if (m_ActiveTime > kBossWarningTime) {
        // This fight shows the time played and sets no limit; StepLoading has already switched off
        // one left from an earlier stage.
        if (Main::m_StageWindow) Main::m_StageWindow->ShowPlayTimeBar(true);
        SetCharAnimation("idle");
        SetState(STAGESTATE::PLAYING);
        if (Main::m_MonsterCharManager) Main::m_MonsterCharManager->CreateRankingBossMonster();
    }
}

void StageManager::StepSpawnRankingBoss2() {
    if (TakeActiveOnce()) {
        // Spelled out instead of calling BossWarningSteps because HP must not be reset:
        // LeaveSuccess comes back to this state after a kill, and the player carries the damage
        // taken into the next round.
        m_PlayTime = 0.f;
        RefreshStageProgressBar();
        RemoveEnemyModel();
        if (Main::m_StageWindow) Main::m_StageWindow->ShowWarningEffect();
        SetCharAnimation("run");
    }
    ScrollBackground();
    if (m_ActiveTime > kBossWarningTime) {
        SetCharAnimation("idle");
        SetState(STAGESTATE::PLAYING);
        if (Main::m_MonsterCharManager) Main::m_MonsterCharManager->CreateRankingBossMonster2();
    }
}

void StageManager::StepPlaying(float deltaTime) {
    // PLAYING has no entry work, so the flag is simply dropped.
    m_ActiveOnce = false;
    m_PlayTime = m_PlayTime + deltaTime;
    // m_PlayTime counts on in every fight, but it ends only one whose limit ShowTimeBar has
    // switched on.
    if (m_isTimeLimitOn && m_PlayTime > kTimeLimit) SetState(STAGESTATE::GAMEOVER);
    // Both ticks still run in the frame the time ran out.
    if (Main::m_MonsterCharManager) Main::m_MonsterCharManager->BossAttack();
    if (Main::m_PetCharManager) Main::m_PetCharManager->PetAttack();
}

void StageManager::StepSuccess() {
    if (TakeActiveOnce()) {
        ShowTimeBar(false);
        // Paid before LeaveSuccess moves the indices on, so the rewards belong to the enemy just
        // killed. The once flag keeps them from being paid again while a ranking boss stays in
        // this state.
        PayKillRewards();
    }
    // For a ranking boss LeaveSuccess changes no state, so it is called again each frame and only
    // hides the enemy's HP bar.
    if (m_ActiveTime > 0) LeaveSuccess();
}

// The limit and the bar go together, so every hide (the next stage's loading included) ends the limit.
void StageManager::ShowTimeBar(bool show) {
    m_isTimeLimitOn = show;
    if (Main::m_StageWindow) Main::m_StageWindow->ShowTimeBar(show);
}

void StageManager::StepKillBoss() {
    m_ActiveOnce = false;
    // kKillBossTime has to be longer than kResultWindowDelay: otherwise the result window would be
    // closed here before it opens, and would then stand over the next stage or the lobby.
    if (m_ActiveTime <= kKillBossTime) return;
    if (m_StageType == StageType::Normal_Boss) {
        // After the boss the run goes on as a normal stage from the index that AddIndexNormalBoss
        // has set. With the type back at Normal, the coming load also picks the background anew.
        // The type is set directly, so m_StageEntered is not emitted.
        m_StageType = StageType::Normal;
        SetState(STAGESTATE::LOADING);
        if (Main::m_NormalStageClearWindow) Main::m_NormalStageClearWindow->CloseWindow();
    } else if (m_StageType == StageType::SpecialBoss) {
        SetState(STAGESTATE::LOADINGLOBBY);
        if (Main::m_BossStageRewardWindow) Main::m_BossStageRewardWindow->CloseWindow();
    }
}

void StageManager::StepGameOver() {
    // Everything happens on entry; after that the state idles until something else sets a new one,
    // such as the window's ClickEnd with LOADINGLOBBY.
    if (!TakeActiveOnce()) return;
    ShowTimeBar(false);
    switch (m_StageType) {
        case StageType::Normal:  // a normal monster never attacks
            break;
        case StageType::Normal_Boss:
            if (Main::m_GameOverWindow) Main::m_GameOverWindow->OpenWindow();
            break;
        // The three share one window, whose button leads only back to the lobby.
        case StageType::SpecialBoss:
        case StageType::RankingBoss:
        case StageType::RankingBoss2:
            if (Main::m_SpecialBossGameOverWindow) Main::m_SpecialBossGameOverWindow->OpenWindow();
            // Every ranking boss 2 run ends here: its total damage is its score.
            if (m_StageType == StageType::RankingBoss2 && Main::m_InfinityDungeon2RankingWindow)
                engine::Engine::current().routines().start(
                    Main::m_InfinityDungeon2RankingWindow->REQ_EndInfinityDungeon2(),
                    Main::m_InfinityDungeon2RankingWindow);
            break;
    }
}

void StageManager::StepLoadingLobby() {
    if (TakeActiveOnce()) {
        if (Main::m_LoadingWindow) Main::m_LoadingWindow->OpenWindow();
        ShowTimeBar(false);  // a fight left by the lobby button takes its limit along
        if (Main::m_StageWindow) Main::m_StageWindow->CloseWindow();
    }
    if (m_ActiveTime > kLoadingLobbyTime) {
        // The lobby is opened before the loading window goes, so there is no gap with neither of
        // them on screen.
        if (Main::m_LobbyWindow) Main::m_LobbyWindow->OpenWindow();
        if (Main::m_LoadingWindow) Main::m_LoadingWindow->CloseWindow();
        // NONE does nothing per frame, so the stage rests until the next SetState.
        SetState(STAGESTATE::NONE);
    }
}

void StageManager::ShowNormalStageClearWindow() {
    if (Main::m_NormalStageClearWindow) Main::m_NormalStageClearWindow->OpenWindow();
}

void StageManager::ShowSpecialStageRewardWindow() {
    if (Main::m_BossStageRewardWindow) Main::m_BossStageRewardWindow->OpenWindow();
}

// A delayed call of the tween library without a target: it runs whatever the state does meanwhile.
void StageManager::OpenResultWindowLater(bool normalStageClear) {
    engine::Engine::current().tweens().delayedCall(kResultWindowDelay, [normalStageClear] {
        // Looked up again when the delay is over instead of capturing this, so a manager that is
        // null by then ends the call quietly.
        StageManager* manager = Main::m_StageManager;
        if (!manager) return;
        if (normalStageClear)
            manager->ShowNormalStageClearWindow();
        else
            manager->ShowSpecialStageRewardWindow();
    });
}

// Moves the progress on and picks the next state by stage type. A normal kill spawns again, a
// normal or special boss goes to KILLBOSS with its result window to follow, and ranking boss 2
// starts its next round.
void StageManager::LeaveSuccess() {
    if (Main::m_MonsterHPBar) Main::m_MonsterHPBar->SetActive(false);
    UserData* user = Main::m_UserData;
    switch (m_StageType) {
        case StageType::Normal:
            AddIndexNormalMonster();
            // Read after AddIndexNormalMonster has moved the count on: above 0 the sub-stage
            // continues with the next monster at once, while 0 means a new sub-stage and the
            // run-in. Without a profile it takes the run-in as well.
            SetState(user && user->m_CurMonsterSpawnCnt != 0 ? STAGESTATE::SPAWN_NMONSTER
                                                             : STAGESTATE::SPAWN_SUB1_NMONSTER);
            break;
        case StageType::Normal_Boss:
            AddIndexNormalBoss();
            SetState(STAGESTATE::KILLBOSS);
            OpenResultWindowLater(true);
            break;
        case StageType::SpecialBoss:
            SetState(STAGESTATE::KILLBOSS);
            // The maximum is one past the highest boss beaten: beating boss 3 with the maximum at
            // 3 raises it to 4, and beating boss 2 again leaves it at 4.
            if (user && user->m_CurBossStageIndex >= user->m_MaxClearBossStageIndex)
                user->m_MaxClearBossStageIndex = user->m_CurBossStageIndex + 1;
            if (user)
                QuestCounter::UpdateQuest(QuestCounter::kMaxClearBossStage, user->m_MaxClearBossStageIndex);
            OpenResultWindowLater(false);
            break;
        case StageType::RankingBoss:
            break;  // stays until the lobby button or a new run from the ranking window
        case StageType::RankingBoss2:
            // The index moves on before the next round is spawned. This loop has no end of its
            // own; the run is over only when the state becomes GAMEOVER or the player leaves.
            AddIndexRankingBoss2();
            SetState(STAGESTATE::SPWAN_RANKINGBOSS2);
            break;
    }
}
