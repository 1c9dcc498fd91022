/*
 * Ties each profile text's request key to the ProfileStrings member holding it, so code can loop
 * over one table instead of naming every text. saveRequest uses it to build a complete save
 * request.
 */
#include "server/core/ProfileKeys.h"

// A ninth pair does not compile until the size is raised, while a missing one would leave a
// value-initialised entry that saveRequest still visits.
const std::array<ProfileKeys::Field, 8>& ProfileKeys::fields() {
    static const std::array<Field, 8> all = {{{"MyCharInfoState", &ProfileStrings::charInfo},
                                              {"PetCurRankState", &ProfileStrings::petRank},
                                              {"PetCurPetCardCntState", &ProfileStrings::petCard},
                                              {"InvenItemCntState", &ProfileStrings::itemCount},
                                              {"WeaponDeckState", &ProfileStrings::weaponDeck},
                                              {"WeaponInvenState", &ProfileStrings::weaponInven},
                                              {"QuestValue", &ProfileStrings::questValue},
                                              {"QuestGetValue", &ProfileStrings::questGetValue}}};
    return all;
}

Request::Members ProfileKeys::saveRequest(const std::string& userId, const std::string& loginKey,
                                          const ProfileStrings& profile) {
    Request::Members members = {{"select", "saveuserdata"}, {"UserID", userId}};
    // `profile.*field.text` reads the member that the table entry points to.
    for (const Field& field : fields()) members.emplace_back(field.key, profile.*field.text);
    members.emplace_back("UserIDLoginKey", userId);
    members.emplace_back("LoginKey", loginKey);
    return members;
}
