#pragma once
// The stage state machine: runs a battle from the lobby's hand-over until the player is back in the
// lobby. Every frame it adds the frame time to m_ActiveTime, runs the current state's entry actions
// once (m_ActiveOnce), then its per-frame actions and its exit test (m_ActiveTime strictly above the
// state's time). Combat reports back by switching to SUCCESS (enemy dead) or GAMEOVER (player dead).
//
// It also owns stage progression: which normal monster comes next and at which level, the counting
// of kills into sub-stages, the advance to the next stage after a boss, and the ranking boss 2 chain;
// and the drop choosers, weighted lotteries by grade tried from the best grade down.
#include <cstdint>

#include "engine/core/Signal.h"
#include "engine/guard/Guarded.h"
#include "game/battle/StageState.h"
#include "game/core/RegisteredComponent.h"

class PetTable;
class ItemTable;

class StageManager : public RegisteredComponent {
  public:
    static constexpr float kLoadingTime = 1.f;
    static constexpr float kSpawnMyCharTime = 2.f;
    static constexpr float kSubStageRunTime = 1.f;
    static constexpr float kBossWarningTime = 3.f;
    static constexpr float kKillBossTime = 3.2f;
    static constexpr float kLoadingLobbyTime = 1.f;
    static constexpr float kTimeLimit = 20.f;
    static constexpr float kResultWindowDelay = 1.f;
    static constexpr int kRankingBoss2FirstIndex = 31;
    static constexpr int kRankingBoss2LastIndex = 48;
    static constexpr int kRankingBoss2FirstLevel = 10;
    static constexpr int kRankingBoss2LevelStep = 10;

    STAGESTATE m_StageState = STAGESTATE::NONE;
    StageType m_StageType = StageType::Normal;
    float m_ActiveTime = 0;
    bool m_ActiveOnce = true;
    engine::GuardedFloat m_PlayTime = 0.f;
    engine::GuardedLong m_TotalAttackPoint = 0;
    // Set while the story dialogue is open; the first monster of a sub-stage waits for it.
    bool m_isTalking = false;

    StageManager();
    ~StageManager() override;

    STAGESTATE GetState() const { return m_StageState; }
    // m_ActiveTime = 0, m_ActiveOnce = true, m_StageState = state.
    void SetState(STAGESTATE state);
    void SetStageType(StageType type) { m_StageType = type; }
    // Sets the stage type and announces it on m_StageEntered; the room-state machine follows it into
    // STAGE, whose entry closes the lobby window and sets LOADING here.
    void EnterStage(StageType type);
    // One per process, like the registry.
    static inline engine::Signal<StageType> m_StageEntered;

    // One step of the machine (Update calls it with the frame time).
    void FrameStep(float deltaTime);

    void ShowNormalStageClearWindow();
    void ShowSpecialStageRewardWindow();

    // The next normal monster of the current stage: creature index and level. False (and both left
    // unchanged) when the profile or the stage row is missing.
    bool GetNextNormalMonsterIndex(int& _MonsterIndex, int& _MonsterLevel) const;
    // Counts a normal kill: sub-stages of m_iMaxMonsterSpawnCnt kills, the last one repeating; shows
    // the boss button exactly on the last sub-stage.
    void AddIndexNormalMonster();
    // The next stage after a boss kill (the last stage repeats); raises the highest cleared stage.
    void AddIndexNormalBoss();
    // The next boss of ranking boss 2: index + 1 (after 48 comes 31), level + 10.
    void AddIndexRankingBoss2();
    // Ranking boss 2 starts again at creature 31, level 10.
    static void ResetRankingBoss2();

    // Drop choosers: a table index, or -1 when nothing drops.
    int GetNormalStagetDropCardIndex() const;
    int GetNormalBossStagetDropCardIndex() const;
    int GetSpecialBossStagetDropItemIndex() const;
    int GetSpecialBossStagetDropWeaponIndex() const;
    // 1 when p1's grade is lower than p2's, -1 when higher, 0 when equal (higher grades first).
    static int PetCardListGradeSort(const PetTable* p1, const PetTable* p2);
    static int ItemListGradeSort(const ItemTable* p1, const ItemTable* p2);

    // The character's talk after a boss kill: 171 at full HP, up to 180 when nearly dead.
    static int HPTalkNumber(float curHP, float maxHP);
    // The points of a kill raised by pet passive 10: p + trunc(p / 100 * 20).
    static int RaiseRewardByPassive(int point, bool hasPassive10);

  protected:
    void Update() override;

  private:
    // True exactly once per entry into a state (clears m_ActiveOnce).
    bool TakeActiveOnce();
    void RunState(float deltaTime);
    void StepLoading();
    void StepSpawnMyChar();
    void StepSpawnSub1NormalMonster();
    void StepSpawnNormalMonster();
    void StepSpawnNormalBoss();
    void StepSpawnSpecialBoss();
    void StepSpawnRankingBoss();
    void StepSpawnRankingBoss2();
    void StepPlaying(float deltaTime);
    void StepSuccess();
    void StepKillBoss();
    void StepGameOver();
    void StepLoadingLobby();

    void BossWarningSteps();
    void OpenStageStoryTalk();
    void PayKillRewards();
    void PayPoints(int point);
    void DropNormalCard(bool boss);
    void DropSpecialBossLoot();
    void ShowHPTalk();
    void LeaveSuccess();
    void SetBackgroundByStageType();
    // Shows or hides the special boss's time bar; its 20 s limit runs exactly while it is shown.
    void ShowTimeBar(bool show);
    void OpenResultWindowLater(bool normalStageClear);

    // The time bar is shown: the fight has the 20 s limit.
    bool m_isTimeLimitOn = false;
};
