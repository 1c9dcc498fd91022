#pragma once
// One frame of holding the character screen's level-up button: points turn into character
// experience a hundredth of the current level's need at a time (fewer when the points run short).
// The step may carry the experience past the level's end; there is no level cap.
#include <cstdint>

class UserData;
class MyStat;

class CharExpPurchase {
  public:
    // Buys one step and returns the experience bought; 0 when nothing can be bought (the level
    // needs under 100 experience, or no points are left), and then the profile is unchanged.
    static int64_t BuyStep(UserData& user, const MyStat& stat);

    // The experience still missing to the next level (the points that buy it), from the level
    // table row of the current level; 0 when the row is missing.
    static int64_t MissingForNextLevel(const UserData& user, const MyStat& stat);
};
