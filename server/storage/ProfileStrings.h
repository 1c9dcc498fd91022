#pragma once
// The eight state strings a save sends (the shop purchase counts are the server's own and live on
// the account).
#include <string>

struct ProfileStrings {
    std::string charInfo;       // "MyCharInfoState"
    std::string petRank;        // "PetCurRankState"
    std::string petCard;        // "PetCurPetCardCntState"
    std::string itemCount;      // "InvenItemCntState"
    std::string weaponDeck;     // "WeaponDeckState"
    std::string weaponInven;    // "WeaponInvenState"
    std::string questValue;     // "QuestValue"
    std::string questGetValue;  // "QuestGetValue"

    bool operator==(const ProfileStrings&) const = default;
};
