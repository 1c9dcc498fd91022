/*
 * Collects the outcome of a run into plain numbers and formats them as key=value text. Read takes
 * a snapshot from the process-wide managers, the player's tally and the log counters, and the two
 * line methods only format what is stored. Read leaves simSpeed at 0, since it knows no wall time;
 * AutoplayRun::Run fills it in afterwards.
 */
#include "app/autoplay/AutoplaySummary.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "game/battle/MyStat.h"
#include "game/battle/PetCharManager.h"
#include "game/core/Main.h"
#include "game/profile/UserData.h"
#include "game/tables/GameTableManager.h"

AutoplaySummary AutoplaySummary::Read(const AutoPlayer* player, double gameSeconds) {
    AutoplaySummary s;
    s.gameSeconds = gameSeconds;
    // Each manager is tested on its own, and one that is null leaves its fields at 0.
    if (const UserData* user = Main::m_UserData) {
        s.stage = user->m_CurStageIndex;
        s.subStage = user->m_CurSubStageIndex;
        s.maxClear = user->m_MaxClearStageIndex;
        s.points = user->m_Point;
        s.jewels = user->m_HaveJewel;
        s.bp = user->m_CurBP;
        s.level = MyStat::GetPlayerLevel();
    }
    if (const GameTableManager* tables = Main::m_GameTableManager) {
        for (const auto& pet : tables->m_PET) {
            // Pets with ranks 3, 0 and 2 give pets=2 and petrank=5.
            if (!pet || pet->m_CurRank <= 0) continue;
            ++s.pets;
            s.petRank += pet->m_CurRank;
        }
        // Index 0 counts as a chosen rune; only a negative index means none.
        for (const auto& skill : tables->m_SKT)
            if (skill && skill->m_UseRuneArrayIndex >= 0) ++s.runes;
    }
    if (const PetCharManager* pet = Main::m_PetCharManager)
        s.petDamage = static_cast<int64_t>(pet->m_DamageDealt);
    if (player) s.tally = player->GetTally();
    // Warnings count as errors too, so a single warning makes runAutoplay return 1.
    s.errors = engine::Log::errorCount() + engine::Log::warningCount();
    return s;
}

std::string AutoplaySummary::ProgressLine() const {
    char line[256];
    std::snprintf(line, sizeof line,
                  "t=%.0f stage=%d substage=%d level=%d points=%lld bp=%d kills=%lld bosskills=%lld",
                  gameSeconds, stage, subStage, level, static_cast<long long>(points), bp,
                  static_cast<long long>(tally.kills), static_cast<long long>(tally.bossKills));
    return line;
}

std::string AutoplaySummary::SummaryLine() const {
    char line[512];
    // The arguments must follow the order of the keys in the format. The casts match %lld, as
    // int64_t may be long rather than long long. A line over 511 characters is cut, not written
    // past the buffer.
    std::snprintf(
        line, sizeof line,
        "game_seconds=%.0f stage=%d substage=%d maxclear=%d level=%d points=%lld jewels=%lld kills=%lld "
        "bosskills=%lld specialbosses=%lld levelups=%lld continues=%lld giveups=%lld taps=%lld skills=%lld "
        "pets=%d petrank=%d runes=%d petdamage=%lld rewardpoints=%lld ads=%lld draws=%lld rankruns=%lld "
        "mails=%lld quests=%lld errors=%d "
        "sim_speed=%.1f",
        gameSeconds, stage, subStage, maxClear, level, static_cast<long long>(points),
        static_cast<long long>(jewels), static_cast<long long>(tally.kills),
        static_cast<long long>(tally.bossKills), static_cast<long long>(tally.specialBosses),
        static_cast<long long>(tally.levelUps), static_cast<long long>(tally.continues),
        static_cast<long long>(tally.giveUps), static_cast<long long>(tally.taps),
        static_cast<long long>(tally.skills), pets, petRank, runes, static_cast<long long>(petDamage),
        static_cast<long long>(tally.shop.rewardPoints), static_cast<long long>(tally.shop.ads),
        static_cast<long long>(tally.shop.draws), static_cast<long long>(tally.rankRuns),
        static_cast<long long>(tally.mails), static_cast<long long>(tally.quests), errors, simSpeed);
    return line;
}
