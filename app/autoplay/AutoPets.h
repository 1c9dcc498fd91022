#pragma once
// The autoplay's pet steps through the pet screens, as a player would: when a pet holds the cards
// for its next step it opens the pet list from the menu bar, taps the pet's card and summons it or
// ranks it up (waiting out the summon and tapping the passive reveal away); it keeps its strongest
// summoned pet (highest attack) the active pet and takes the collection gift when it is due. In the
// lobby it trades pet change cards for cards of its active pet in the card exchange. One action per
// call; it closes what it opened when done.
#include <cstdint>

class PetTable;

class AutoPets {
  public:
    struct Tally {
        int64_t summons = 0;
        int64_t rankUps = 0;
        int64_t gifts = 0;
        int64_t exchanges = 0;
    };

    // One step; true while it has something to do with the pet screens (the fight waits meanwhile).
    // inLobby: the lobby is on screen, so its change-pet button can be reached.
    bool Act(bool inLobby);
    const Tally& GetTally() const { return tally_; }

    // The summoned pet of the highest attack (the first of equals); null when none is summoned.
    static PetTable* StrongestPet();
    // The first pet (table order) whose cards pay for its next step; null when none.
    static PetTable* AffordablePet();

  private:
    bool HandleReveal();
    bool OnPetScreen();
    bool OnPetList(PetTable* target);
    bool Exchange();
    bool CloseScreens();
    PetTable* Target() const;

    Tally tally_;
};
