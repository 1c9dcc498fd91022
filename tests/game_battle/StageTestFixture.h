#pragma once
// A battle on a manual clock: the stage machine, both combat sides, the stat holders and a profile,
// over small tables made in code (one normal stage of 4 sub-stages of 10 kills, levels 1..10; one
// special boss stage; 49 creatures; levels 1..200). Display windows are left out unless a test
// builds one; their slots stay empty.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/model/Model.h"
#include "game/battle/BattleRandom.h"
#include "game/battle/EnemyStat.h"
#include "game/battle/MonsterCharManager.h"
#include "game/battle/MyCharManager.h"
#include "game/battle/MyStat.h"
#include "game/battle/PetStat.h"
#include "game/battle/StageManager.h"
#include "game/core/Main.h"
#include "game/profile/UserData.h"
#include "game/tables/BossStageTable.h"
#include "game/tables/GameTableManager.h"
#include "game/tables/LevelTable.h"
#include "game/tables/PetTable.h"
#include "game/tables/StageTable.h"

namespace stagetest {

// Exact in binary, so sums of frames hit the state times exactly.
constexpr double kFrame = 0.125;

struct LevelNumbers {
    int normalEnemyHP = 100;
    int bossHP = 1000;
    int bossATK = 10;
    int myHP = 500;
    int myATK = 50;
    int normalReward = 9;
    int bossReward = 4;
};

inline std::unique_ptr<StageTable> MakeStage(int index, int minLevel, int maxLevel, int subStages,
                                             int kills) {
    auto row = std::make_unique<StageTable>();
    row->m_Index = index;
    row->m_iMinLevel = minLevel;
    row->m_iMaxLevel = maxLevel;
    row->m_iSubStageCnt = subStages;
    row->m_iMaxMonsterSpawnCnt = kills;
    row->m_SpawnNormalMonsterList = {10, 11, 12, 13, 14};
    row->m_SpawnBossIndex = 20;
    row->m_DropPetCardList = {0, 1, 2, 3, 20};
    row->m_DropTryCnt = 0;  // no cards unless a test asks for them
    return row;
}

inline engine::EngineConfig MakeConfig(std::shared_ptr<engine::Clock> clock) {
    engine::EngineConfig config;
    config.clock = std::move(clock);
    return config;
}

class StageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Main::ClearSlots();
        BattleRandom::Seed(1234);
        engine::GameObject& managers = eng.scene().root().createChild("Managers");
        tables = &GameTableManager::Build(managers);
        user = &managers.createChild("UserData").addComponent<UserData>();
        Main::m_UserData = user;
        stage = &managers.createChild("StageManager").addComponent<StageManager>();
        Main::m_StageManager = stage;
        myStat = &MyStat::Build(managers);
        enemyStat = &EnemyStat::Build(managers);
        petStat = &PetStat::Build(managers);
        engine::GameObject& field = eng.scene().root().createChild("Field");
        hero = &field.createChild("MyChar").addComponent<MyCharManager>();
        hero->m_ModelingRoot = &field.createChild("MyCharRoot");
        Main::m_MyCharManager = hero;
        monsters = &field.createChild("Monster").addComponent<MonsterCharManager>();
        monsters->m_ModelingRoot = &field.createChild("MonsterRoot");
        Main::m_MonsterCharManager = monsters;
        step();  // the tables load the shipped files at their start; the fixture replaces them
        FillTables(LevelNumbers{});
        myStat->ResetStat();
        myStat->ResetHP();
    }

    void TearDown() override { Main::ClearSlots(); }

    void FillTables(const LevelNumbers& numbers) {
        tables->m_SST.clear();
        tables->m_SST.push_back(MakeStage(0, 1, 10, 4, 10));
        tables->m_SST.push_back(MakeStage(1, 11, 20, 4, 10));
        tables->m_PET.clear();
        for (int i = 0; i < 49; ++i) {
            auto pet = std::make_unique<PetTable>();
            pet->m_Index = i;
            pet->m_iElementType = i % 5;
            pet->m_iGrade = 1;
            pet->m_ModelingFileName = "monster/slime";
            tables->m_PET.push_back(std::move(pet));
        }
        tables->m_BST.clear();
        auto boss = std::make_unique<BossStageTable>();
        boss->m_SpawnBossIndex = 24;
        boss->m_iBossLevel = 20;
        boss->m_DropPoint = 7;
        boss->m_iDropWeaponIndex = 0;
        boss->m_iDropItemIndex = {};
        tables->m_BST.push_back(std::move(boss));
        tables->m_LVT.clear();
        for (int level = 1; level <= 200; ++level) {
            auto row = std::make_unique<LevelTable>();
            row->m_iLevel = level;
            row->m_iNextLevelNeedExp = 100;
            row->m_iMinExp = (level - 1) * 100;
            row->m_iMyATK = numbers.myATK;
            row->m_iMyHP = numbers.myHP;
            row->m_iBossATK = numbers.bossATK;
            row->m_iNormalEnemyHP = numbers.normalEnemyHP;
            row->m_iBossHP = numbers.bossHP;
            row->m_iNormalMobRewardPoint = numbers.normalReward;
            row->m_iBossMobRewardPoint = numbers.bossReward;
            tables->m_LVT.push_back(std::move(row));
        }
    }

    void step(double seconds = kFrame) {
        clock->advance(seconds);
        eng.step();
    }
    // Frames of kFrame until `seconds` have passed.
    void run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kFrame) step();
    }
    // Frames until the stage reaches `state` (at most `limit` seconds); whether it did.
    bool runUntilState(STAGESTATE state, double limit = 30) {
        for (double t = 0; t < limit && stage->m_StageState != state; t += kFrame) step();
        return stage->m_StageState == state;
    }
    // Starts a stage of that type at LOADING and runs it to its fight.
    void startFight(StageType type) {
        stage->SetStageType(type);
        stage->SetState(STAGESTATE::LOADING);
        ASSERT_TRUE(runUntilState(STAGESTATE::PLAYING));
    }
    void killEnemy() { monsters->AddDamage(1e9f); }

    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    engine::Engine eng{MakeConfig(clock)};
    GameTableManager* tables = nullptr;
    UserData* user = nullptr;
    StageManager* stage = nullptr;
    MyStat* myStat = nullptr;
    EnemyStat* enemyStat = nullptr;
    PetStat* petStat = nullptr;
    MyCharManager* hero = nullptr;
    MonsterCharManager* monsters = nullptr;
};

}  // namespace stagetest
