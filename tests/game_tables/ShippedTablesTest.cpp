// The shipped tables in data/GameTable: every table that exists loads through the engine's
// resources when the manager starts, and the table check finds nothing wrong with them. A table
// not written yet is listed, not failed; once its file exists it is checked like the others.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/time/Clock.h"
#include "game/core/Main.h"
#include "game/tables/GameTableManager.h"
#include "game/tables/TableCheck.h"

namespace {

const std::string kTableFolder = std::string(PB_TEST_DATA_DIR) + "/GameTable";

bool Shipped(const std::string& code) {
    return std::filesystem::exists(kTableFolder + "/" + code);
}

TEST(ShippedTables, LoadWhenTheManagerStarts) {
    engine::EngineConfig config;
    config.clock = std::make_shared<engine::ManualClock>();
    config.dataDir = PB_TEST_DATA_DIR;
    engine::Engine eng{config};
    GameTableManager& tables = GameTableManager::Build(eng.scene().root());
    EXPECT_EQ(Main::m_GameTableManager, &tables);
    eng.step();
    for (const TableLoadError& error : tables.LoadErrors())
        EXPECT_FALSE(Shipped(error.table())) << error.what();
    if (Shipped("PET")) {
        EXPECT_FALSE(tables.m_PET.empty());
    }
    tables.gameObject().destroy();
    eng.step();
    EXPECT_EQ(Main::m_GameTableManager, nullptr);
}

TEST(ShippedTables, HoldEveryInvariant) {
    std::string missing;
    for (const TableProblem& problem : TableCheck::Run(GameTableManager::FolderSource(kTableFolder))) {
        if (problem.missingTable)
            missing += " " + problem.table;
        else
            ADD_FAILURE() << problem.ToString();
    }
    if (!missing.empty()) std::cout << "tables not shipped yet:" << missing << "\n";
}

}  // namespace
