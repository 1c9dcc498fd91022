/*
 * Builds a small growth-screen world for each test, so that expected numbers can be worked out by
 * hand. The constructor clears the static slots, creates the profile and tables, builds the
 * windows under one UI root, loads the texts and runs a first frame; the destructor puts the
 * shared static state back. Tests set up weapons and item counts through the helpers, call the
 * windows directly, then read labels, queued boxes or profile fields. Time moves only when Run
 * advances the manual clock and steps the engine.
 */
#pragma once
// The weapon and item screens built under a UI root on a manual clock, with a profile, the weapon
// stats, the message box queue, numbered texts that name their arguments, and hand-made tables:
// weapon levels 100 experience long with 10 attack per row, four weapon kinds, the eight items with
// fixed roles and a story table with a hint for every window.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRoot.h"
#include "game/battle/WeaponStat.h"
#include "game/core/ErrorList.h"
#include "game/core/Main.h"
#include "game/core/MessageBoxManager.h"
#include "game/growth/ChangeWeaponWindow.h"
#include "game/growth/DestoryWeaponResultWindow.h"
#include "game/growth/DestroyInvenWindow.h"
#include "game/growth/EnchantUpValueText.h"
#include "game/growth/EnchantUpValueTextManager.h"
#include "game/growth/ItemInfoWindow.h"
#include "game/growth/ItemInvenWindow.h"
#include "game/growth/WeaponEnchantWindow.h"
#include "game/growth/WeaponInvenWindow.h"
#include "game/growth/WeaponSettingInvenWindow.h"
#include "game/growth/WeaponSettingWindow.h"
#include "game/growth/WeaponUpgradeResultWindow.h"
#include "game/growth/WeaponUpgradeWindow.h"
#include "game/profile/UserData.h"
#include "game/profile/WeaponData.h"
#include "game/tables/GameTableManager.h"
#include "game/ui/IDManager.h"

namespace growthtest {

// Weapon kinds of the hand-made weapon table: grade, first and second element.
enum Kind : int { kFireGrade1 = 0, kDarkGrade3 = 1, kWindGrade5 = 2, kLightGrade2 = 3 };

class GrowthFixture : public ::testing::Test {
  public:
    static constexpr int kLevels = 60;
    static constexpr int64_t kLevelExp = 100;

    GrowthFixture() {
        // Slots and ids are static and outlive a single test, so they are reset before anything
        // here registers itself.
        Main::ClearSlots();
        IDManager::Reset();
        // Log output is swallowed while a test runs; the earlier sink is kept so that the
        // destructor can restore it.
        previousSink_ = engine::Log::setSink([](engine::LogLevel, std::string_view) {});
        user = &eng.scene().root().createChild("UserData").addComponent<UserData>();
        Main::m_UserData = user;
        // Language 1 picks the second language column, "en", of the texts loaded below, and entry
        // 1 of the name and description arrays that BuildTables fills.
        user->m_SelectedLanguageIndex = 1;
        // Not in the scene: its Start would replace the hand-made rows with the shipped tables.
        Main::m_GameTableManager = tables;
        // The rows are in place before the weapon stats and the windows are built and before the
        // first frame runs.
        BuildTables();
        WeaponStat::Build(eng.scene().root());
        ui = &eng.scene().root().createChild("UI Root (2D)");
        ui->addComponent<engine::UiRoot>();
        messages = MessageBoxManager::Build(*ui).getComponent<MessageBoxManager>();
        deck = Window<WeaponSettingWindow>();
        fill = Window<WeaponSettingInvenWindow>();
        bag = Window<WeaponInvenWindow>();
        items = Window<ItemInvenWindow>();
        destroyList = Window<DestroyInvenWindow>();
        exchange = Window<ChangeWeaponWindow>();
        enchant = Window<WeaponEnchantWindow>();
        upgrade = Window<WeaponUpgradeWindow>();
        result = Window<WeaponUpgradeResultWindow>();
        confirm = Window<DestoryWeaponResultWindow>();
        info = Window<ItemInfoWindow>();
        EnchantUpValueTextManager::Build(*ui);
        // The manager is read from its slot in Main, so this line has to follow the Build call
        // that fills it.
        texts = Main::m_EnchantUpValueTextManager;
        ErrorList::Clear();
        // The first line names the columns, and each later line starts with the number the text is
        // looked up by. Only the "en" column holds wording that tests compare with, such as
        // "cards: {0}", which becomes "cards: 55"; the one-letter columns would show up at once if
        // the wrong language were taken.
        ErrorList::LoadFromText(
            "n|ko|en|ja|zh|tw|es\r\n"
            "114|t|level +{0} atk +{1}|a|b|c|d\r\n"
            "124|t|unlocks at {0}|a|b|c|d\r\n"
            "125|t|dark +{0}%|a|b|c|d\r\n"
            "126|t|fire +{0}%|a|b|c|d\r\n"
            "127|t|light +{0}%|a|b|c|d\r\n"
            "128|t|water +{0}%|a|b|c|d\r\n"
            "129|t|wind +{0}%|a|b|c|d\r\n"
            "130|t|not enough materials|a|b|c|d\r\n"
            "136|t|not enough cards|a|b|c|d\r\n"
            "137|t|cards: {0}|a|b|c|d\r\n",
            "growth test texts");
        // One frame runs before the test body, so tests start on a scene that has already been
        // stepped.
        eng.step();
    }
    // This body runs before the members are destroyed, so the slots are emptied while the engine
    // and tables they point to still exist. Left filled, they would dangle into the next test.
    ~GrowthFixture() override {
        ErrorList::Clear();
        Main::ClearSlots();
        IDManager::Reset();
        engine::Log::setSink(previousSink_);
    }

    // Builds a window under the shared UI root and returns its component. The word template is
    // required because the type of Build's result depends on W. The ui pointer must be set first.
    template <class W>
    W* Window() {
        return W::Build(*ui).template getComponent<W>();
    }

    // Levels run from 1 to 60 while vector positions start at 0, so level 3 sits at position 2
    // with a minimum experience of 200 and an attack of 30.
    void BuildTables() {
        for (int level = 1; level <= kLevels; ++level) {
            auto row = std::make_unique<WeaponLevelTable>();
            row->m_iLevel = level;
            row->m_iMinExp = kLevelExp * (level - 1);
            row->m_iNextLevelNeedExp = kLevelExp;
            row->m_iATK = 10 * level;
            tables->m_WPL.push_back(std::move(row));
        }
        // The order of these four calls must match the Kind enum, since each row's index is its
        // position: the second call becomes kDarkGrade3 = 1.
        AddKind(1, 1, 3, 10, 20);
        AddKind(3, 0, 2, 15, 30);
        AddKind(5, 4, 1, 25, 50);
        AddKind(2, 2, 0, 12.5f, 24);
        // Grades repeat every five items and icons every six, so item 6 has grade 2 and icon
        // item_01. The position equals the index, which Item relies on.
        for (int i = 0; i < 8; ++i) {
            auto row = std::make_unique<ItemTable>();
            row->index = i;
            row->m_iGrade = 1 + i % 5;
            row->IconFileName = "item_0" + std::to_string(1 + i % 6);
            row->ItemName[1] = "item " + std::to_string(i);
            row->ItemDescription[1] = "about item " + std::to_string(i);
            tables->m_ITM.push_back(std::move(row));
        }
    }
    void AddKind(int grade, int element0, int element1, float percent0, float percent1) {
        auto row = std::make_unique<WeaponTable>();
        // The index is taken before the push, so it equals the position the row is about to get.
        row->index = static_cast<int>(tables->m_WPT.size());
        row->m_iGrade = grade;
        row->m_vsElementIndex = {element0, element1};
        row->m_ATKPercent = {percent0, percent1};
        row->m_UnLockLevel = {3, 10};
        row->ItemName[1] = "kind " + std::to_string(row->index);
        row->IconFileName = "weapon_0" + std::to_string(row->index);
        tables->m_WPT.push_back(std::move(row));
    }

    // A new weapon of a kind at a level with some upgrades; returns the profile's pointer to it.
    std::shared_ptr<WeaponData> AddWeapon(int kind, int level = 1, int upgrades = 0) {
        // CreateWeapon gives a reference, while the windows take the shared pointer. That pointer
        // is read from the back of the inventory, which relies on new weapons being appended.
        WeaponData& weapon = user->CreateWeapon(kind);
        // This is the lowest experience of the wanted level: level 20 gives 100 x 19 = 1900.
        // Levels count from 1.
        weapon.m_iCurExp = kLevelExp * (level - 1);
        weapon.m_iCurUpGrade = upgrades;
        return user->m_WeaponInven.back();
    }
    // Returns a reference to the held count, so a test can both set and read it. The index must be
    // 0 to 7, as there is no range check.
    int& Item(int index) { return tables->m_ITM[static_cast<size_t>(index)]->m_CurCnt; }
    // All decks lie one after another in a single list, so slot 2 of deck 1 is entry 2 +
    // kDeckSlots. It is a reference and can be assigned to.
    int32_t& DeckEntry(int deckIndex, int slot) {
        return user->m_WeaponDeckList[static_cast<size_t>(slot + UserData::kDeckSlots * deckIndex)];
    }

    // The texts of the queued message boxes, oldest first.
    std::vector<std::string> QueuedTexts() const {
        std::vector<std::string> queued;
        for (const YesNoWindowElement& box : messages->m_YesNoWindows) queued.push_back(box.exp);
        return queued;
    }
    // The texts of the floating level-up texts that are up.
    std::vector<std::string> FloatingTexts() const;

    // A tap on a button object, as the pointer gives it.
    static void Click(engine::GameObject& object) {
        auto* button = object.getComponent<engine::Button>();
        // A failed ASSERT leaves only this function, not the test that called it; it keeps the
        // null button from being used.
        ASSERT_NE(button, nullptr) << object.name();
        button->pointerDown();
        button->pointerUp(true);
    }
    void Run(double seconds) {
        // Steps are a thirtieth of a second. Adding them up leaves rounding errors, and the small
        // margin keeps such an error from causing an extra frame: 0.6 seconds gives 18 steps.
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 30) {
            clock->advance(1.0 / 30);
            eng.step();
        }
    }

    // The clock must be declared before the engine, because members are initialised in declaration
    // order and the engine's configuration takes this pointer. Both share the one clock, so
    // advancing it here moves the engine's time.
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    engine::Engine eng{Config(clock)};
    UserData* user = nullptr;
    // The table manager is a plain member instead of a scene component, and must come before the
    // pointer that takes its address.
    GameTableManager tableStore;
    GameTableManager* tables = &tableStore;
    engine::GameObject* ui = nullptr;
    MessageBoxManager* messages = nullptr;
    WeaponSettingWindow* deck = nullptr;
    WeaponSettingInvenWindow* fill = nullptr;
    WeaponInvenWindow* bag = nullptr;
    ItemInvenWindow* items = nullptr;
    DestroyInvenWindow* destroyList = nullptr;
    ChangeWeaponWindow* exchange = nullptr;
    WeaponEnchantWindow* enchant = nullptr;
    WeaponUpgradeWindow* upgrade = nullptr;
    WeaponUpgradeResultWindow* result = nullptr;
    DestoryWeaponResultWindow* confirm = nullptr;
    ItemInfoWindow* info = nullptr;
    EnchantUpValueTextManager* texts = nullptr;

  private:
    static engine::EngineConfig Config(std::shared_ptr<engine::ManualClock> clock) {
        engine::EngineConfig config;
        config.clock = std::move(clock);
        return config;
    }
    engine::Log::Sink previousSink_;
};

inline std::vector<std::string> GrowthFixture::FloatingTexts() const {
    std::vector<std::string> shown;
    // The list also holds texts that are not up at the moment, so only the enabled ones are
    // collected.
    for (const EnchantUpValueText* text : texts->m_TextList)
        if (text->m_Enable) shown.push_back(text->m_MessageLabel->text());
    return shown;
}

}  // namespace growthtest
