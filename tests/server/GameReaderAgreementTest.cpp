// The server's save check and the game's own state-string readers, on the shipped tables, agree on
// every fixture text: the server stores only what the game loads, and refuses what it cannot load
// and the numbers the game never writes (which the game loads as their safe defaults).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/app/Engine.h"
#include "engine/time/Clock.h"
#include "game/profile/ProfileStates.h"
#include "game/profile/UserData.h"
#include "game/profile/WeaponInvenState.h"
#include "game/tables/GameTableManager.h"
#include "server/core/StateValidator.h"

namespace {

// Gives the same state strings to the game's readers and to the server's StateValidator and
// compares their verdicts. The fixture first loads the shipped tables for both and checks that the
// slot counts match, since a difference there would make the comparison meaningless. Each kind of
// string pairs one reader with one check and lists its texts; the ones the game loads as defaults
// are judged by a separate rule. The two helpers build comma-separated lists: repeat(3, "0") gives
// "0,0,0".
std::string repeat(int count, const std::string& value) {
    std::string text;
    for (int i = 0; i < count; ++i) text += (i ? "," : "") + value;
    return text;
}

// Varies one entry of an otherwise uniform 26-entry list, so a refusal can be put down to that
// entry: charInfoWith(2, "-1") gives "1,1,-1,1," and so on.
std::string charInfoWith(int index, const std::string& value) {
    std::string text;
    for (int i = 0; i < 26; ++i) text += std::string(i ? "," : "") + (i == index ? value : "1");
    return text;
}

}  // namespace

class ServerGameReaderAgreement : public ::testing::Test {
  protected:
    // A failed assertion here keeps the test body from running, so no verdicts are compared on
    // tables that did not load or that differ in size.
    void SetUp() override {
        tables.LoadGameTable(GameTableManager::FolderSource(std::string(PB_TEST_DATA_DIR) + "/GameTable"));
        ASSERT_TRUE(tables.LoadErrors().empty());
        std::string error;
        auto loaded = TableSizes::load(PB_TEST_DATA_DIR, error);
        ASSERT_TRUE(loaded.has_value()) << error;
        sizes = *loaded;
        ASSERT_EQ(sizes.shopSlots, tables.m_SHT.size());
        ASSERT_EQ(sizes.itemSlots, tables.m_ITM.size());
        ASSERT_EQ(sizes.petSlots, tables.m_PET.size());
        ASSERT_EQ(sizes.weaponSlots, tables.m_WPT.size());
    }

    // Static because the initializer of `engine` calls it while the fixture is still being
    // constructed.
    static engine::EngineConfig manualConfig() {
        engine::EngineConfig config;
        config.clock = std::make_shared<engine::ManualClock>();
        return config;
    }

    // Declared before the tables, so it is constructed before them and destroyed after them.
    engine::Engine engine{manualConfig()};
    GameTableManager tables;
    TableSizes sizes;
};

TEST_F(ServerGameReaderAgreement, SaveCheckAcceptsExactlyWhatTheGameLoads) {
    StateValidator validator(sizes);
    using GameReader = std::function<bool(UserData&, GameTableManager&, const std::string&)>;
    using ServerCheck = std::optional<std::string> (StateValidator::*)(std::string_view) const;
    // The readers have different parameters, so lambdas bring them to one signature. The checks
    // are member pointers that return a reason for refusing, or no value when the text is
    // accepted.
    struct Kind {
        const char* name;
        GameReader read;
        ServerCheck check;
        std::vector<std::string> texts;
        // The empty default lets the kinds without such texts leave this member out.
        std::vector<std::string> defaulted = {};  // the game loads them with safe defaults
    };
    // Slots count from 0, so the pet count is the first index past the table, while lastKind is
    // the last weapon index still inside it.
    const std::string pets = std::to_string(sizes.petSlots);
    const std::string lastKind = std::to_string(sizes.weaponSlots - 1);
    // The texts sit at the edges: 14 and 15 entries, one item more than the table has, 2147483648
    // as the first value beyond a signed 32-bit integer, and 1e999 beyond a double.
    const std::vector<Kind> kinds = {
        {"MyCharInfoState",
         [](UserData& u, GameTableManager& t, const std::string& s) {
             return ProfileStates::ReadCharInfo(u, &t, s);
         },
         &StateValidator::checkCharInfo,
         {"", repeat(15, "0"), repeat(14, "0"), repeat(26, "1"), repeat(26, "1") + ",x",
          charInfoWith(1, "3000000000"), charInfoWith(2, "2147483648"), charInfoWith(19, "1.5"),
          charInfoWith(21, "1e999"), charInfoWith(16, "1.5"), charInfoWith(3, " 1"), charInfoWith(3, "+1"),
          charInfoWith(3, "1&x"), repeat(15, "0") + ","},
         {charInfoWith(5, "4"), charInfoWith(9, pets), charInfoWith(9, "-2"), charInfoWith(10, "5"),
          charInfoWith(12, "6"), charInfoWith(2, "-1"), charInfoWith(13, "-1")}},
        {"PetCurRankState",
         [](UserData&, GameTableManager& t, const std::string& s) {
             return ProfileStates::ReadPetRanks(&t, s);
         },
         &StateValidator::checkRecordList,
         {"", "1,2", repeat(200, "3"), "1,2,", "1,x", "-5", "2147483648"}},
        {"InvenItemCntState",
         [](UserData&, GameTableManager& t, const std::string& s) {
             return ProfileStates::ReadItemCounts(&t, s);
         },
         &StateValidator::checkItemCounts,
         {"", repeat(static_cast<int>(sizes.itemSlots), "4"),
          repeat(static_cast<int>(sizes.itemSlots) + 1, "4"), "1,,2"}},
        {"WeaponDeckState",
         [](UserData& u, GameTableManager&, const std::string& s) {
             return ProfileStates::ReadWeaponDecks(u, s);
         },
         &StateValidator::checkWeaponDecks,
         {"", repeat(25, "-1"), repeat(24, "1"), repeat(30, "2"), repeat(24, "1") + ",y"}},
        {"WeaponInvenState",
         [](UserData& u, GameTableManager& t, const std::string& s) {
             return WeaponInvenState::Read(u, &t, s);
         },
         &StateValidator::checkWeaponInven,
         {"", "3,0,120,0|7,0,0,1", "|3,0,0,0||x|", "3,0,0", "3," + lastKind + ",5000000000,2", "3,0,0,0,9",
          "3,0,0,x"},
         {"3," + std::to_string(sizes.weaponSlots) + ",0,0", "3,-1,0,0"}},
    };
    for (const Kind& kind : kinds) {
        for (const std::string& text : kind.texts) {
            // A fresh UserData for each text, so values read from one cannot influence the next.
            // The tables are shared by all of them.
            UserData user;
            bool gameLoads = kind.read(user, tables, text);
            bool serverStores = !(validator.*kind.check)(text).has_value();
            // Demands the same verdict, not a particular one: a text that both sides refuse passes
            // as well.
            EXPECT_EQ(serverStores, gameLoads) << kind.name << " \"" << text.substr(0, 80) << "\"";
        }
        for (const std::string& text : kind.defaulted) {
            UserData user;
            // Here the two sides must differ: the game still loads the text, but the server
            // refuses to store it.
            EXPECT_TRUE(kind.read(user, tables, text)) << kind.name << " \"" << text.substr(0, 80) << "\"";
            EXPECT_TRUE((validator.*kind.check)(text).has_value())
                << kind.name << " \"" << text.substr(0, 80)
                << "\": the server stores only what the game writes";
        }
    }
}

// Covers the opposite direction, text that the server produces itself: one "0" for each shop slot,
// as a new account's login sends it, must be readable with the shipped tables.
TEST_F(ServerGameReaderAgreement, TheLoginsShopCountsLoadInTheGame) {
    std::string counts = repeat(static_cast<int>(sizes.shopSlots), "0");
    EXPECT_TRUE(ProfileStates::ReadShopBuyCounts(&tables, counts));
}
