/*
 * Builds a whole lobby in memory and gives tests the handles to drive it. The constructor puts the
 * profile, the tables and the message boxes into the static slots of Main, then builds the windows
 * under one UI root. A test adds table rows, sets the profile, opens a window or clicks a button,
 * and reads the result from the window's fields or from the queued message texts. Rows and profile
 * have to be in place before the opening that should show them. Because the slots outlive a test,
 * they are cleared at both ends.
 */
#pragma once
// The lobby and its style list built under a UI root on a manual clock, with a profile, hand-made
// talk, quest and level tables, the message box queue and numbered texts that name themselves.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRoot.h"
#include "game/core/ErrorList.h"
#include "game/core/Main.h"
#include "game/core/MessageBoxManager.h"
#include "game/lobby/LobbyCharListWindow.h"
#include "game/lobby/LobbyWindow.h"
#include "game/profile/UserData.h"
#include "game/tables/GameTableManager.h"
#include "game/ui/IDManager.h"

namespace lobbytest {

class LobbyFixture : public ::testing::Test {
  protected:
    LobbyFixture() {
        Main::ClearSlots();
        IDManager::Reset();
        previousSink_ = engine::Log::setSink([](engine::LogLevel, std::string_view) {});
        user = &eng.scene().root().createChild("UserData").addComponent<UserData>();
        Main::m_UserData = user;
        // Languages count from 0 after the number column, so 1 is the en column and tests expect
        // texts like "locked row".
        user->m_SelectedLanguageIndex = 1;
        // Not in the scene: its Start would replace the hand-made rows with the shipped tables.
        Main::m_GameTableManager = tables;
        ui = &eng.scene().root().createChild("UI Root (2D)");
        ui->addComponent<engine::UiRoot>();
        messages = MessageBoxManager::Build(*ui).getComponent<MessageBoxManager>();
        Main::m_MessageBoxManager = messages;
        lobby = LobbyWindow::Build(*ui).getComponent<LobbyWindow>();
        list = LobbyCharListWindow::Build(*ui).getComponent<LobbyCharListWindow>();
        // Leaves just the texts loaded below. Each says in plain words what it is for, and {0} in
        // 183 takes the number of seconds.
        ErrorList::Clear();
        ErrorList::LoadFromText(
            "n|ko|en|ja|zh|tw|es\r\n"
            "144|t144|locked row|a|b|c|d\r\n"
            "152|t152|time attack at 20|a|b|c|d\r\n"
            "153|t153|infinity at 30|a|b|c|d\r\n"
            "183|t183|wait {0} s|a|b|c|d\r\n",
            "lobby test texts");
    }
    ~LobbyFixture() override {
        // This runs before the members are destroyed, so the slots are emptied while the objects
        // they point at still exist.
        ErrorList::Clear();
        Main::ClearSlots();
        IDManager::Reset();
        engine::Log::setSink(previousSink_);
    }

    // Levels 1..count, each 100 experience long.
    void AddLevels(int count) {
        for (int level = 1; level <= count; ++level) {
            auto row = std::make_unique<LevelTable>();
            row->m_iLevel = level;
            // Levels join without gaps: level 1 starts at 0, level 5 covers 400 to 499.
            row->m_iMinExp = int64_t{100} * (level - 1);
            row->m_iNextLevelNeedExp = 100;
            tables->m_LVT.push_back(std::move(row));
        }
    }
    // Stores the lowest experience of the level, 400 for level 5. The level shows only if
    // AddLevels has made a row for it.
    void SetPlayerLevel(int level) { user->m_CurExp = int64_t{100} * (level - 1); }

    // The icon name comes from the index, so talk 1 has "icon_1". The returned reference stays
    // good while more rows are added, because the vector holds pointers and the row itself does
    // not move. Indices are not checked for duplicates.
    TalkTable& AddTalk(int index, bool background, int unlockLevel, std::string image, int showList = 1) {
        auto row = std::make_unique<TalkTable>();
        row->m_Index = index;
        row->m_isBG = background ? 1 : 0;
        row->m_UnLockLevel = unlockLevel;
        row->m_ShowList = showList;
        row->ImageFileName = std::move(image);
        row->m_IconFileName = "icon_" + std::to_string(index);
        tables->m_TKT.push_back(std::move(row));
        return *tables->m_TKT.back();
    }

    // The three numbers are progress, the part already rewarded and the goal: 25, 10 and 5 leave
    // three rewards to take.
    QuestTable& AddQuest(int cur, int got, int goal) {
        auto row = std::make_unique<QuestTable>();
        row->m_CurQuestValue = cur;
        row->m_GetQuestValue = got;
        row->m_Value = goal;
        tables->m_QST.push_back(std::move(row));
        return *tables->m_QST.back();
    }

    // The texts of the queued message boxes, oldest first.
    std::vector<std::string> QueuedTexts() const {
        std::vector<std::string> texts;
        for (const YesNoWindowElement& box : messages->m_YesNoWindows) texts.push_back(box.exp);
        return texts;
    }

    // Returns void because ASSERT_NE needs that. When the button is missing it leaves only this
    // helper, and the calling test carries on.
    static void Click(engine::GameObject& object) {
        auto* button = object.getComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << object.name();
        button->pointerDown();
        button->pointerUp(true);
    }

    static engine::EngineConfig ManualConfig() {
        engine::EngineConfig config;
        config.clock = std::make_shared<engine::ManualClock>();
        return config;
    }

    // Declared before tableStore and so destroyed after it: the windows in the scene are torn down
    // when the table rows are already gone.
    engine::Engine eng{ManualConfig()};
    UserData* user = nullptr;
    GameTableManager tableStore;
    GameTableManager* tables = &tableStore;
    engine::GameObject* ui = nullptr;
    MessageBoxManager* messages = nullptr;
    LobbyWindow* lobby = nullptr;
    LobbyCharListWindow* list = nullptr;

  private:
    engine::Log::Sink previousSink_;
};

}  // namespace lobbytest
