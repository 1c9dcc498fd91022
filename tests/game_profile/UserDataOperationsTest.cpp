/*
 * Exercises the profile's operations one by one: start values, currencies, battle points, weapons,
 * items, cards, the nickname, saving, list parsing and the display pulse. Most tests call a method
 * on the fixture's profile and read the field or table record it changes. Where the outcome is a
 * refusal, the test captures the log and looks for the reason. The language test swaps in a
 * platform of its own, and the pulse test moves the engine's manual clock forward.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "tests/game_profile/ProfileFixture.h"

namespace {

// Stands in for the device so that a test can choose the system language; the other answers are
// fixed and have no side effects.
class FixedLanguagePlatform final : public engine::Platform {
  public:
    explicit FixedLanguagePlatform(engine::SystemLanguage language) : language_(language) {}
    std::string deviceUniqueIdentifier() override { return "0123456789abcdef0123456789abcdef"; }
    engine::SystemLanguage systemLanguage() const override { return language_; }
    std::string persistentDataPath() override { return "/tmp"; }
    bool openUrl(const std::string&) override { return false; }
    void setScreenNeverSleeps(bool) override {}

  private:
    engine::SystemLanguage language_;
};

// Collects log lines while it lives.
class LogCapture {
  public:
    // Installs its own sink and keeps the one it replaces. The sink holds a pointer to this
    // object, so it must not stay installed after the object is gone, which the destructor
    // ensures. Each text is copied because a string_view does not own its characters.
    LogCapture() {
        previous_ = engine::Log::setSink(
            [this](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
    }
    ~LogCapture() { engine::Log::setSink(previous_); }
    // Matches part of a line, so a test does not depend on the rest of the message.
    bool contains(const std::string& part) const {
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;

  private:
    engine::Log::Sink previous_;
};

}  // namespace

using UserDataOperations = ProfileFixture;

TEST_F(UserDataOperations, LanguageIndexIsChosenFromTheSystemLanguageWhenCreated) {
    using engine::SystemLanguage;
    struct Case {
        SystemLanguage language;
        int index;
    };
    // A language without an index of its own falls back to 1, the same as English.
    for (Case c : {Case{SystemLanguage::Korean, 0}, Case{SystemLanguage::English, 1},
                   Case{SystemLanguage::Japanese, 2}, Case{SystemLanguage::ChineseSimplified, 3},
                   Case{SystemLanguage::ChineseTraditional, 4}, Case{SystemLanguage::Spanish, 5},
                   Case{SystemLanguage::Other, 1}}) {
        // The platform must be in place before the component is created, because the profile picks
        // its language at that moment.
        engine.setPlatform(std::make_unique<FixedLanguagePlatform>(c.language));
        auto& profile = engine.scene().root().createChild("profile").addComponent<UserData>();
        EXPECT_EQ(profile.m_SelectedLanguageIndex, c.index) << static_cast<int>(c.language);
    }
}

TEST_F(UserDataOperations, StartValues) {
    EXPECT_EQ(user.iLoginKey, -1);
    EXPECT_EQ(user.m_SelectedPetIndex, -1);
    EXPECT_EQ(user.m_LobbyCharIndex, 5);
    EXPECT_EQ(user.m_LobbyBGIndex, 82);
    EXPECT_EQ(user.m_NextGetLevelReward, 5);
    EXPECT_FALSE(user.m_isLoginEnd);
    for (int id : user.m_WeaponDeckList) EXPECT_EQ(id, 0);
}

TEST_F(UserDataOperations, AddBattlePointIsCappedAtFiveAndSetBPIsNot) {
    struct Case {
        int start, add, expected;
    };
    // Adding 0 to 7 gives 5, so the cap applies to the result and also lowers a count that was
    // already too high. A negative amount is taken off as usual: 2 and -1 give 1.
    for (Case c : {Case{4, 3, 5}, Case{0, 2, 2}, Case{5, 1, 5}, Case{2, -1, 1}, Case{7, 0, 5}}) {
        user.SetBP(c.start);
        user.AddBattlePoint(c.add);
        EXPECT_EQ(user.m_CurBP, c.expected) << c.start << " + " << c.add;
    }
    user.SetBP(9);
    EXPECT_EQ(user.m_CurBP, 9);
}

// Points may go below zero, 50 - 100 = -50, and jewels may pass the 32-bit range, here 2 to the
// power 40.
TEST_F(UserDataOperations, CurrenciesHaveNoBound) {
    user.SetPoint(50);
    user.AddPoint(-100);
    EXPECT_EQ(user.m_Point, -50);
    user.SetJewel(int64_t{1} << 40);
    user.AddJewel(5);
    EXPECT_EQ(user.m_HaveJewel, (int64_t{1} << 40) + 5);
}

TEST_F(UserDataOperations, WeaponIdsIncreaseAndAreNeverReused) {
    // The inventory holds shared pointers, so this reference stays valid when the second weapon
    // makes the vector grow.
    WeaponData& first = user.CreateWeapon(1);
    WeaponData& second = user.CreateWeapon(0);
    EXPECT_EQ(first.m_id, 1);
    EXPECT_EQ(second.m_id, 2);
    EXPECT_EQ(second.m_WPTIndex, 0);
    EXPECT_TRUE(second.m_FirstOpen);
    EXPECT_EQ(second.m_iCurExp, 0);

    // Shares ownership, so the weapon outlives its removal from the inventory.
    std::shared_ptr<WeaponData> held = user.m_WeaponInven[0];
    user.RemoveWeapon(1);
    EXPECT_EQ(user.FindWeapon(1), nullptr);
    EXPECT_EQ(held->m_id, 1) << "a window holding the removed weapon keeps a valid one";
    // Ids 1 and 2 were handed out, so the next is 3 even though 1 is free again.
    EXPECT_EQ(user.CreateWeapon(1).m_id, 3);
}

TEST_F(UserDataOperations, RemovingAnUnownedWeaponChangesNothing) {
    user.CreateWeapon(1);
    user.CreateWeapon(1);
    // The argument is a weapon id, not a position in the inventory.
    user.RemoveWeapon(42);
    ASSERT_EQ(user.m_WeaponInven.size(), 2u);
    EXPECT_NE(user.FindWeapon(2), nullptr);
}

// The counts are kept in the table records. AddItem adds one when no count is given, so 1 + 4 = 5,
// and it sets no lower bound, so taking 3 from an empty slot leaves -3.
TEST_F(UserDataOperations, ItemsAndCardsChangeTheTableRecords) {
    user.AddItem(1);
    user.AddItem(1, 4);
    user.AddItem(2, -3);
    user.AddPetCard(2);
    EXPECT_EQ(tables.m_ITM[1]->m_CurCnt, 5);
    EXPECT_EQ(tables.m_ITM[2]->m_CurCnt, -3);
    EXPECT_EQ(tables.m_PET[2]->m_HaveCardCnt, 1);
}

TEST_F(UserDataOperations, ItemsAndCardsOfMissingSlotsAreLoggedNotCrashed) {
    LogCapture log;
    user.AddItem(99);
    user.AddPetCard(-1);
    // With no tables at all the call must return before it looks up a slot.
    Main::m_GameTableManager = nullptr;
    user.AddItem(0);
    EXPECT_TRUE(log.contains("item slot 99"));
    EXPECT_TRUE(log.contains("pet slot -1"));
}

TEST_F(UserDataOperations, NickNameIsShownOnItsLabel) {
    auto& label = engine.scene().root().createChild("nick").addComponent<engine::Label>();
    user.m_NickNameLabel = &label;
    user.SetNickName("Blade");
    EXPECT_EQ(user.m_NickName, "Blade");
    EXPECT_EQ(label.text(), "Blade");
}

// Two conditions are checked in turn: the login must have completed, and then a server layer must
// exist. The fixture provides none, so the second call gets past the login check and stops there.
TEST_F(UserDataOperations, SaveBeforeLoginSendsNothing) {
    LogCapture log;
    user.SaveData();
    EXPECT_TRUE(log.contains("login has not completed"));
    user.m_isLoginEnd = true;
    user.SaveData();
    EXPECT_TRUE(log.contains("no server layer"));
}

// The order matters as well as the names, since the round trip test picks the strings by position.
TEST_F(UserDataOperations, SaveStateHasTheEightKeysInRequestOrder) {
    std::vector<std::string> keys;
    for (const auto& entry : user.CreateSaveState()) keys.push_back(entry.first);
    EXPECT_EQ(keys, (std::vector<std::string>{"MyCharInfoState", "PetCurRankState", "PetCurPetCardCntState",
                                              "InvenItemCntState", "WeaponDeckState", "WeaponInvenState",
                                              "QuestValue", "QuestGetValue"}));
}

TEST_F(UserDataOperations, DotSplit) {
    struct Case {
        std::string text;
        bool ok;
        std::vector<int32_t> list;
    };
    for (const Case& c :
         {Case{"", true, {}}, Case{"3", true, {3}}, Case{"1,-2,30", true, {1, -2, 30}},
          Case{"1,,2", false, {9}}, Case{"1,a", false, {9}}, Case{"2147483648", false, {9}}}) {
        // The 9 shows what happens to the caller's list: success replaces it, even with an empty
        // list for the empty text, while a failure leaves it untouched.
        std::vector<int32_t> list{9};
        EXPECT_EQ(UserData::DotSplit(list, c.text), c.ok) << c.text;
        EXPECT_EQ(list, c.list) << c.text;
    }
}

TEST_F(UserDataOperations, APulseGrowsTheDisplayAndSettlesBackInAFifthOfASecond) {
    auto& display = engine.scene().root().createChild("point counter");
    engine::TweenId first = UserData::PulseDisplay(display);
    EXPECT_FLOAT_EQ(display.localScale().x, 1.2f);
    engine.runUntil(0.1);
    // Passing the earlier id lets the new pulse replace the running one. The scale is 1.2 again
    // rather than growing from a half-finished value, and the restarted pulse ends at 0.3 s,
    // before the check at 0.35 s.
    UserData::PulseDisplay(display, first);  // a second gain restarts the pulse
    EXPECT_FLOAT_EQ(display.localScale().x, 1.2f);
    engine.runUntil(0.35);
    EXPECT_FLOAT_EQ(display.localScale().x, 1.f);
    EXPECT_FALSE(engine.tweens().isTweening(display));
}
