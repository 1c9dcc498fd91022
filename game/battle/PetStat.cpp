/*
 * Holds the numbers behind the active pet. Init takes a pet row, sums the attack and the count
 * over every owned pet, copies the row's own interval and hit count, and opens the passive slots
 * its rank allows. The summed attack belongs to the whole collection, while interval, hits and
 * passives come from the active pet alone. Both totals are also reported to the quest counter each
 * time they are computed.
 */
#include "game/battle/PetStat.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/battle/MyStat.h"
#include "game/core/Main.h"
#include "game/tables/GameTableManager.h"
#include "game/tables/QuestCounter.h"

namespace {
constexpr int kIntervalRuneSkill = 3;
constexpr int kIntervalRune = 1;
constexpr std::array<int, PetStat::kPassiveSlots> kUnlockRank{1, 2, 4, 10, 12};

template <typename Fn>
void ForEachOwnedPet(Fn&& fn) {
    if (!Main::m_GameTableManager) return;
    for (const auto& row : Main::m_GameTableManager->m_PET)
        if (row && row->m_CurRank > 0) fn(*row);
}
}  // namespace

PetStat& PetStat::Build(engine::GameObject& parent) {
    PetStat& stat = parent.createChild("PetStat").addComponent<PetStat>();
    Main::Register(Main::m_PetStat, stat);
    return stat;
}

int PetStat::UnlockRankOfSlot(int slot) {
    return slot >= 0 && slot < kPassiveSlots ? kUnlockRank[static_cast<size_t>(slot)] : 0;
}

void PetStat::Init(const PetTable* row) {
    // Clearing first matters because the loop below writes only unlocked slots; a passive of the
    // previous pet would otherwise stay active.
    m_CurPetPassiveIndex.fill(-1);
    if (!row) {
        m_iCurPetIndex = -1;
        if (Main::m_MyStat) Main::m_MyStat->ResetStat();
        return;
    }
    m_iCurPetIndex = row->m_Index;
    UpdateTotalATK();
    UpdateTotalCnt();
    m_CurAttackInterval = row->m_fATKInterval;
    m_AttackCnt = row->m_ATKCnt;
    const int rank = row->m_CurRank;
    // Rank 4 meets 1, 2 and 4, so slots 0 to 2 are filled and slots 3 and 4 stay at -1.
    for (size_t slot = 0; slot < m_CurPetPassiveIndex.size(); ++slot)
        if (rank >= kUnlockRank[slot]) m_CurPetPassiveIndex[slot] = row->m_PassiveIndex[slot];
    if (Main::m_MyStat) Main::m_MyStat->ResetStat();
}

bool PetStat::isExistPassive(int passive) const {
    if (passive < 0) return false;  // -1 marks an empty slot, never a passive
    return std::find(m_CurPetPassiveIndex.begin(), m_CurPetPassiveIndex.end(), passive) !=
           m_CurPetPassiveIndex.end();
}

float PetStat::GetAttackInterval() const {
    float interval = m_CurAttackInterval;
    // The two reductions add up: a base of 5 s becomes 3 s with both the rune and the passive.
    if (MyStat::IsRuneChosen(kIntervalRuneSkill, kIntervalRune)) interval -= 1.f;
    if (isExistPassive(kIntervalPassive)) interval -= 1.f;
    return interval;
}

void PetStat::UpdateTotalATK() {
    float total = 0.f;
    ForEachOwnedPet([&](const PetTable& pet) { total += pet.GetATK(); });
    m_TotalAttackStr = total;
    // The quest gets whole points: a total of 150.7 is reported as 150, while m_TotalAttackStr
    // keeps the fraction.
    QuestCounter::UpdateQuest(QuestCounter::kPetAttack, static_cast<int>(total));
}

void PetStat::UpdateTotalCnt() {
    int count = 0;
    ForEachOwnedPet([&](const PetTable&) { ++count; });
    m_iPetTotalCnt = count;
    QuestCounter::UpdateQuest(QuestCounter::kOwnedPets, count);
}
