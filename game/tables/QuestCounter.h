#pragma once
// The quests' progress counters. They live on the quest table's records (m_CurQuestValue, saved with
// the profile), so the code that sees a quest's event counts it here at once, whether or not the
// quest window exists or is open; that window only shows the counters and pays their steps. Both
// entry points look the quest up by its number and do nothing when no record has it (or there are
// no tables).
class QuestCounter {
  public:
    // The quest numbers of the quest table and what raises them.
    enum Quest : int {
        kNormalMonsterKill = 0,   // add 1: a monster killed in a normal stage
        kNormalBossKill = 1,      // add 1: a normal stage's boss killed
        kSkillUse = 2,            // add 1: a skill used from its slot
        kPlayerLevel = 3,         // maximum: the character's level, when a level-up is seen
        kOwnedPets = 4,           // maximum: pets owned, when the pet total is recounted
        kPetAttack = 5,           // maximum: total attack of the owned pets, truncated
        kDeckAttack = 6,          // maximum: total attack of the current deck's weapons
        kPetRank = 7,             // maximum: a pet's new rank after a rank-up
        kEnchantLevel = 8,        // maximum: the enchanted weapon's level
        kMaxClearStage = 9,       // maximum: the highest normal stage cleared
        kMaxClearBossStage = 10,  // maximum: the highest special boss stage cleared
        kWeaponDestroy = 11,      // add 1: a weapon destroyed
        kJewelsBought = 12,       // add n: jewels bought with real money
        kCardDraw = 13,           // add 1: a card-lottery draw
        kCardBought = 14,         // add 1: a card bought in the card exchange
        kWeaponBought = 15,       // add 1: a weapon bought in the weapon exchange
        kRewardedAd = 16,         // add 1: a rewarded advertisement completed
    };

    // The counter += _AddCnt, held within the 32-bit range.
    static void AddQuestCnt(int _iQuestIndex, int _AddCnt);
    // The counter = _CurValue when that is higher; a counter never goes down.
    static void UpdateQuest(int _iQuestIndex, int _CurValue);
};
