/*
 * Calls each holder's own Build with the same parent object, so they become siblings, and returns
 * that parent for the caller to go on using.
 */
#include "game/battle/BattleStats.h"

#include "game/battle/AngelCharManager.h"
#include "game/battle/AngelStat.h"
#include "game/battle/EnemyStat.h"
#include "game/battle/MyStat.h"
#include "game/battle/PetStat.h"
#include "game/battle/WeaponStat.h"

engine::GameObject& BattleStats::Build(engine::GameObject& managers) {
    MyStat::Build(managers);
    WeaponStat::Build(managers);
    PetStat::Build(managers);
    AngelStat::Build(managers);
    AngelCharManager::Build(managers);
    EnemyStat::Build(managers);
    return managers;
}
