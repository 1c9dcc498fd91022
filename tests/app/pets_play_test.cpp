// Pets and the character screen as the autoplay's player meets them against the embedded server: a
// fresh profile fights until it holds pet cards, summons a pet and ranks it up on the pet screen,
// makes it the active pet, which then fights beside the character, chooses a rune and buys levels on
// the character screen; after a restart on the same data folder all of it is found again.
#include <gtest/gtest.h>

#include <string>

#include "app/autoplay/AutoPlayer.h"
#include "app/server/GameServerLink.h"
#include "engine/backends/sdl/SdlSystem.h"
#include "engine/core/Log.h"
#include "game/battle/BattleRandom.h"
#include "game/battle/PetCharManager.h"
#include "game/tables/GameTableManager.h"
#include "tests/app/AppTestSupport.h"

namespace {

struct Grown {
    std::string ranks, cards, runes;
    int activePet = -1;
    int64_t exp = 0;
};

std::string Runes() {
    std::string text;
    for (const auto& skill : Main::m_GameTableManager->m_SKT)
        text += std::to_string(skill->m_UseRuneArrayIndex) + " ";
    return text;
}

Grown Read() {
    return {Main::m_UserData->CreatePetCurRankState(), Main::m_UserData->CreatePetCurPetCardCntState(),
            Runes(), Main::m_UserData->m_SelectedPetIndex, Main::m_UserData->m_CurExp};
}

int HighestRank() {
    int rank = 0;
    for (const auto& pet : Main::m_GameTableManager->m_PET) rank = std::max(rank, int{pet->m_CurRank});
    return rank;
}

// What the first session must have done through the screens.
bool Done(const AutoPlayer& player) {
    const AutoPlayer::Tally tally = player.GetTally();
    const PetCharManager* pet = Main::m_PetCharManager;
    return HighestRank() >= 2 && Main::m_UserData->m_SelectedPetIndex >= 0 &&
           tally.character.runeChoices > 0 && tally.character.levelUps > 0 && pet && pet->m_DamageDealt > 0;
}

Grown FirstSession(const std::string& folder) {
    auto link = apptest::OpenEmbeddedLink(folder);
    if (!link) return {};
    apptest::SceneRun run(folder, link->layerSettings());
    run.eng.setBuildDrawListWithoutRenderer(false);
    BattleRandom::Seed(3);
    AutoPlayer& player = AutoPlayer::Build(run.eng.scene().root());
    // The pet and character screens only: the weapon steps' lobby trips have their own run.
    player.SetWeaponGrowth(false);
    double t = 0;
    while (t < 4 * 3600 && !Done(player)) ExchangePacing::RunGameTime(run.eng, *run.clock, t += 30);
    const AutoPlayer::Tally tally = player.GetTally();
    EXPECT_GT(tally.pets.summons, 0);
    EXPECT_GT(tally.pets.rankUps, 0);
    EXPECT_GE(HighestRank(), 2) << "after " << t << " s";
    EXPECT_GE(Main::m_UserData->m_SelectedPetIndex, 0) << "an active pet";
    EXPECT_GT(Main::m_PetCharManager->m_DamageDealt, 0) << "the active pet's hits in the fights";
    EXPECT_GT(tally.character.runeChoices, 0);
    EXPECT_GT(tally.character.levelUps, 0);
    const Grown grown = Read();
    ExchangePacing::PauseAndFinish(run.eng);  // the game is closed
    return grown;
}

Grown SecondSession(const std::string& folder) {
    return apptest::ReadAfterRestart(folder, Read);
}

TEST(PetsAndCharacterScreens, WhatThePlayerGrewIsFoundAgainAfterARestart) {
    Main::ClearSlots();
    engine::sdl::SdlSystem sdl({.video = false, .audio = false});
    ASSERT_TRUE(sdl.ok()) << sdl.error();
    engine::Log::resetCounts();
    apptest::TempFolder data;
    const Grown played = FirstSession(data.path());
    ASSERT_NE(played.ranks, "");
    const Grown loaded = SecondSession(data.path());
    EXPECT_EQ(loaded.ranks, played.ranks);
    EXPECT_EQ(loaded.cards, played.cards);
    EXPECT_EQ(loaded.runes, played.runes);
    EXPECT_EQ(loaded.activePet, played.activePet);
    EXPECT_EQ(loaded.exp, played.exp);
    EXPECT_EQ(engine::Log::errorCount(), 0) << engine::Log::lastMessage();
    EXPECT_EQ(engine::Log::warningCount(), 0) << engine::Log::lastMessage();
    Main::ClearSlots();
}

}  // namespace
