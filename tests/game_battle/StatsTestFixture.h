#pragma once
// The stat holders over small tables made in code: a profile, the six stat components, four skills,
// a short level table (levels 1..4 starting at experience 50), a weapon level table whose attack is
// ten times the level (levels 1..30) and a few weapon kinds and pets. No display: the HP bar's slot
// stays empty.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "game/battle/BattleRandom.h"
#include "game/battle/BattleStats.h"
#include "game/battle/EnemyStat.h"
#include "game/battle/MyStat.h"
#include "game/battle/PetStat.h"
#include "game/battle/WeaponStat.h"
#include "game/core/Main.h"
#include "game/profile/UserData.h"
#include "game/profile/WeaponData.h"
#include "game/tables/GameTableManager.h"

namespace statstest {

struct LevelRowSpec {
    int level;
    int64_t minExp;
    int64_t need;
    int myATK;
    int myHP;
};

// Levels 1..4 starting at 50, 150, 400, 1000.
inline const LevelRowSpec kLevels[] = {
    {1, 50, 100, 10, 100}, {2, 150, 250, 19, 101}, {3, 400, 600, 100, 1000}, {4, 1000, 900, 200, 2000}};

inline engine::EngineConfig ManualConfig(std::shared_ptr<engine::ManualClock> clock) {
    engine::EngineConfig config;
    config.clock = std::move(clock);
    return config;
}

class StatsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Main::ClearSlots();
        BattleRandom::Seed(99);
        engine::GameObject& managers = eng.scene().root().createChild("Managers");
        tables = &GameTableManager::Build(managers);
        user = &managers.createChild("UserData").addComponent<UserData>();
        Main::m_UserData = user;
        BattleStats::Build(managers);
        myStat = Main::m_MyStat;
        weaponStat = Main::m_WeaponStat;
        petStat = Main::m_PetStat;
        enemyStat = Main::m_EnemyStat;
        eng.step();  // the table manager loads the shipped tables at its start; replace them
        FillLevels();
        FillSkills();
        FillWeaponLevels(30);
        tables->m_WPT.clear();
        tables->m_PET.clear();
    }

    void TearDown() override { Main::ClearSlots(); }

    void FillLevels() {
        tables->m_LVT.clear();
        for (const LevelRowSpec& spec : kLevels) {
            auto row = std::make_unique<LevelTable>();
            row->m_iLevel = spec.level;
            row->m_iMinExp = spec.minExp;
            row->m_iNextLevelNeedExp = spec.need;
            row->m_iMyATK = spec.myATK;
            row->m_iMyHP = spec.myHP;
            row->m_iNormalEnemyHP = 30 * spec.level;
            row->m_iBossHP = 1000 * spec.level;
            row->m_iBossATK = 7 * spec.level;
            tables->m_LVT.push_back(std::move(row));
        }
    }

    void FillSkills() {
        tables->m_SKT.clear();
        for (int i = 0; i < 4; ++i) {
            auto row = std::make_unique<SkillTable>();
            row->m_Index = i;
            tables->m_SKT.push_back(std::move(row));
        }
    }

    // Weapon levels 1..count: a level every 100 experience, attack 10 x level.
    void FillWeaponLevels(int count) {
        tables->m_WPL.clear();
        for (int level = 1; level <= count; ++level) {
            auto row = std::make_unique<WeaponLevelTable>();
            row->m_iLevel = level;
            row->m_iMinExp = (level - 1) * 100;
            row->m_iNextLevelNeedExp = 100;
            row->m_iATK = 10 * level;
            tables->m_WPL.push_back(std::move(row));
        }
    }

    // A weapon kind in the next WPT slot; returns its slot.
    int AddWeaponKind(int grade, int element0, float percent0, int unlock0, int element1, float percent1,
                      int unlock1) {
        auto row = std::make_unique<WeaponTable>();
        row->index = static_cast<int>(tables->m_WPT.size());
        row->m_iGrade = grade;
        row->m_vsElementIndex = {element0, element1};
        row->m_ATKPercent = {percent0, percent1};
        row->m_UnLockLevel = {unlock0, unlock1};
        tables->m_WPT.push_back(std::move(row));
        return static_cast<int>(tables->m_WPT.size()) - 1;
    }

    // An owned weapon of that kind at a weapon level (experience at the level's start).
    WeaponData& AddWeapon(int kind, int level, int upgrades = 0) {
        WeaponData& weapon = user->CreateWeapon(kind);
        weapon.m_iCurExp = (level - 1) * 100;
        weapon.m_iCurUpGrade = upgrades;
        return weapon;
    }

    // Puts weapon ids into the selected deck's slots 0, 1, ...
    void SetDeck(std::initializer_list<int32_t> ids) {
        const int deck = user->m_SelectedWeaponDeckIndex;
        int slot = 0;
        for (int32_t id : ids) user->m_WeaponDeckList[static_cast<size_t>(deck * 5 + slot++)] = id;
    }

    // A pet in the next PET slot.
    PetTable& AddPet(int grade, int rank, std::array<int, 5> passives = {-1, -1, -1, -1, -1}) {
        auto row = std::make_unique<PetTable>();
        row->m_Index = static_cast<int>(tables->m_PET.size());
        row->m_iGrade = grade;
        row->m_ATK = PetTable::BaseAttackOfGrade(grade);
        row->m_CurRank = rank;
        row->m_fATKInterval = 5.f;
        row->m_ATKCnt = 2;
        row->m_PassiveIndex = passives;
        tables->m_PET.push_back(std::move(row));
        return *tables->m_PET.back();
    }

    void ChooseRune(int skill, int rune) {
        tables->m_SKT[static_cast<size_t>(skill)]->m_UseRuneArrayIndex = rune;
    }
    void GivePassives(std::initializer_list<int> passives) {
        petStat->m_CurPetPassiveIndex.fill(-1);
        size_t slot = 0;
        for (int passive : passives) petStat->m_CurPetPassiveIndex[slot++] = passive;
    }

    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    engine::Engine eng{ManualConfig(clock)};
    GameTableManager* tables = nullptr;
    UserData* user = nullptr;
    MyStat* myStat = nullptr;
    WeaponStat* weaponStat = nullptr;
    PetStat* petStat = nullptr;
    EnemyStat* enemyStat = nullptr;
};

}  // namespace statstest
