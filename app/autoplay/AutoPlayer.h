#pragma once
// Plays the game as a patient player would, for the headless soak run: starts from the title and
// the lobby's buttons (AutoLobbyPlayer), taps the battle field about six times a second through the
// normal input path, fires every skill button (the button decides whether the skill is ready),
// presses the boss button when it shows, taps through story dialogues, answers the game-over
// windows (continue while jewels last, otherwise give up) and goes back to the lobby for a special
// boss when the battle points pay for one. Between blows it grows the character and its pets through
// their screens (AutoCharacter, AutoPets): a level as soon as the points buy one, runes, pets summoned,
// ranked up and made active, the collection gift, the card exchange in the lobby. After a lost fight
// it farms until it has gained a level before it calls the boss again. It holds no game rule: every
// action is a button or a tap a player has, and the game decides what follows.
//
// It also tallies what it saw happen: a normal monster killed (the stage moves from the fight to the
// next spawn), a boss killed (the stage enters KILLBOSS) and a skill started (the character's
// skill flag rises).
#include <cstdint>

#include "app/autoplay/AutoCharacter.h"
#include "app/autoplay/AutoLobbyPlayer.h"
#include "app/autoplay/AutoPets.h"
#include "engine/core/Component.h"
#include "game/battle/StageState.h"

namespace engine {
class GameObject;
}

class AutoPlayer : public engine::Component {
  public:
    static constexpr int kFramesPerTap = 5;            // 6 taps a second at 30 frames a second
    static constexpr int kFramesPerDialogueTap = 15;   // a speech read in half a second
    static constexpr int kFramesBeforeAnswering = 30;  // a game-over window is read for a second
    static constexpr int kFramesPerGrowthAction = 10;  // a screen's button every third of a second

    struct Tally {
        int64_t kills = 0;
        int64_t bossKills = 0;
        int64_t continues = 0;
        int64_t giveUps = 0;
        int64_t taps = 0;
        int64_t skills = 0;         // skills seen starting
        int64_t levelUps = 0;       // levels bought with points
        int64_t specialBosses = 0;  // special boss stages entered
        int64_t rankRuns = 0;       // ranking dungeon runs started
        int64_t mails = 0;          // mails taken
        int64_t quests = 0;         // quest steps taken
        AutoCharacter::Tally character;
        AutoPets::Tally pets;
        AutoShop::Tally shop;  // reward points taken, advertisements watched, lottery draws
    };

    // Adds an "AutoPlayer" object under `parent` with the component. Without pets it leaves the pets
    // and the runes alone (the baseline of the soak run's comparison).
    static AutoPlayer& Build(engine::GameObject& parent, bool pets = true);

    Tally GetTally() const;

  protected:
    void Update() override;

  private:
    void Observe(STAGESTATE state);
    void Act(int64_t frame, STAGESTATE state);
    bool AnswerGameOver(int64_t frame);
    void PressBossButton(STAGESTATE state);
    void LeaveForSpecialBoss(STAGESTATE state);
    // The growth steps, paced: true while they have a screen to work on.
    bool Grow(int64_t frame, bool inLobby);
    void FireSkills(STAGESTATE state);
    void TapField();

    Tally tally_;
    AutoLobbyPlayer lobby_;
    STAGESTATE lastState_ = STAGESTATE::NONE;
    int64_t lastFrame_ = -1;
    int64_t gameOverSeenAt_ = -1;
    bool skillRunning_ = false;
    int levelAtLastDefeat_ = 0;  // the boss is called again only above this level
    bool petsOn_ = true;
    AutoCharacter character_{true};
    AutoPets pets_;
    int64_t lastGrowthFrame_ = -kFramesPerGrowthAction;
    bool growing_ = false;
};
