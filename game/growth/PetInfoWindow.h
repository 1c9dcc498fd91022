#pragma once
// The pet screen: one pet's element, name, grade and model, its rank, attack and cards, its passive
// rows, and the four actions. Summoning (the first card, which stays) takes 5 s with its effect and
// then reveals the first passive; a rank-up spends rank + 1 cards, takes 1 s and reveals the passive
// a new rank opens (ranks 2, 4, 10, 12 for grades above 1, 2, 3, 4). Use makes the pet the active
// pet that fights beside the character, stop using leaves the character without one. The screen
// refuses to close while a summon or a rank-up runs. Pops up over the pet list.
#include <array>

#include "engine/tween/TweenManager.h"
#include "game/core/RegisteredComponent.h"
#include "game/tables/PetTable.h"

namespace engine {
class Button;
class GameObject;
class Label;
class Slider;
class Sprite;
}  // namespace engine
class CharSortOrderController;
class PanelShowManager_Scale;
class PassiveSlot;

class PetInfoWindow : public RegisteredComponent {
  public:
    static constexpr float kSummonSeconds = 5.f;
    static constexpr float kModelBackSeconds = 1.f;
    static constexpr float kRevealSeconds = 2.f;
    static constexpr float kRankUpSeconds = 1.f;

    PetTable* m_pPET = nullptr;
    bool m_SummonEnable = false;
    bool m_UpgradeEnable = false;
    bool m_Summoning = false;
    bool m_Upgrading = false;
    bool m_isVisible = false;
    std::array<PassiveSlot*, PetTable::kPassiveCount> m_PassiveSlot{};

    engine::GameObject* m_MainPanel = nullptr;
    PanelShowManager_Scale* m_PanelShowManager = nullptr;
    engine::Sprite* m_ElementSprite = nullptr;
    engine::Label* m_NameLabel = nullptr;
    engine::Sprite* m_GradeSprite = nullptr;
    engine::GameObject* m_ModelRoot = nullptr;
    CharSortOrderController* m_CharSortOrderController = nullptr;
    engine::Label* m_RankLabel = nullptr;
    engine::Label* m_AttackLabel = nullptr;
    engine::Label* m_CardLabel = nullptr;
    engine::Slider* m_CardGauge = nullptr;
    engine::Slider* m_ProgressGauge = nullptr;
    engine::GameObject* m_SummonEffect = nullptr;
    engine::GameObject* m_SummonCompleteEffect = nullptr;
    engine::GameObject* m_UpgradeEffect = nullptr;
    engine::GameObject* m_UpgradeCompleteEffect = nullptr;
    engine::GameObject* m_SummonBtn = nullptr;
    engine::GameObject* m_UpgradeBtn = nullptr;
    engine::GameObject* m_UseBtn = nullptr;
    engine::GameObject* m_UnUseBtn = nullptr;

    // Builds the screen under the interface root (hidden), fills Main::m_PetInfoWindow and returns the
    // window's root object.
    static engine::GameObject& Build(engine::GameObject& uiRoot);

    // Only when hidden: the first-visit hint, effects and progress hidden, the pet's look and model,
    // the refresh, then the pop-up. Nothing for a null pet.
    void OpenWindow(PetTable* _pPET);
    // Refused while a summon or a rank-up runs; otherwise hides the screen.
    void CloseWindow();
    // Passive rows, rank, attack, cards and which actions show and are affordable.
    void UpdateWindow();

    // Ignored while summoning or when not affordable: the 5 s summon, then SummonEnd.
    void ClickSummon();
    // Ignored while ranking up or when not affordable: spends the cards at once, raises the rank and
    // quest 7, then UpdateComplete after 1 s.
    void ClickUpgrade();
    // Make this pet the active pet / leave the character without one; both close the pet list and
    // this screen. Ignored while an action runs.
    void ClickUse();
    void ClickUnUse();

    // The end of the summon: rank 1, the completion effect, the model back 1 s later, the passive
    // reveal of row 0 2 s later; the screen and the pet list refresh at once.
    void SummonEnd();
    // The end of a rank-up: the reveal of a newly opened passive 2 s later, the screen, the pet totals
    // and the pet list refreshed.
    void UpdateComplete();

    // The passive row a rank opens on a pet of a grade: 1-4 for ranks 2, 4, 10, 12 when the grade is
    // above 1, 2, 3, 4 respectively; -1 otherwise.
    static int RevealedRowAtRank(int rank, int grade);

  protected:
    // A pause during a summon ends the summon at once, so the save the pause makes carries the new
    // rank; the rest of its show (model, reveal) plays once the game resumes.
    void OnApplicationPause(bool paused) override;

  private:
    void ShowModel();
    void RefreshOthers();
    void ScheduleReveal(PetTable* pet, int row, bool firstSummon);
    void RunProgress(float seconds);
    void HideProgress();
    bool IsBusy() const { return m_Summoning || m_Upgrading; }

    engine::TweenId m_SummonCall = 0;
    engine::TweenId m_UpgradeCall = 0;
    engine::TweenId m_ProgressTween = 0;
    engine::TweenId m_ModelBackCall = 0;
};
