// What a kill pays (points, cards, items, weapons, the character's talk) and the drop choosers.
#include <algorithm>
#include <vector>

#include "engine/app/Engine.h"
#include "game/battle/BattleRandom.h"
#include "game/battle/BossStageRewardWindow.h"
#include "game/battle/CharTalkWindow.h"
#include "game/battle/DropItemManager.h"
#include "game/battle/EnemyStat.h"
#include "game/battle/MyStat.h"
#include "game/battle/PetStat.h"
#include "game/battle/RewardTextManager.h"
#include "game/battle/StageManager.h"
#include "game/core/Main.h"
#include "game/lobby/InfinityDungeonRankingWindow.h"
#include "game/profile/UserData.h"
#include "game/tables/BossStageTable.h"
#include "game/tables/GameTableManager.h"
#include "game/tables/ItemTable.h"
#include "game/tables/LevelTable.h"
#include "game/tables/PetTable.h"
#include "game/tables/QuestCounter.h"
#include "game/tables/StageTable.h"
#include "game/tables/WeaponTable.h"

namespace {

constexpr int kPassiveRewardUp = 10;
constexpr int kPassiveCardDrop = 9;
constexpr int kPassiveItemDrop = 11;
constexpr int kPassiveWeaponDrop = 12;
constexpr int kHPTalkBase = 171;
constexpr int kHPTalkSteps = 10;
constexpr int kItemTalk = 170;
// Talk numbers are a base plus the grade. Grades 1 to 5 give 160 to 164 for cards and 165 to 169
// for weapons, directly below the item talk at 170 and the HP talks from 171.
constexpr int kCardTalkBase = 159;
constexpr int kWeaponTalkBase = 164;

using Odds = std::array<int, 5>;
// Entry grade-1 holds the N of a 1/N chance, so a higher grade is rarer. Each passive table halves
// every N of its base table, which doubles the chance: a grade 3 normal card goes from 1/16000 to
// 1/8000.
constexpr Odds kNormalCardOdds{2000, 4000, 16000, 32000, 64000};
constexpr Odds kNormalCardOddsPassive{1000, 2000, 8000, 16000, 32000};
constexpr Odds kBossCardOdds{10, 20, 80, 160, 320};
constexpr Odds kBossCardOddsPassive{5, 10, 40, 80, 160};
constexpr Odds kSpecialBossOdds{20, 40, 80, 160, 320};
constexpr Odds kSpecialBossOddsPassive{10, 20, 40, 80, 160};

// Without pet stats no passive counts as present, so rewards and odds fall back to their base
// values.
bool HasPetPassive(int passive) {
    return Main::m_PetStat && Main::m_PetStat->isExistPassive(passive);
}

// One try of odds 1/N for a grade 1..5; a grade out of range never succeeds.
bool TryDrop(const Odds& odds, int grade) {
    // The range test must come before the lookup, since grade-1 is used as an array index.
    if (grade < 1 || grade > static_cast<int>(odds.size())) return false;
    return BattleRandom::Range(0, odds[static_cast<size_t>(grade - 1)]) == 0;
}

void ShowSpecialTalk(int n) {
    if (Main::m_CharTalkWindow) Main::m_CharTalkWindow->ShowSpecialTalk(n);
}

// Draws for one card at most. Cards are taken from the highest grade down, each gets m_DropTryCnt
// tries, and the first success ends the draw, so a lower grade is tried after all higher ones
// failed. With 3 tries, a grade 2 boss card without the passive has 1 - (19/20)^3, about 14%, once
// its turn comes.
int CardChooser(bool boss) {
    if (!Main::m_GameTableManager || !Main::m_UserData) return -1;
    StageTable* row = Main::m_GameTableManager->Find_SST_Table(Main::m_UserData->m_CurStageIndex);
    if (!row) return -1;
    bool passive = HasPetPassive(kPassiveCardDrop);
    const Odds& odds = boss ? (passive ? kBossCardOddsPassive : kBossCardOdds)
                            : (passive ? kNormalCardOddsPassive : kNormalCardOdds);
    std::vector<PetTable*> cards;
    // List entries without a pet row are skipped, so the sort and the draw below never meet a null
    // card.
    for (int index : row->m_DropPetCardList)
        if (PetTable* pet = Main::m_GameTableManager->Find_PET_Table(index)) cards.push_back(pet);
    // The three-way result becomes a strict "comes before" through < 0; accepting 0 as well would
    // break the ordering std::stable_sort requires. Cards of equal grade keep their order from the
    // stage row.
    std::stable_sort(cards.begin(), cards.end(), [](const PetTable* a, const PetTable* b) {
        return StageManager::PetCardListGradeSort(a, b) < 0;
    });
    int tries = row->m_DropTryCnt;
    for (PetTable* card : cards)
        for (int i = 0; i < tries; ++i)
            if (TryDrop(odds, card->m_iGrade)) return card->m_Index;
    // Also reached when the list is empty or the try count is zero or less.
    return -1;
}

}  // namespace

int StageManager::RaiseRewardByPassive(int point, bool hasPassive10) {
    if (!hasPassive10) return point;
    // The fraction of the bonus is cut off: 99 points earn 19.8, paid as 19, for 118 in total,
    // while 4 points earn 0.8 and stay at 4.
    return point + static_cast<int>(static_cast<float>(point) / 100.f * 20.f);
}

int StageManager::PetCardListGradeSort(const PetTable* p1, const PetTable* p2) {
    int g1 = p1->m_iGrade, g2 = p2->m_iGrade;
    return g1 < g2 ? 1 : (g1 > g2 ? -1 : 0);
}

int StageManager::ItemListGradeSort(const ItemTable* p1, const ItemTable* p2) {
    int g1 = p1->m_iGrade, g2 = p2->m_iGrade;
    return g1 < g2 ? 1 : (g1 > g2 ? -1 : 0);
}

int StageManager::GetNormalStagetDropCardIndex() const {
    return CardChooser(false);
}
int StageManager::GetNormalBossStagetDropCardIndex() const {
    return CardChooser(true);
}

// Works like the card draw, but each item gets a single try, so a stage row has no try count to
// set here.
int StageManager::GetSpecialBossStagetDropItemIndex() const {
    if (!Main::m_GameTableManager || !Main::m_UserData) return -1;
    BossStageTable* row = Main::m_GameTableManager->Find_BST_Table(Main::m_UserData->m_CurBossStageIndex);
    if (!row) return -1;
    const Odds& odds = HasPetPassive(kPassiveItemDrop) ? kSpecialBossOddsPassive : kSpecialBossOdds;
    // The index from the stage row travels with its item through the sort, because the index is
    // what the caller gets back.
    std::vector<std::pair<int, ItemTable*>> items;
    for (int index : row->m_iDropItemIndex)
        if (ItemTable* item = Main::m_GameTableManager->Find_ITM_Table(index))
            items.emplace_back(index, item);
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return ItemListGradeSort(a.second, b.second) < 0; });
    for (const auto& [index, item] : items)
        if (TryDrop(odds, item->m_iGrade)) return index;
    return -1;
}

int StageManager::GetSpecialBossStagetDropWeaponIndex() const {
    if (!Main::m_GameTableManager || !Main::m_UserData) return -1;
    BossStageTable* row = Main::m_GameTableManager->Find_BST_Table(Main::m_UserData->m_CurBossStageIndex);
    if (!row || row->m_iDropWeaponIndex < 0) return -1;  // a stage without a weapon
    WeaponTable* weapon = Main::m_GameTableManager->Find_WPT_Table(row->m_iDropWeaponIndex);
    if (!weapon) return -1;
    const Odds& odds = HasPetPassive(kPassiveWeaponDrop) ? kSpecialBossOddsPassive : kSpecialBossOdds;
    // One try for the stage's single weapon; its grade picks the odds, so a grade 1 weapon drops
    // at 1/20, or 1/10 with the passive.
    return TryDrop(odds, weapon->m_iGrade) ? row->m_iDropWeaponIndex : -1;
}

// Pays according to the stage type at the time of the call. A missing enemy level row makes the
// level-based points 0 but does not stop drops, talk or quest counting.
void StageManager::PayKillRewards() {
    const LevelTable* level = Main::m_EnemyStat ? Main::m_EnemyStat->m_pLVT : nullptr;
    int normalPoint = level ? static_cast<int>(level->m_iNormalMobRewardPoint) : 0;
    int bossPoint = level ? static_cast<int>(level->m_iBossMobRewardPoint) : 0;
    switch (m_StageType) {
        case StageType::Normal:
            PayPoints(normalPoint);
            DropNormalCard(false);
            QuestCounter::AddQuestCnt(QuestCounter::kNormalMonsterKill, 1);
            break;
        case StageType::Normal_Boss:
            PayPoints(bossPoint);
            DropNormalCard(true);
            ShowHPTalk();
            QuestCounter::AddQuestCnt(QuestCounter::kNormalBossKill, 1);
            break;
        case StageType::SpecialBoss: {
            BossStageTable* row =
                Main::m_GameTableManager && Main::m_UserData
                    ? Main::m_GameTableManager->Find_BST_Table(Main::m_UserData->m_CurBossStageIndex)
                    : nullptr;
            // The special boss takes its points from the boss stage row, not from the enemy's
            // level as the other stage types do.
            PayPoints(row ? static_cast<int>(row->m_DropPoint) : 0);
            DropSpecialBossLoot();
            ShowHPTalk();
            break;
        }
        case StageType::RankingBoss:
            PayPoints(normalPoint);
            // The fight's play time is the clear time; the reply opens the ranking window.
            if (Main::m_InfinityDungeonRankingWindow)
                engine::Engine::current().routines().start(
                    Main::m_InfinityDungeonRankingWindow->REQ_EndInfinityDungeon(),
                    Main::m_InfinityDungeonRankingWindow);
            break;
        // This chain pays boss points alone: no drop, talk or quest count.
        case StageType::RankingBoss2:
            PayPoints(bossPoint);
            break;
    }
}

// The coins credit the profile as each reaches the bag; a scene without the drop manager has no
// coin to fly, so the points are credited at once there.
void StageManager::PayPoints(int point) {
    // The passive is applied here, once, so callers must pass the unraised amount; the coin or
    // direct credit and the reward text then share the same figure.
    int p = RaiseRewardByPassive(point, HasPetPassive(kPassiveRewardUp));
    if (Main::m_DropItemManager)
        Main::m_DropItemManager->CreateDropItem(DropItemType::Point, p);
    else if (Main::m_UserData)
        Main::m_UserData->AddPoint(p);
    if (Main::m_RewardTextManager) Main::m_RewardTextManager->AddPoint(p);
}

namespace {
// The second argument of CreateDropItem depends on the type: a table index for the cards, items
// and weapons sent through here, an amount for the points above.
void DropObject(DropItemType type, int index) {
    if (Main::m_DropItemManager) Main::m_DropItemManager->CreateDropItem(type, index);
}
}  // namespace

void StageManager::DropNormalCard(bool boss) {
    int card = boss ? GetNormalBossStagetDropCardIndex() : GetNormalStagetDropCardIndex();
    if (card < 0) return;
    DropObject(DropItemType::Card, card);
    // The card is credited right here, independent of the drop object, so it is kept even in a
    // scene without a drop manager.
    if (Main::m_UserData) Main::m_UserData->AddPetCard(card);
    PetTable* pet = Main::m_GameTableManager ? Main::m_GameTableManager->Find_PET_Table(card) : nullptr;
    if (pet) ShowSpecialTalk(pet->m_iGrade + kCardTalkBase);
}

// Item and weapon are drawn separately, so one kill can yield both, either or neither. The reward
// window's indices are written just for what dropped; this method does not clear them when a draw
// fails.
void StageManager::DropSpecialBossLoot() {
    int item = GetSpecialBossStagetDropItemIndex();
    if (item >= 0) {
        DropObject(DropItemType::Item, item);
        if (Main::m_UserData) Main::m_UserData->AddItem(item, 1);
        ShowSpecialTalk(kItemTalk);
        if (Main::m_BossStageRewardWindow) Main::m_BossStageRewardWindow->m_GetItemIndex = item;
    }
    int weapon = GetSpecialBossStagetDropWeaponIndex();
    if (weapon >= 0) {
        DropObject(DropItemType::Weapon, weapon);
        if (Main::m_UserData) Main::m_UserData->CreateWeapon(weapon);
        WeaponTable* row =
            Main::m_GameTableManager ? Main::m_GameTableManager->Find_WPT_Table(weapon) : nullptr;
        if (row) ShowSpecialTalk(row->m_iGrade + kWeaponTalkBase);
        if (Main::m_BossStageRewardWindow) Main::m_BossStageRewardWindow->m_GetWeaponIndex = weapon;
    }
}

int StageManager::HPTalkNumber(float curHP, float maxHP) {
    // Written as a negated test so that a NaN maximum is caught along with zero and negative ones,
    // before the division.
    if (!(maxHP > 0)) return kHPTalkBase;
    float steps = static_cast<float>(kHPTalkSteps);
    // The lost share of HP in tenths, cut to a whole number: 50 of 200 HP gives 10 - 2.5 = 7.5, so
    // 7 and talk 178. The clamp then bounds the result when HP is above the maximum or below zero.
    int t = static_cast<int>(steps - steps * curHP / maxHP);
    return kHPTalkBase + std::clamp(t, 0, kHPTalkSteps);
}

void StageManager::ShowHPTalk() {
    if (Main::m_MyStat) ShowSpecialTalk(HPTalkNumber(Main::m_MyStat->m_CurHP, Main::m_MyStat->m_MaxHP));
}
