#pragma once
// The autoplay's character steps through the character screen, as a player would: once the points
// cover the rest of the level it opens the screen from the menu bar and holds the level-up button
// until the level is bought; when a better rune has unlocked for a skill it opens the skill window
// and taps that rune; when a level reward is due it takes it in the options (its pet change cards
// pay for the pet card exchange). One action per call; it closes what it opened when done.
#include <cstdint>

namespace engine {
class GameObject;
}

class AutoCharacter {
  public:
    struct Tally {
        int64_t levelUps = 0;      // levels bought on the character screen
        int64_t runeChoices = 0;   // runes tapped in the skill window
        int64_t levelRewards = 0;  // level rewards taken in the options
    };

    // runes: whether it chooses runes (the soak run without pets and runes leaves them alone).
    explicit AutoCharacter(bool runes) : runes_(runes) {}

    // One step; true while it has something to do with these screens (the fight waits meanwhile).
    bool Act();
    const Tally& GetTally() const { return tally_; }

    // The rune place (0-3) the autoplay wants for a skill at the character's level; -1 for none yet.
    static int WantedRune(int skill);

  private:
    bool KeepHolding();
    bool WantsLevel() const;
    bool WantsRune() const;
    bool ChooseRune();
    bool TakeLevelReward();
    bool CloseScreens();

    bool runes_;
    Tally tally_;
    engine::GameObject* held_ = nullptr;  // the level-up button while the finger is on it
    int levelAtPress_ = 0;
};
