// The pet list, the pet screen (summon, rank-up, use), the passive rows and reveals, the collection
// gift and the pet card exchange.
#include <functional>
#include <string>
#include <vector>

#include "GrowthTestFixture.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "game/core/BackKeyHandler.h"
#include "game/growth/ChangeCardSlot.h"
#include "game/growth/PassiveSlot.h"
#include "game/growth/PetListSlot.h"

namespace {

using growthtest::GrowthTest;

// Adds to the shared fixture a way to bring up a pet's screen and a compact reading of its action
// buttons. The tests drive time with RunFor and then compare the pet's rank and cards with what
// the windows show.
class PetScreens : public GrowthTest {
  protected:
    // The list goes up first, so a test can also check that its rows follow what the pet screen
    // changes.
    void Open(PetTable& pet) {
        petList->OpenWindow();
        petInfo->OpenWindow(&pet);
    }
    // Which of the four action buttons show: "S" summon, "R" rank-up, "U" use, "X" stop using;
    // a lower-case letter for a button that shows but is disabled.
    std::string Actions() const {
        // The letters come out in the order of the array, so a result can be compared as one
        // string. "rU" means a disabled rank-up button beside an enabled use button, with the
        // other two hidden.
        std::string shown;
        const std::pair<engine::GameObject*, char> buttons[] = {{petInfo->m_SummonBtn, 'S'},
                                                                {petInfo->m_UpgradeBtn, 'R'},
                                                                {petInfo->m_UseBtn, 'U'},
                                                                {petInfo->m_UnUseBtn, 'X'}};
        // Adding 32 turns an ASCII capital into its lower-case letter: 'S' is 83 and 's' is 115.
        for (const auto& [button, letter] : buttons)
            if (button->activeSelf()) shown += Enabled(button) ? letter : static_cast<char>(letter + 32);
        return shown;
    }
};

// The arguments of AddPet are grade, rank and cards. A rank of 0 means not yet summoned.
TEST_F(PetScreens, TheFirstCardSummonsInFiveSecondsAndStays) {
    PetTable& pet = AddPet(1, 0, 1);
    Open(pet);
    EXPECT_EQ(Actions(), "S");
    Click(petInfo->m_SummonBtn);
    EXPECT_TRUE(petInfo->m_Summoning);
    RunFor(4.9);
    EXPECT_EQ(int{pet.m_CurRank}, 0);
    // 4.9 of the 5 seconds have passed, and 4.9 / 5 = 0.98.
    EXPECT_NEAR(petInfo->m_ProgressGauge->value(), 0.98f, 0.02f);
    RunFor(0.2);
    EXPECT_EQ(int{pet.m_CurRank}, 1);
    // The summon needs a card but does not spend it, so the one card already counts towards rank
    // 2.
    EXPECT_EQ(int{pet.m_HaveCardCnt}, 1);
    // Rank 2 needs two cards.
    EXPECT_EQ(Text(petInfo->m_CardLabel), "1/2");
    EXPECT_EQ(Actions(), "rU");
    // The pet list followed at once.
    EXPECT_EQ(PetListWindow::SummonedPetCount(), 1);
    EXPECT_EQ(Text(petList->m_Pool.UsedSlots()[0]->m_CardLabel), "1/2");
}

TEST_F(PetScreens, NoCardNoSummon) {
    PetTable& pet = AddPet(2, 0, 0);
    Open(pet);
    EXPECT_EQ(Actions(), "s");
    // Calling the handler directly gets past the disabled button, so this tests the handler's own
    // refusal. The six seconds that follow would be enough for a whole summon.
    petInfo->ClickSummon();
    RunFor(6);
    EXPECT_EQ(int{pet.m_CurRank}, 0);
}

// Both ways out, CloseWindow and the back key, must leave the screen up while the summon runs, and
// both are tried one second into it.
TEST_F(PetScreens, TheScreenRefusesToCloseDuringASummonAndTheBackKeyDoesNothing) {
    PetTable& pet = AddPet(1, 0, 1);
    Open(pet);
    petInfo->ClickSummon();
    RunFor(1);
    petInfo->CloseWindow();
    EXPECT_TRUE(petInfo->m_isVisible);
    BackKeyHandler::Handle();
    EXPECT_TRUE(petInfo->m_isVisible);
    // A second press of the summon button during the summon does not restart it.
    petInfo->ClickSummon();
    // 1 + 4.1 = 5.1 seconds after the first press. Had the second press restarted the summon, it
    // would end only at 6 seconds and the rank would still be 0 here.
    RunFor(4.1);
    EXPECT_EQ(int{pet.m_CurRank}, 1);
    EXPECT_EQ(BackKeyHandler::Handle(), "m_PetInfoWindow");
    EXPECT_FALSE(petInfo->m_isVisible);
}

// The pause must finish the summon at once rather than suspend it, since the rank has to be there
// when the state string is made. The unsummoned pet in front shows that the rank lands at the
// right place in that string.
TEST_F(PetScreens, APauseDuringASummonEndsItSoThePausesSaveCarriesTheRank) {
    AddPet(1, 0, 0);
    PetTable& pet = AddPet(2, 0, 1);
    Open(pet);
    petInfo->ClickSummon();
    RunFor(2);
    eng.setPaused(true);
    EXPECT_EQ(int{pet.m_CurRank}, 1);
    EXPECT_FALSE(petInfo->m_Summoning);
    EXPECT_EQ(user->CreatePetCurRankState(), "0,1");
    eng.setPaused(false);
    RunFor(2.1);
    EXPECT_TRUE(reveal->m_isVisible);
    // By now 7.1 seconds have run since the press, past the moment the summon would have ended by
    // itself. The rank is still 1, so that end does not raise it a second time.
    RunFor(3);
    EXPECT_EQ(int{pet.m_CurRank}, 1);
    EXPECT_EQ(int{pet.m_HaveCardCnt}, 1);
}

TEST_F(PetScreens, RevealOpensTwoSecondsAfterTheSummonWithThePetAndSwallowsTheBackKey) {
    PetTable& pet = AddPet(3, 0, 1);
    Open(pet);
    petInfo->ClickSummon();
    // The summon takes five seconds and the reveal waits two more. At 7.0 seconds it is still
    // hidden, and at 7.2 it is up.
    RunFor(5.1 + 1.9);
    EXPECT_FALSE(reveal->m_isVisible);
    RunFor(0.2);
    ASSERT_TRUE(reveal->m_isVisible);
    EXPECT_TRUE(reveal->m_PetObj->activeSelf());
    // The passive indices in these tests are ten times the grade plus the row: grade 3, row 0
    // gives 30.
    EXPECT_EQ(reveal->m_PassiveSlot->m_PassiveIndex, 30);
    EXPECT_FALSE(reveal->m_PassiveSlot->m_isLock);
    // The key returns the window's name although the window stays open, so a returned name means
    // that the window took the key, not that it closed.
    EXPECT_EQ(BackKeyHandler::Handle(), "m_PetPassiveFirstShowWindow");
    EXPECT_TRUE(reveal->m_isVisible);
}

TEST_F(PetScreens, RankUpSpendsRankPlusOneCardsAndRevealsTheRowItOpensByGrade) {
    // Most cases come in pairs on either side of a grade limit. Row r exists only for a grade
    // above r, so rank 4 reveals row 2 (index 32) at grade 3 and nothing at grade 2.
    struct Case {
        int grade, rank, cards;
        int revealedPassive;  // -1: no reveal
    };
    const Case cases[] = {
        {2, 1, 5, 21},   {1, 1, 5, -1},    // rank 2 opens row 1 on a grade above 1
        {3, 3, 4, 32},   {2, 3, 4, -1},    // rank 4: row 2 above grade 2
        {4, 9, 10, 43},  {3, 9, 10, -1},   // rank 10: row 3 above grade 3
        {5, 11, 12, 54}, {4, 11, 12, -1},  // rank 12: row 4 above grade 4
        {5, 2, 3, -1},                     // rank 3 opens nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("grade " + std::to_string(c.grade) + " from rank " + std::to_string(c.rank));
        // The case before may leave its reveal up, which would upset the check below that no
        // reveal shows yet.
        petInfo->CloseWindow();
        reveal->CloseWindow();
        RunFor(0.5);
        PetTable& pet = AddPet(c.grade, c.rank, c.cards);
        Open(pet);
        ASSERT_TRUE(Enabled(petInfo->m_UpgradeBtn));
        Click(petInfo->m_UpgradeBtn);
        EXPECT_EQ(int{pet.m_CurRank}, c.rank + 1);
        // From rank 1 with 5 cards the step costs 2 and leaves 3.
        EXPECT_EQ(int{pet.m_HaveCardCnt}, c.cards - (c.rank + 1));
        // The cases that start with 5 cards give this check its force: 3 cards are left and rank 3
        // costs 3, so a second rank-up could be paid for if the press were not ignored.
        petInfo->ClickUpgrade();  // ignored while the rank-up runs
        EXPECT_EQ(int{pet.m_CurRank}, c.rank + 1);
        petInfo->CloseWindow();
        EXPECT_TRUE(petInfo->m_isVisible);
        // The rank-up runs for about a second and the reveal waits two more, so it is still hidden
        // at 2.9 seconds and due by 3.2.
        RunFor(1.1 + 1.8);
        EXPECT_FALSE(reveal->m_isVisible);
        RunFor(0.3);
        EXPECT_EQ(reveal->m_isVisible, c.revealedPassive >= 0);
        if (c.revealedPassive >= 0) {
            EXPECT_EQ(reveal->m_PassiveSlot->m_PassiveIndex, c.revealedPassive);
            // A rank-up reveal shows only the passive, while the reveal after a summon shows the
            // pet as well.
            EXPECT_FALSE(reveal->m_PetObj->activeSelf());
        }
    }
}

// Rank 3 costs three cards and the pet has two. The handler is called directly, past the disabled
// button, and must change neither rank nor cards.
TEST_F(PetScreens, RankUpNeedsRankPlusOneCards) {
    PetTable& pet = AddPet(1, 2, 2);
    Open(pet);
    EXPECT_EQ(Actions(), "rU");
    petInfo->ClickUpgrade();
    EXPECT_EQ(int{pet.m_CurRank}, 2);
    EXPECT_EQ(int{pet.m_HaveCardCnt}, 2);
}

// The step doubles with each grade. A grade 3 pet at rank 3 stands 3 * 40 = 120 above its base,
// which is read from PetTable so that the test fixes only the rise.
TEST_F(PetScreens, AttackRisesByTheGradeStepPerRank) {
    const int steps[] = {10, 20, 40, 80, 160};
    for (int grade = 1; grade <= 5; ++grade) {
        petInfo->CloseWindow();
        RunFor(0.5);
        PetTable& pet = AddPet(grade, 3, 0);
        petInfo->OpenWindow(&pet);
        EXPECT_EQ(Text(petInfo->m_AttackLabel),
                  std::to_string(PetTable::BaseAttackOfGrade(grade) + 3 * steps[grade - 1]))
            << "grade " << grade;
    }
}

// Rows show as many as the grade; row r is open from the rank at which the battle applies it.
TEST_F(PetScreens, PassiveRowsFollowTheGradeAndOpenAtRanksOneTwoFourTenTwelve) {
    // The ranks are picked next to the thresholds: 9 and 10 around row 3, 11 and 12 around row 4.
    // The last two cases show that a high rank does not add rows beyond the grade.
    struct Case {
        int grade, rank;
        std::string rows;  // per row: "o" open, "l" locked, "-" hidden
    };
    const Case cases[] = {
        {5, 0, "lllll"},  {5, 1, "ollll"},  {5, 2, "oolll"},  {5, 3, "oolll"},
        {5, 4, "oooll"},  {5, 9, "oooll"},  {5, 10, "ooool"}, {5, 11, "ooool"},
        {5, 12, "ooooo"}, {1, 12, "o----"}, {3, 4, "ooo--"},
    };
    for (const Case& c : cases) {
        petInfo->CloseWindow();
        RunFor(0.5);
        PetTable& pet = AddPet(c.grade, c.rank, 0);
        petInfo->OpenWindow(&pet);
        std::string rows;
        // Hidden is tested before locked, so a row beyond the grade reads "-" whatever its lock
        // says.
        for (PassiveSlot* slot : petInfo->m_PassiveSlot)
            rows += !slot->gameObject().activeSelf() ? '-' : slot->m_isLock ? 'l' : 'o';
        EXPECT_EQ(rows, c.rows) << "grade " << c.grade << " rank " << c.rank;
    }
    PetTable& pet = AddPet(5, 11, 0);
    petInfo->CloseWindow();
    RunFor(0.5);
    petInfo->OpenWindow(&pet);
    EXPECT_EQ(Text(petInfo->m_PassiveSlot[4]->m_LockLabel), "at rank 12");
}

// The selection is stored as the pet's index, and -1 stands for no pet. Choosing a pet closes both
// windows, so the test opens them again to see the stop button in place of the use button.
TEST_F(PetScreens, UseMakesTheActivePetAndStopUsingLeavesNone) {
    PetTable& pet = AddPet(2, 1, 0);
    Open(pet);
    Click(petInfo->m_UseBtn);
    EXPECT_EQ(int{user->m_SelectedPetIndex}, pet.m_Index);
    EXPECT_FALSE(petInfo->m_isVisible);
    EXPECT_FALSE(petList->m_isVisible);
    RunFor(0.5);
    Open(pet);
    EXPECT_EQ(Actions(), "rX");
    EXPECT_TRUE(petList->m_Pool.UsedSlots()[0]->m_InUseObj->activeSelf());
    Click(petInfo->m_UnUseBtn);
    EXPECT_EQ(int{user->m_SelectedPetIndex}, -1);
}

// The labels give cards held over cards needed for the next rank: rank 2 needs 3, and an
// unsummoned pet needs 1. The second pet has cards but rank 0, so it adds nothing to the total
// attack.
TEST_F(PetScreens, ThePetListShowsEveryPetWithCardsOwnedInColourAndTheRestGrey) {
    AddPet(1, 2, 1);
    AddPet(2, 0, 3);
    AddPet(3, 0, 0);
    user->m_SelectedPetIndex = 0;
    petList->OpenWindow();
    const std::vector<PetListSlot*> rows = petList->m_Pool.UsedSlots();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(Text(rows[0]->m_CardLabel), "1/3");
    EXPECT_EQ(Text(rows[1]->m_CardLabel), "3/1");
    EXPECT_TRUE(rows[0]->m_InUseObj->activeSelf());
    EXPECT_FALSE(rows[1]->m_InUseObj->activeSelf());
    EXPECT_EQ(rows[0]->m_FaceSprite->color().r, 1.f);
    EXPECT_LT(rows[2]->m_FaceSprite->color().r, 0.5f);
    // Owned pets' attack summed: 100 + 2 * 10.
    EXPECT_EQ(Text(petList->m_TotalATKLabel), "120");
    // A tap on a card opens its pet screen.
    Click(rows[1]->m_FaceSprite->gameObject().parent());
    EXPECT_TRUE(petInfo->m_isVisible);
    EXPECT_EQ(petInfo->m_pPET, tables.m_PET[1].get());
}

// The goal is 3 plus m_PetGiftCnt, which grows by 2 with each gift: counts of 0, 2 and 4 ask for
// 3, 5 and 7 pets. Three pets with a count of 2 are therefore not due.
TEST_F(PetScreens, TheGiftComesAtThreeFiveAndSevenSummonedPets) {
    struct Case {
        int summoned, giftsTaken;
        bool due;
    };
    const Case cases[] = {{2, 0, false}, {3, 0, true},  {3, 2, false}, {4, 2, false},
                          {5, 2, true},  {6, 4, false}, {7, 4, true}};
    for (const Case& c : cases) {
        // Without the clearing, pets of earlier cases would add to the number summoned.
        tables.m_PET.clear();
        for (int i = 0; i < c.summoned; ++i) AddPet(1, 1, 0);
        user->m_PetGiftCnt = c.giftsTaken;
        petList->UpdatePetList();
        EXPECT_EQ(petList->m_GiftBtn->isEnabled(), c.due) << c.summoned << " pets, " << c.giftsTaken;
        EXPECT_EQ(petList->m_GiftBtnSprite->spriteName(), c.due ? "counter_reward_on" : "counter_reward_off");
    }
}

// The gift pays 100 jewels, from 5 to 105, and the goal moves to five pets. The last call goes
// straight to the handler, past the disabled button, and must not pay again.
TEST_F(PetScreens, TakingTheGiftPaysOnceAndMovesTheGoal) {
    for (int i = 0; i < 3; ++i) AddPet(1, 1, 0);
    user->m_HaveJewel = 5;
    petList->OpenWindow();
    ASSERT_TRUE(petList->m_GiftBtn->isEnabled());
    Click(&petList->m_GiftBtn->gameObject());
    EXPECT_EQ(int64_t{user->m_HaveJewel}, 105);
    EXPECT_EQ(user->m_PetGiftCnt, 2);
    EXPECT_FALSE(petList->m_GiftBtn->isEnabled());
    EXPECT_EQ(Text(petList->m_GiftCntLabel), "3");
    EXPECT_NEAR(petList->m_GiftGauge->value(), 0.75f, 1e-4f);
    petList->ClickGetGiftBtn();
    EXPECT_EQ(int64_t{user->m_HaveJewel}, 105);
}

// Each screen plays its first-visit hint once: its story row is marked shown at the first opening.
TEST_F(PetScreens, EachScreenMarksItsFirstVisitHintOnce) {
    PetTable& pet = AddPet(1, 1, 0);
    const struct {
        TutorialManager::Hint hint;
        std::function<void()> open, close;
    } screens[] = {
        {TutorialManager::Hint::MyCharInfoWindow, [&] { charInfo->OpenWindow(); },
         [&] { charInfo->CloseWindow(); }},
        {TutorialManager::Hint::SkillInfoWindow, [&] { skills->OpenWindow(); },
         [&] { skills->CloseWindow(); }},
        {TutorialManager::Hint::PetListWindow, [&] { petList->OpenWindow(); },
         [&] { petList->CloseWindow(); }},
        {TutorialManager::Hint::PetInfoWindow, [&] { petInfo->OpenWindow(&pet); },
         [&] { petInfo->CloseWindow(); }},
        {TutorialManager::Hint::ChangeCardWindow, [&] { exchange->OpenWindow(); },
         [&] { exchange->CloseWindow(); }},
    };
    for (const auto& screen : screens) {
        // The hint's value serves as the index of its story row and of its name, so the rows must
        // stand in the order of the enum.
        StoryTable& row = *tables.m_STT[static_cast<size_t>(screen.hint)];
        screen.open();
        EXPECT_EQ(row.m_isSaw, 1) << TutorialManager::HintNames()[static_cast<size_t>(screen.hint)];
        EXPECT_FALSE(Main::m_TutorialManager->m_FirstOpen);
        screen.close();
    }
    // Each of the five rows was found marked above, so a sum of 5 shows that no opening marked a
    // row besides its own.
    int shown = 0;
    for (const auto& row : tables.m_STT) shown += row->m_isSaw;
    EXPECT_EQ(shown, 5);
}

// Adds nothing to the fixture and only gives the exchange tests a suite name of their own.
class CardExchange : public PetScreens {};

// The grade 5 pet has rank 0 and gets no row. The price doubles with the grade, so grades 1 and 3
// cost 10 and 40.
TEST_F(CardExchange, OffersOnlySummonedPetsAtTheGradePrice) {
    AddPet(1, 1, 0);
    AddPet(5, 0, 0);
    AddPet(3, 2, 0);
    SetChangeCards(45);
    exchange->OpenWindow();
    EXPECT_EQ(Text(exchange->m_LeftCardCntLabel), "tickets 45");
    const std::vector<ChangeCardSlot*> rows = exchange->m_Pool.UsedSlots();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(Text(rows[0]->m_PriceLabel), "x10");
    EXPECT_EQ(Text(rows[1]->m_PriceLabel), "x40");
    for (int grade = 1; grade <= 5; ++grade) EXPECT_EQ(ChangeCardSlot::Price(grade), 10 << (grade - 1));
}

// A grade 3 card costs 40, so 50 tickets pay for one and leave 10. The second purchase must change
// neither cards nor tickets and only queue the message. The tickets are the count of item 0.
TEST_F(CardExchange, BuyingTakesThePriceAndTooFewCardsShow135) {
    PetTable& pet = AddPet(3, 1, 0);
    SetChangeCards(50);
    exchange->OpenWindow();
    ChangeCardSlot* row = exchange->m_Pool.UsedSlots()[0];
    row->ClickBuy();
    EXPECT_EQ(int{pet.m_HaveCardCnt}, 1);
    EXPECT_EQ(tables.m_ITM[0]->m_CurCnt, 10);
    EXPECT_EQ(Text(exchange->m_LeftCardCntLabel), "tickets 10");
    EXPECT_EQ(Text(row->m_PetListSlot->m_CardLabel), "1/2");
    EXPECT_TRUE(QueuedTexts().empty());
    row->ClickBuy();
    EXPECT_EQ(int{pet.m_HaveCardCnt}, 1);
    EXPECT_EQ(tables.m_ITM[0]->m_CurCnt, 10);
    EXPECT_EQ(QueuedTexts(), std::vector<std::string>{"not enough tickets"});
}

TEST_F(CardExchange, TheBackKeyClosesTheExchangeBeforeTheCharacterScreen) {
    AddPet(1, 1, 0);
    charInfo->OpenWindow();
    exchange->OpenWindow();
    EXPECT_EQ(BackKeyHandler::Handle(), "m_ChangeCardWindow");
    // The second name also proves that the first press closed the exchange, which would otherwise
    // take the key again.
    EXPECT_EQ(BackKeyHandler::Handle(), "m_MyCharInfoWindow");
}

}  // namespace
