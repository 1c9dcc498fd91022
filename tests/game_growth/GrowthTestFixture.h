/*
 * Gives each test a fresh engine and game state, then lets it set that state, drive the screens
 * and read what they show. The constructor resets the global slots, registers the profile and the
 * tables, and only then builds the windows; the destructor empties the scene before clearing the
 * slots. The helpers write straight into the profile and tables that the screens use, after which
 * a test advances the manual clock or presses buttons. Main's slots, the ID manager, the error
 * texts and the log sink are global, so whatever is not reset would reach the next test.
 */
#pragma once
// The growth screens built under a UI root on a manual clock, over small tables made in code: ten
// levels, four skills with four runes each, passives, a few pets of every grade and the pet change
// cards; with the profile, the stat holders, the message box queue, Main (for the back key and the
// pause) and numbered texts that name themselves.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRoot.h"
#include "game/battle/BattleStats.h"
#include "game/battle/MyStat.h"
#include "game/battle/PetStat.h"
#include "game/core/ErrorList.h"
#include "game/core/Main.h"
#include "game/core/MessageBoxManager.h"
#include "game/growth/ChangeCardWindow.h"
#include "game/growth/EnchantUpValueTextManager.h"
#include "game/growth/MyCharInfoWindow.h"
#include "game/growth/PetInfoWindow.h"
#include "game/growth/PetListWindow.h"
#include "game/growth/PetPassiveFirstShowWindow.h"
#include "game/growth/SkillInfoWindow.h"
#include "game/profile/UserData.h"
#include "game/story/TutorialManager.h"
#include "game/tables/GameTableManager.h"
#include "game/ui/IDManager.h"
#include "game_core/CoreTestFixture.h"

namespace growthtest {

class GrowthTest : public ::testing::Test {
  protected:
    static constexpr double kFrame = 1.0 / 30;
    // The last level starts at 9000 and is full at 10000.
    static constexpr int kLevels = 10;

    GrowthTest() {
        // The slots are static and outlive a fixture, so they are emptied before anything
        // registers itself.
        Main::ClearSlots();
        IDManager::Reset();
        // Silences the log during the test. The sink it replaces is kept and put back by the
        // destructor.
        previousSink_ = engine::Log::setSink([](engine::LogLevel, std::string_view) {});
        eng.setPlatform(std::make_unique<coretest::FakePlatform>(folder.path()));
        engine::GameObject& managers = eng.scene().root().createChild("Managers");
        user = &managers.createChild("UserData").addComponent<UserData>();
        Main::Register(Main::m_UserData, *user);
        // Selects the second language column of the texts loaded below, the one headed en. The
        // other columns hold filler, so a wrong language shows up at once.
        user->m_SelectedLanguageIndex = 1;
        // Not in the scene: its Start would replace the hand-made rows with the shipped tables.
        Main::m_GameTableManager = &tables;
        BattleStats::Build(managers);
        TutorialManager::Build(managers);
        // Filled before the windows are built and before the first frame, so both find their rows
        // in place.
        FillTables();
        ui = &eng.scene().root().createChild("UI Root (2D)");
        ui->addComponent<engine::UiRoot>();
        messages = MessageBoxManager::Build(*ui).getComponent<MessageBoxManager>();
        floatingTexts = EnchantUpValueTextManager::Build(*ui).getComponent<EnchantUpValueTextManager>();
        charInfo = MyCharInfoWindow::Build(*ui).getComponent<MyCharInfoWindow>();
        skills = SkillInfoWindow::Build(*ui).getComponent<SkillInfoWindow>();
        petList = PetListWindow::Build(*ui).getComponent<PetListWindow>();
        exchange = ChangeCardWindow::Build(*ui).getComponent<ChangeCardWindow>();
        petInfo = PetInfoWindow::Build(*ui).getComponent<PetInfoWindow>();
        reveal = PetPassiveFirstShowWindow::Build(*ui).getComponent<PetPassiveFirstShowWindow>();
        // Cleared first so that only the rows given here exist. The expected strings in the tests
        // come from them, with {0} and {1} replaced by values.
        ErrorList::Clear();
        ErrorList::LoadFromText(
            "n|ko|en|ja|zh|tw|es\r\n"
            "104|a|no rune|a|b|c|d\r\n"
            "112|a|Hero|a|b|c|d\r\n"
            "113|a|up ATK {0} HP {1}|a|b|c|d\r\n"
            "116|a|at Lv{0}|a|b|c|d\r\n"
            "133|a|at rank {0}|a|b|c|d\r\n"
            "134|a|tickets {0}|a|b|c|d\r\n"
            "135|a|not enough tickets|a|b|c|d\r\n",
            "growth test texts");
        // Runs one frame over the finished scene, so a test body starts after the first frame and
        // not before it.
        eng.step();
    }
    ~GrowthTest() override {
        // Has to come first, while the slots and tables still exist. The tables member is declared
        // after the engine and so is destroyed before it; components left in the scene would
        // outlive the rows they point to.
        eng.scene().root().destroyChildren();
        ErrorList::Clear();
        Main::ClearSlots();
        IDManager::Reset();
        engine::Log::setSink(previousSink_);
    }

    // Level L starts at 1000 * (L - 1) and needs 1000, except level 1, which needs `firstNeed`.
    void FillLevels(int64_t firstNeed = 1000) {
        // A test may call this again with another need. That destroys the old rows, so pointers to
        // them are dead and SetLevel should follow.
        tables.m_LVT.clear();
        for (int level = 1; level <= kLevels; ++level) {
            auto row = std::make_unique<LevelTable>();
            row->m_iLevel = level;
            row->m_iMinExp = int64_t{1000} * (level - 1);
            row->m_iNextLevelNeedExp = level == 1 ? firstNeed : 1000;
            // Simple multiples make the expected stats easy to read: level 3 has ATK 30 and HP
            // 300, and each level adds 10 and 100.
            row->m_iMyATK = 10 * level;
            row->m_iMyHP = 100 * level;
            tables.m_LVT.push_back(std::move(row));
        }
    }
    void SetLevel(int level, int64_t into = 0) {
        // The progress is not clamped: level 10 with 1000 gives 10000, the full table. The stats
        // depend on the experience, so they are reset right after it changes.
        user->m_CurExp = int64_t{1000} * (level - 1) + into;
        Main::m_MyStat->ResetStat();
    }

    // A pet of a grade with passives 10 * grade + row for its rows.
    PetTable& AddPet(int grade, int rank = 0, int cards = 0) {
        auto pet = std::make_unique<PetTable>();
        // Taken before the row is added, so the index equals the pet's position in the table.
        pet->m_Index = static_cast<int>(tables.m_PET.size());
        pet->m_iGrade = grade;
        pet->m_iElementType = pet->m_Index % 5;
        pet->m_ATK = PetTable::BaseAttackOfGrade(grade);
        // A grade 3 pet gets passives 30, 31 and 32, and -1 in its remaining rows. Grade 5 reaches
        // 54, within the 60 passives made by FillTables.
        for (int row = 0; row < PetTable::kPassiveCount; ++row)
            pet->m_PassiveIndex[static_cast<size_t>(row)] = row < grade ? 10 * grade + row : -1;
        for (auto& name : pet->m_Name) name = "pet" + std::to_string(pet->m_Index);
        pet->m_FaceSpriteFileName = "face_pet_00";
        pet->m_ModelingFileName = "monster/slime";
        pet->m_fATKInterval = 5;
        pet->m_ATKCnt = 1;
        pet->m_CurRank = rank;
        pet->m_HaveCardCnt = cards;
        tables.m_PET.push_back(std::move(pet));
        // The table holds pointers, so this reference stays valid when later pets make the vector
        // grow.
        return *tables.m_PET.back();
    }
    // Row 0 of the item table is the change card, and its count is what the exchange spends.
    void SetChangeCards(int count) { tables.m_ITM[0]->m_CurCnt = count; }

    // Frames of app time.
    void RunFor(double seconds) { eng.runUntil(eng.time().time + seconds - 1e-6); }
    // The target lies a millionth of a second short of the frame's end, so that rounding in the
    // summed time does not bring in an extra frame.
    void StepFrame() { eng.runUntil(eng.time().time + kFrame - 1e-6); }

    // Presses and releases with no frame between. A failed ASSERT leaves only this function, so
    // the calling test carries on with its next line.
    static void Click(engine::GameObject* object) {
        ASSERT_NE(object, nullptr);
        auto* button = object->getComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << object->name();
        button->pointerDown();
        button->pointerUp(true);
    }
    // A null object, an inactive one, one without a button and one with a disabled button all
    // count as not enabled.
    static bool Enabled(engine::GameObject* object) {
        auto* button = object ? object->getComponent<engine::Button>() : nullptr;
        return object && object->activeSelf() && button && button->isEnabled();
    }
    // The marker keeps a missing label apart from a label with empty text.
    static std::string Text(engine::Label* label) { return label ? label->text() : "<none>"; }
    // Reads the waiting message boxes in queue order without closing them.
    std::vector<std::string> QueuedTexts() const {
        std::vector<std::string> texts;
        for (const YesNoWindowElement& box : messages->m_YesNoWindows) texts.push_back(box.exp);
        return texts;
    }

    // Static because it initialises the engine member, before the constructor's body runs. With a
    // manual clock, time moves only when a test advances it.
    static engine::EngineConfig ManualConfig() {
        engine::EngineConfig config;
        config.clock = std::make_shared<engine::ManualClock>();
        return config;
    }

    // Declared before the engine so that it is destroyed after it, and the folder's path stays
    // valid for the platform throughout.
    coretest::TempFolder folder;
    engine::Engine eng{ManualConfig()};
    GameTableManager tables;
    // This and the window pointers below do not own anything; the objects belong to the scene and
    // are gone once the destructor has emptied it.
    UserData* user = nullptr;
    engine::GameObject* ui = nullptr;
    MessageBoxManager* messages = nullptr;
    EnchantUpValueTextManager* floatingTexts = nullptr;
    MyCharInfoWindow* charInfo = nullptr;
    SkillInfoWindow* skills = nullptr;
    PetListWindow* petList = nullptr;
    ChangeCardWindow* exchange = nullptr;
    PetInfoWindow* petInfo = nullptr;
    PetPassiveFirstShowWindow* reveal = nullptr;

  private:
    void FillTables() {
        FillLevels();
        for (int k = 0; k < 4; ++k) {
            auto skill = std::make_unique<SkillTable>();
            skill->m_Index = k;
            // Skill k owns four consecutive runes, so skill 1 has 4 to 7. The rune loop below
            // relies on this when it takes i / 4 as the skill and i % 4 as the place.
            skill->m_RuneIndex = {4 * k, 4 * k + 1, 4 * k + 2, 4 * k + 3};
            for (auto& name : skill->m_Name) name = "skill" + std::to_string(k);
            tables.m_SKT.push_back(std::move(skill));
        }
        // Rune r of skill k opens at level 1 + 2r + k (skill 0: levels 1, 3, 5, 7).
        for (int i = 0; i < 16; ++i) {
            auto rune = std::make_unique<RuneTable>();
            rune->m_Index = i;
            // Rune 5 is place 1 of skill 1: 1 + 2 + 1 = level 4.
            rune->m_UnLockLevel = 1 + 2 * (i % 4) + i / 4;
            for (auto& text : rune->m_Description) text = "rune" + std::to_string(i);
            rune->m_IconFileName = "rune_skill0_0";
            tables.m_RNT.push_back(std::move(rune));
        }
        for (int i = 0; i < 60; ++i) {
            auto passive = std::make_unique<PassiveTable>();
            passive->m_Index = i;
            for (auto& name : passive->m_Name) name = "passive" + std::to_string(i);
            passive->m_IconFileName = "passive_00";
            tables.m_PSV.push_back(std::move(passive));
        }
        for (int i = 0; i < TutorialManager::kHintCount; ++i)
            tables.m_STT.push_back(std::make_unique<StoryTable>());
        // Each row's index equals its position, so looking up item 1 finds the second row.
        for (int i = 0; i < 8; ++i) {
            auto item = std::make_unique<ItemTable>();
            item->index = i;
            tables.m_ITM.push_back(std::move(item));
        }
    }

    engine::Log::Sink previousSink_;
};

}  // namespace growthtest
