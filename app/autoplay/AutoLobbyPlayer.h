#pragma once
// The autoplay's hands outside the fight: the title's start button, the lobby's enter button, and
// the way to a special boss (the lobby's boss button, the list's tab and row, the detail window's
// enter button) when the battle points pay for the highest boss stage reached and the character
// has the boss's level. It answers message boxes with their OK button. In the lobby the social
// windows and ranking runs come first (AutoSocial), then its shop habits (AutoShop). One action per
// call, so a window opened by one action is on screen before the next.
#include <cstdint>
#include <functional>

#include "app/autoplay/AutoShop.h"
#include "app/autoplay/AutoSocial.h"

class BossStageTable;

class AutoLobbyPlayer {
  public:
    // True while it has something to do outside a fight: the title is up, a message box waits, or
    // the stage machine rests in the lobby. `frame` paces it: one action a second.
    bool Act(int64_t frame);

    // Whether the autoplay should leave a normal fight for a special boss now.
    bool WantsSpecialBoss() const;

    // A lost special boss fight: that boss is tried again only at a higher character level.
    void NoteSpecialDefeat(int level) { levelAtLastSpecialDefeat_ = level; }

    int64_t SpecialBossesEntered() const { return specialEntered_; }
    const AutoSocial& Social() const { return social_; }
    const AutoShop& Shop() const { return shop_; }

    // The growth steps run in the lobby before a stage is entered (true while busy there).
    void SetGrowthSteps(std::function<bool(int64_t frame)> steps) { growthSteps_ = std::move(steps); }

  private:
    static constexpr int kFramesPerAction = 30;

    bool AnswerMessageBox();
    bool PressTitleStart();
    bool PlayFromLobby(int64_t frame);
    bool ChooseSpecialBoss(const BossStageTable& target);
    const BossStageTable* TargetBossStage() const;

    int64_t lastActionFrame_ = -kFramesPerAction;
    int levelAtLastSpecialDefeat_ = 0;
    int64_t specialEntered_ = 0;
    AutoSocial social_;
    std::function<bool(int64_t)> growthSteps_;
    AutoShop shop_;
};
