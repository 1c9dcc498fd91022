#pragma once
// One frame of holding the character screen's level-up button: points turn into character
// experience a hundredth of the current level's need at a time (fewer when the points run short).
// The step may carry the experience past the level's end; there is no level cap. On the level
// table's last row the experience stops where that level is full: beyond it no level is left to
// buy, so a full last level buys nothing.
#include <cstdint>

class UserData;
class MyStat;

class CharExpPurchase {
  public:
    // The experience one frame buys now; 0 when nothing can be bought (the level needs under 100
    // experience, no points are left, or the last level is full).
    static int64_t Step(const UserData& user, const MyStat& stat);

    // Buys Step: the points go down and the experience up by it. Returns it (0: the profile is
    // unchanged).
    static int64_t BuyStep(UserData& user, const MyStat& stat);

    // The experience still missing to the next level (the points that buy it), from the level
    // table row of the current level; 0 when the row is missing.
    static int64_t MissingForNextLevel(const UserData& user, const MyStat& stat);

    // Whether the experience is on the level table's last row (false without a table).
    static bool IsOnLastLevel(int64_t exp, const MyStat& stat);
};
