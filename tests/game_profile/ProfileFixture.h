#pragma once
// A profile under a running engine with manual clocks and a small set of tables in the registry:
// three pets, four skills, three items, two shop offers, three quests, two weapons and three levels
// (level 1 from 0 exp pays 25 points a monster, level 2 from 100 exp pays 10, level 3 from 200 pays 5).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/Engine.h"
#include "engine/time/Clock.h"
#include "game/core/Main.h"
#include "game/profile/UserData.h"
#include "game/tables/GameTableManager.h"

class ProfileFixture : public ::testing::Test {
  protected:
    ProfileFixture() {
        for (int i = 0; i < 3; ++i) tables.m_PET.push_back(std::make_unique<PetTable>());
        for (int i = 0; i < 4; ++i) {
            tables.m_SKT.push_back(std::make_unique<SkillTable>());
            tables.m_SKT.back()->m_Index = i;
        }
        for (int i = 0; i < 3; ++i) tables.m_ITM.push_back(std::make_unique<ItemTable>());
        for (int i = 0; i < 2; ++i) tables.m_SHT.push_back(std::make_unique<ShopTable>());
        for (int i = 0; i < 3; ++i) tables.m_QST.push_back(std::make_unique<QuestTable>());
        for (int i = 0; i < 2; ++i) tables.m_WPT.push_back(std::make_unique<WeaponTable>());
        AddLevel(1, 0, 25);
        AddLevel(2, 100, 10);
        AddLevel(3, 200, 5);
    }

    void SetUp() override {
        Main::ClearSlots();
        Main::m_GameTableManager = &tables;
        Main::m_UserData = &user;
    }
    void TearDown() override { Main::ClearSlots(); }

    static engine::EngineConfig MakeConfig(std::shared_ptr<engine::WallClock> wall) {
        engine::EngineConfig config;
        config.clock = std::make_shared<engine::ManualClock>();
        config.wallClock = std::move(wall);
        return config;
    }

    void AddLevel(int level, int64_t minExp, int32_t rewardPoint) {
        auto row = std::make_unique<LevelTable>();
        row->m_iLevel = level;
        row->m_iMinExp = minExp;
        row->m_iNormalMobRewardPoint = rewardPoint;
        tables.m_LVT.push_back(std::move(row));
    }

    // Distinct values in every saved field of the profile and of the tables' run-time fields;
    // jewels and one weapon's experience beyond the 32-bit range.
    void Populate() {
        user.m_Point = 9000000001;
        user.m_HaveJewel = 3000000000;
        user.m_CurStageIndex = 12;
        user.m_CurExp = 123456789012;
        user.m_SelectedPetIndex = 2;
        user.m_SelectedWeaponDeckIndex = 3;
        user.m_PetGiftCnt = 7;
        user.m_SelectedLanguageIndex = 4;
        user.m_LastMakeWeaponID = 9;
        user.m_LastPauseTime = 1700000123;
        user.m_GetPauseTimeRewardPoint = 4321;
        user.m_MaxClearStageIndex = 11;
        user.m_CurSubStageIndex = 2;
        user.m_CurBP = 3;
        user.m_LastGetAdsTime = 1766443552.25;
        user.m_NextGetLevelReward = 15;
        user.m_LastGetBPTime = 1766440000.5;
        user.m_MaxClearBossStageIndex = 6;
        user.m_LobbyCharIndex = 8;
        user.m_LobbyBGIndex = 90;
        user.m_FaceBookRubyEventState = 1;
        for (int i = 0; i < UserData::kDeckEntries; ++i) user.m_WeaponDeckList[i] = i % 3 == 0 ? -1 : i * 2;
        for (int kind : {1, 0, 1}) user.CreateWeapon(kind);
        user.m_WeaponInven[0]->m_iCurExp = 5000000000;
        user.m_WeaponInven[1]->m_iCurUpGrade = 4;
        for (int i = 0; i < 4; ++i) tables.m_SKT[i]->m_UseRuneArrayIndex = i - 1;
        for (int i = 0; i < 3; ++i) {
            tables.m_PET[i]->m_CurRank = i + 1;
            tables.m_PET[i]->m_HaveCardCnt = 10 * i + 5;
            tables.m_ITM[i]->m_CurCnt = 100 + i;
            tables.m_QST[i]->m_CurQuestValue = 30 + i;
            tables.m_QST[i]->m_GetQuestValue = 20 + i;
        }
    }

    // Every value the state strings carry, so a comparison before and after shows any change.
    std::string Snapshot() const {
        std::string text;
        for (const auto& [key, value] : user.CreateSaveState()) text += key + "=" + value + "\n";
        for (const auto& shop : tables.m_SHT) text += "buy=" + std::to_string(shop->m_BuyCnt) + "\n";
        return text;
    }

    std::shared_ptr<engine::ManualWallClock> wallClock = std::make_shared<engine::ManualWallClock>(1.7e9);
    engine::Engine engine{MakeConfig(wallClock)};
    GameTableManager tables;
    UserData user;
};
