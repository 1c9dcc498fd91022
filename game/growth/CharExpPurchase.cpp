#include "game/growth/CharExpPurchase.h"

#include "game/battle/MyStat.h"
#include "game/profile/UserData.h"
#include "game/tables/QuestCounter.h"

int64_t CharExpPurchase::BuyStep(UserData& user, const MyStat& stat) {
    int64_t step = stat.GetCurLevelMaxExpValue(user.m_CurExp) / 100;
    const int64_t points = user.m_Point;
    if (points < step) step = points;
    if (step <= 0) return 0;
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
