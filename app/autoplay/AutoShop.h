#pragma once
// The autoplay's shop habits in the lobby, one action per call, as a player's taps: on every return
// to the lobby it takes the waiting reward points (the lobby's idle-reward button, then the window's
// collect button); it watches the rewarded advertisement whenever the cool-down allows (the lobby's
// ad button, then the player's close button at the end); and while it holds 200 jewels it draws pet
// cards (the menu's shop button, the offer's button, the draw button, then the result's draw-again
// button), closing the shop when the jewels run short.
#include <cstdint>

class AutoShop {
  public:
    struct Tally {
        int64_t rewardPoints = 0;  // reward points taken
        int64_t ads = 0;           // advertisements watched to their end
        int64_t draws = 0;         // lottery draws paid
    };

    // One action; false when there is nothing to do in the shop now (the lobby player goes on).
    bool Act();
    // The autoplay leaves the lobby for a fight: the next return takes the reward points again.
    void LeftLobby() { rewardTaken_ = false; }

    const Tally& GetTally() const { return tally_; }

  private:
    bool WatchAdvertisement();
    bool TakeRewardPoints();
    bool Draw();
    bool CloseShop();

    Tally tally_;
    bool rewardTaken_ = false;
};
