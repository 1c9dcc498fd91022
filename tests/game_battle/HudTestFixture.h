/*
 * SetUp builds the managers and the window under one engine, runs one frame, and only then puts in
 * the small tables and texts and opens the window. Tests move time by hand: step advances the
 * manual clock and runs one engine frame, and run repeats that. Main's slots are shared by the
 * whole program, so they are emptied both before and after each test.
 */
#pragma once
// The battle screen built over small tables: one stage ("Moss", background "4", 4 sub-stages of 10
// monsters), a boss stage with background "9", one creature, the numbered texts the bars use, the
// profile, the stat holders and the stage machine (idle in NONE, so it changes nothing by itself).
#include <gtest/gtest.h>

#include <memory>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "game/battle/BattleStats.h"
#include "game/battle/EnemyStat.h"
#include "game/battle/MyStat.h"
#include "game/battle/StageManager.h"
#include "game/battle/StageWindow.h"
#include "game/core/ErrorList.h"
#include "game/core/Main.h"
#include "game/profile/UserData.h"
#include "game/tables/BossStageTable.h"
#include "game/tables/GameTableManager.h"
#include "game/tables/PetTable.h"
#include "game/tables/StageTable.h"

namespace hudtest {

constexpr double kFrame = 1.0 / 30.0;

// The engine shares the clock with the fixture, which keeps its own pointer so that step can
// advance it.
inline engine::EngineConfig ManualConfig(std::shared_ptr<engine::ManualClock> clock) {
    engine::EngineConfig config;
    config.clock = std::move(clock);
    return config;
}

class HudTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Main::ClearSlots();
        engine::GameObject& managers = eng.scene().root().createChild("Managers");
        tables = &GameTableManager::Build(managers);
        user = &managers.createChild("UserData").addComponent<UserData>();
        // Index 1 is the English column of the texts below and the second entry of each m_Name.
        // The other languages hold single letters, so a wrong choice of language shows up at once.
        user->m_SelectedLanguageIndex = 1;
        Main::m_UserData = user;
        BattleStats::Build(managers);
        stage = &managers.createChild("StageManager").addComponent<StageManager>();
        Main::m_StageManager = stage;
        StageWindow::Build(eng.scene().root().createChild("UI Root (2D)"));
        window = Main::m_StageWindow;
        step();  // the tables load the shipped files at their start; replace them
        FillTables();
        ErrorList::Clear();
        ErrorList::LoadFromText(
            "Index|Korean|English|Japanese|ChineseSimplified|ChineseTraditional|Spanish\r\n"
            "100|{0}%|{0}%|{0}%|{0}%|{0}%|{0}%\r\n"
            "120|B|Stage Boss|B|B|B|B\r\n"
            "121|S|Boss Stage|S|S|S|S\r\n",
            "test texts");
        window->OpenWindow();
    }

    void TearDown() override {
        ErrorList::Clear();
        Main::ClearSlots();
    }

    void FillTables() {
        // Rows are replaced, not added to, so a second call leaves one row per table again.
        tables->m_SST.clear();
        auto row = std::make_unique<StageTable>();
        row->m_iSubStageCnt = 4;
        row->m_iMaxMonsterSpawnCnt = 10;
        row->m_bgFileName = "4";
        row->m_Name = {"M", "Moss", "M", "M", "M", "M"};
        tables->m_SST.push_back(std::move(row));
        tables->m_BST.clear();
        auto boss = std::make_unique<BossStageTable>();
        boss->m_bgFileName = "9";
        tables->m_BST.push_back(std::move(boss));
        // The creature is a member of the fixture and goes into no table; a test has to hand it
        // over itself.
        creature.m_Name = {"S", "Slime", "S", "S", "S", "S"};
        creature.m_iElementType = 3;
    }

    void step(double seconds = kFrame) {
        clock->advance(seconds);
        eng.step();
    }

    void run(double seconds) {
        // The tolerance absorbs the rounding of the summed frames, which could otherwise add one
        // frame too many. Part of a frame counts as a whole one: 0.1 s gives 3 frames, 0.05 s
        // gives 2.
        for (double t = 0; t < seconds - 1e-9; t += kFrame) step();
    }

    // Must stay above eng: members are initialised in the order of declaration, and eng's
    // initialiser uses the clock.
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    engine::Engine eng{ManualConfig(clock)};
    GameTableManager* tables = nullptr;
    UserData* user = nullptr;
    StageManager* stage = nullptr;
    StageWindow* window = nullptr;
    PetTable creature;
};

}  // namespace hudtest
