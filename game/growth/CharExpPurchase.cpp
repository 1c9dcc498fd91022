/*
 * Turns points into character experience one small step at a time. BuyStep takes its amount from
 * Step, which reads the level figures from MyStat and limits them by the points left and, on the
 * last level, by what is still missing. The class keeps no state; the balance and the experience
 * live in UserData.
 */
#include "game/growth/CharExpPurchase.h"

#include <algorithm>

#include "game/battle/MyStat.h"
#include "game/core/Main.h"
#include "game/profile/UserData.h"
#include "game/tables/GameTableManager.h"
#include "game/tables/QuestCounter.h"

bool CharExpPurchase::IsOnLastLevel(int64_t exp, const MyStat& stat) {
    const GameTableManager* tables = Main::m_GameTableManager;
    if (!tables || tables->m_LVT.empty() || !tables->m_LVT.back()) return false;
    return stat.GetLevel(exp) >= tables->m_LVT.back()->m_iLevel;
}

int64_t CharExpPurchase::Step(const UserData& user, const MyStat& stat) {
    const int64_t exp = user.m_CurExp;
    // Integer division: a need of 250 gives 2, and a need of 99 gives 0.
    int64_t step = stat.GetCurLevelMaxExpValue(exp) / 100;
    const int64_t points = user.m_Point;
    if (points < step) step = points;
    if (IsOnLastLevel(exp, stat)) step = std::min(step, MissingForNextLevel(user, stat));
    return step > 0 ? step : 0;
}

int64_t CharExpPurchase::BuyStep(UserData& user, const MyStat& stat) {
    const int64_t step = Step(user, stat);
    if (step <= 0) return 0;
    // Read before the experience changes, so a level crossed by this step can be reported to the
    // quests.
    const int levelBefore = stat.GetLevel(user.m_CurExp);
    user.AddPoint(-step);
    user.m_CurExp = user.m_CurExp + step;
    const int level = stat.GetLevel(user.m_CurExp);
    if (level != levelBefore) QuestCounter::UpdateQuest(QuestCounter::kPlayerLevel, level);
    return step;
}

int64_t CharExpPurchase::MissingForNextLevel(const UserData& user, const MyStat& stat) {
    const int64_t exp = user.m_CurExp;
    return stat.GetCurLevelMaxExpValue(exp) - stat.GetCurLevelExpValue(exp);
}
