#pragma once
// A battle on the shipped tables and art, with the managers, the battle screen and the field built as
// the game builds them, on 1/30 s frames of a manual clock. The log counts start after set-up, so a
// test can demand a quiet log of the fight alone.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/UiRoot.h"
#include "game/battle/BattleField.h"
#include "game/battle/BattleRandom.h"
#include "game/battle/BattleStats.h"
#include "game/battle/MyStat.h"
#include "game/battle/StageManager.h"
#include "game/battle/StageWindow.h"
#include "game/core/Main.h"
#include "game/profile/UserData.h"
#include "game/tables/GameTableManager.h"

class ShippedBattleFixture : public ::testing::Test {
  protected:
    explicit ShippedBattleFixture(uint64_t seed) : seed_(seed) {}

    void SetUp() override {
        Main::ClearSlots();
        BattleRandom::Seed(seed_);
        engine::EngineConfig config;
        config.clock = clock;
        eng = std::make_unique<engine::Engine>(config);
        engine::GameObject& managers = eng->scene().root().createChild("Managers");
        GameTableManager::Build(managers);
        user = &managers.createChild("UserData").addComponent<UserData>();
        Main::m_UserData = user;
        user->m_SelectedLanguageIndex = 1;
        BattleStats::Build(managers);
        stage = &managers.createChild("StageManager").addComponent<StageManager>();
        Main::m_StageManager = stage;
        engine::GameObject& uiRoot = eng->scene().root().createChild("UI Root (2D)");
        uiRoot.addComponent<engine::UiRoot>();
        StageWindow::Build(uiRoot);
        BattleField::Build(uiRoot);
        step();
        Main::m_MyStat->ResetStat();
        Main::m_MyStat->ResetHP();
        engine::Log::resetCounts();
    }
    void TearDown() override {
        eng.reset();
        Main::ClearSlots();
    }
    void step() {
        clock->advance(1.0 / 30);
        eng->step();
    }
    void expectQuietLog() {
        EXPECT_EQ(engine::Log::errorCount(), 0) << engine::Log::lastMessage();
        EXPECT_EQ(engine::Log::warningCount(), 0) << engine::Log::lastMessage();
    }

    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    std::unique_ptr<engine::Engine> eng;
    UserData* user = nullptr;
    StageManager* stage = nullptr;

  private:
    uint64_t seed_;
};
