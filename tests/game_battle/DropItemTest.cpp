// Drops: point coins split by size and credited only as they reach the bag, the pooled drop objects,
// and the drop lotteries measured over a seeded random source.
#include <numeric>

#include "game/battle/DropItem.h"
#include "game/battle/DropItemManager.h"
#include "game/battle/StageWindow.h"
#include "game/tables/ItemTable.h"
#include "game/tables/WeaponTable.h"
#include "tests/game_battle/StageTestFixture.h"

namespace stagetest {
namespace {

// Describes one split: the reward, how many coins it makes, the size of the full coins and what is
// left for the last one. The last coin may be worth 0.
struct SplitCase {
    int value;
    int coins;
    int coinSize;  // every coin but the last
    int last;
};

class CoinSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(CoinSplit, CoinsOfTheRewardsSizeAndTheRestOnTheLast) {
    const SplitCase& c = GetParam();
    const std::vector<int> coins = DropItemManager::SplitPoint(c.value);
    ASSERT_EQ(static_cast<int>(coins.size()), c.coins);
    // Written as i + 1 < size() because size() - 1 would wrap around on an empty list.
    for (size_t i = 0; i + 1 < coins.size(); ++i) EXPECT_EQ(coins[i], c.coinSize) << "coin " << i;
    EXPECT_EQ(coins.back(), c.last);
    // The sum ties the cases together: whatever the coin count, no point may be lost or added. The
    // int64_t start value makes accumulate add in 64 bits.
    EXPECT_EQ(std::accumulate(coins.begin(), coins.end(), int64_t{0}), int64_t{c.value});
}

// The coin size jumps at 10000 and 100000, so both sides of each limit are tried. 9999 makes 24
// coins of 400 (9600) and one of 399, while 10000 makes 4000, 4000 and 2000. An exact multiple
// still gets a last coin: 8000 is 20 times 400 plus a coin of 0.
INSTANTIATE_TEST_SUITE_P(Rewards, CoinSplit,
                         ::testing::Values(SplitCase{10000, 3, 4000, 2000}, SplitCase{8000, 21, 400, 0},
                                           SplitCase{100000, 3, 40000, 20000}, SplitCase{9999, 25, 400, 399},
                                           SplitCase{99999, 25, 4000, 3999}, SplitCase{0, 1, 400, 0},
                                           SplitCase{9, 1, 400, 9},
                                           // a huge reward is capped in coins, not in points
                                           SplitCase{2000000000, DropItemManager::kMaxCoins, 40000,
                                                     2000000000 - 40000 * (DropItemManager::kMaxCoins - 1)}));

TEST(CoinSplitErrors, ANegativeRewardMakesNoCoin) {
    // Differs from a reward of zero, which still makes one coin worth 0.
    EXPECT_TRUE(DropItemManager::SplitPoint(-1).empty());
}

class DropTest : public StageTest {
  protected:
    void SetUp() override {
        StageTest::SetUp();
        // Built under a plain object instead of the battle screen, and registered in Main before a
        // fight starts so that kills can reach it.
        drops = &DropItemManager::Build(eng.scene().root().createChild("Hud"));
        Main::m_DropItemManager = drops;
    }
    void setNormalReward(int points) {
        // Written to every level row, so the reward is the same whatever level the fight uses.
        for (auto& row : tables->m_LVT) row->m_iNormalMobRewardPoint = points;
    }
    // Objects stay in the list after their flight, so the list's size is the pool and m_Enable
    // tells which of them are in use.
    int enabledDrops() const {
        int n = 0;
        for (DropItem* item : drops->m_DropItemList) n += item->m_Enable ? 1 : 0;
        return n;
    }
    DropItemManager* drops = nullptr;
};

TEST_F(DropTest, AKillsPointsArePaidOnceAsTheCoinsReachTheBag) {
    // The rewards make 3, 21 and 1 coins. Points carry over from one round to the next, hence the
    // balance taken at the start of each.
    for (int reward : {10000, 8000, 9}) {
        SCOPED_TRACE(reward);
        const int64_t before = user->m_Point;
        setNormalReward(reward);
        startFight(StageType::Normal);
        killEnemy();
        step();
        const int coins = static_cast<int>(DropItemManager::SplitPoint(reward).size());
        EXPECT_EQ(enabledDrops(), coins);
        EXPECT_EQ(int64_t{user->m_Point}, before) << "nothing is paid before a coin arrives";
        // The two runs bracket the payment: 1.75 s is short of the least lying time of 2 s, and by
        // 3.75 s even the last coin must have arrived. The final 5 s would expose a coin that pays
        // again.
        run(1.75);
        EXPECT_EQ(int64_t{user->m_Point}, before) << "coins lie at least 2 s";
        run(2.0);
        EXPECT_EQ(int64_t{user->m_Point}, before + reward) << "every coin has arrived";
        EXPECT_EQ(enabledDrops(), 0) << "arrived coins go back to the pool";
        run(5.0);
        EXPECT_EQ(int64_t{user->m_Point}, before + reward) << "paid once";
    }
}

TEST_F(DropTest, CoinsFlyToTheBagWhileTheyArePaid) {
    setNormalReward(10000);
    startFight(StageType::Normal);
    killEnemy();
    step();
    DropItem* coin = drops->m_DropItemList.front();
    run(0.5);
    EXPECT_TRUE(coin->MoveRootObj->activeSelf()) << "shown once it moves";
    // The margin of 1 allows for a small dip at the bounce; the height itself is not checked.
    EXPECT_GT(coin->MoveRootObj->localPosition().y, DropItem::kGroundPos - 1) << "never below the ground";
    // The moment of take-off is not fixed, so the loop waits for the flag, for at most 40 frames,
    // and the assertion after it catches a coin that never leaves.
    for (int frame = 0; frame < 40 && !coin->m_CoinMove; ++frame) step();
    ASSERT_TRUE(coin->m_CoinMove);
    run(DropItem::kFlightSeconds + 0.25);
    EXPECT_FALSE(coin->m_Enable);
}

TEST_F(DropTest, FreeObjectsAreReusedFirstAndThePoolGrowsOnlyWhenAllAreBusy) {
    drops->CreateDropItem(DropItemType::Point, 10000);
    ASSERT_EQ(drops->m_DropItemList.size(), 3u);
    // A copy of the pointers, so that the first three objects can still be told apart in creation
    // order once the list has grown.
    const std::vector<DropItem*> first = drops->m_DropItemList;
    run(4);
    ASSERT_EQ(enabledDrops(), 0);
    drops->CreateDropItem(DropItemType::Card, 2);
    EXPECT_EQ(drops->m_DropItemList.size(), 3u);
    EXPECT_TRUE(first[0]->m_Enable) << "the first free object in creation order";
    EXPECT_EQ(first[0]->m_iCardIndex, 2);
    EXPECT_TRUE(first[0]->m_PetCardSlot->activeSelf());
    EXPECT_FALSE(first[0]->m_PointObj->activeSelf()) << "a reused coin shows only its new look";
    // 20000 splits into five coins of 4000 and one of 0. The card holds one of the three pooled
    // objects, so two are reused and four are added: 3 + 4 = 7.
    drops->CreateDropItem(DropItemType::Point, 20000);  // 6 coins: two free objects, four new
    EXPECT_EQ(drops->m_DropItemList.size(), 7u);
    // No time has passed since the second batch was dropped, so only the first 10000 are paid.
    EXPECT_EQ(int64_t{user->m_Point}, 10000);
}

TEST_F(DropTest, ItemCardAndWeaponObjectsCreditNothingAndABPObjectOneBattlePoint) {
    user->m_CurBP = 0;
    for (DropItemType type : {DropItemType::Item, DropItemType::Card, DropItemType::Weapon})
        drops->CreateDropItem(type, 0);
    // The value 5 is passed to show that it is not the amount credited: one object gives one
    // battle point.
    drops->CreateDropItem(DropItemType::BP, 5);
    run(4);
    EXPECT_EQ(enabledDrops(), 0);
    EXPECT_EQ(int64_t{user->m_Point}, 0);
    EXPECT_EQ(int{user->m_CurBP}, 1);
}

TEST_F(DropTest, AKillDropsTheCardItCredits) {
    tables->m_PET[2]->m_iGrade = 3;
    // Grade 3 comes at 1 in 80 for the boss, so with 2000 tries a kill without this card is
    // practically impossible and the test needs no seed.
    tables->m_SST[0]->m_DropTryCnt = 2000;
    startFight(StageType::Normal_Boss);
    killEnemy();
    step();
    bool cardShown = false;
    for (DropItem* item : drops->m_DropItemList)
        cardShown |= item->m_Enable && item->m_DropItemType == DropItemType::Card && item->m_iCardIndex == 2;
    EXPECT_TRUE(cardShown);
    // The count is already 1 while the card is still lying on the field, and it must remain 1
    // after the flight, or the card would be credited twice.
    EXPECT_EQ(int{tables->m_PET[2]->m_HaveCardCnt}, 1) << "credited by the kill, not by the flight";
    run(4);
    EXPECT_EQ(int{tables->m_PET[2]->m_HaveCardCnt}, 1);
}

// The drops live on the battle screen; whatever the player does after a kill, its points must be in
// the profile before the next save: going back to the lobby hides the screen (and with it the coins
// still on their way), and the app's pause saves at once.
enum class AfterKill { LobbyButton, SpecialBossBackToLobby, AppPaused };

// One thing the player may do right after a kill, with the stage type it happens in; the text goes
// into the failure messages.
struct AfterKillCase {
    const char* what;
    StageType type;
    AfterKill next;
};

// Stands for Main, the scene's last object, whose pause handler saves the profile.
class PauseSaveProbe : public engine::Component {
  public:
    UserData* user = nullptr;
    // -1 stands for no pause seen, so a callback that never comes fails the comparison instead of
    // passing by chance.
    int64_t pointsAtPause = -1;

  protected:
    void OnApplicationPause(bool paused) override {
        if (paused) pointsAtPause = user->m_Point;
    }
};

// Uses the real battle screen, unlike DropTest, because hiding that screen while coins are in the
// air is the situation under test.
class KillPointsBeforeTheSave : public StageTest, public ::testing::WithParamInterface<AfterKillCase> {
  protected:
    void SetUp() override {
        StageTest::SetUp();
        StageWindow::Build(eng.scene().root().createChild("UI Root (2D)"));
        // Added after the battle screen, which gives it the place Main has at the end of the
        // scene. Its pause callback then sees the points as they stand when Main would save them.
        probe = &eng.scene().root().createChild("Main").addComponent<PauseSaveProbe>();
        probe->user = user;
        for (auto& row : tables->m_LVT) row->m_iNormalMobRewardPoint = 8000;  // 21 coins
        // The boss row pays the same as the level rows, so one expected total of before + 8000
        // serves all the cases.
        tables->m_BST[0]->m_DropPoint = 8000;
    }
    PauseSaveProbe* probe = nullptr;
};

TEST_P(KillPointsBeforeTheSave, EveryCoinIsPaidOnce) {
    const AfterKillCase& c = GetParam();
    const int64_t before = user->m_Point;
    startFight(c.type);
    killEnemy();
    step();
    switch (c.next) {
        case AfterKill::LobbyButton:
            // Leaves with the 21 coins only one step old. By the time the stage is in NONE the
            // screen is hidden and its coins no longer move, so the payment must have been made on
            // the way out.
            Main::m_StageWindow->ClickLobbyBtn();
            ASSERT_TRUE(runUntilState(STAGESTATE::NONE, 3));
            ASSERT_FALSE(Main::m_StageWindow->m_isVisible);
            EXPECT_EQ(int64_t{user->m_Point}, before + 8000)
                << c.what << ": the coins in the air were not paid";
            break;
        case AfterKill::SpecialBossBackToLobby:
            // Here the stage goes to the lobby by itself after the kill. The points are checked
            // one step after LOADINGLOBBY, before the screen is hidden, and NONE is awaited only
            // afterwards.
            ASSERT_TRUE(runUntilState(STAGESTATE::LOADINGLOBBY, 4));
            step();
            EXPECT_EQ(int64_t{user->m_Point}, before + 8000)
                << c.what << ": the coins in the air were not paid";
            ASSERT_TRUE(runUntilState(STAGESTATE::NONE, 3));
            break;
        case AfterKill::AppPaused:
            // The probe is read straight after the call, without a step, because the coins have to
            // be paid within the pause itself; a later frame would be too late for the save.
            eng.setPaused(true);
            EXPECT_EQ(probe->pointsAtPause, before + 8000) << c.what << ": the pause's save missed the coins";
            eng.setPaused(false);
            break;
    }
    // Longer than a coin needs to lie and fly, so one that was paid early and still kept its value
    // would pay a second time within this run.
    run(10.0);
    EXPECT_EQ(int64_t{user->m_Point}, before + 8000) << c.what << ": paid once, also once the screen is back";
    // A new battle shows the screen again, and a leftover coin could resume its flight. Nothing is
    // killed in these 5 s, so the balance must not move.
    startFight(StageType::Normal);
    run(5.0);
    EXPECT_EQ(int64_t{user->m_Point}, before + 8000) << c.what << ": the next battle pays nothing more";
}

INSTANTIATE_TEST_SUITE_P(WhatComesNext, KillPointsBeforeTheSave,
                         ::testing::Values(AfterKillCase{"lobby button right after a normal kill",
                                                         StageType::Normal, AfterKill::LobbyButton},
                                           AfterKillCase{"special boss kill, back to the lobby 3.2 s later",
                                                         StageType::SpecialBoss,
                                                         AfterKill::SpecialBossBackToLobby},
                                           AfterKillCase{"app paused right after a normal kill",
                                                         StageType::Normal, AfterKill::AppPaused}));

// The lotteries over many draws: the share of successes matches 1/odds of the grade, halved odds
// with the kind's passive.
enum class Lottery { NormalCard, BossCard, Item, Weapon };

// The odds are the N of one success in N draws, with the halving by the passive already applied.
struct OddsCase {
    Lottery lottery;
    int grade;
    bool passive;
    int odds;
};

class DropOdds : public StageTest, public ::testing::WithParamInterface<OddsCase> {};

TEST_P(DropOdds, SuccessesComeAtOneInOdds) {
    const OddsCase& c = GetParam();
    // A stage always lists five cards; the four others carry no grade and never drop.
    tables->m_SST[0]->m_DropPetCardList = {4, 5, 6, 7, 8};
    // One try for each call, so that the share of successful calls is the odds themselves.
    tables->m_SST[0]->m_DropTryCnt = 1;
    tables->m_PET[4]->m_iGrade = c.grade;
    for (int other : {5, 6, 7, 8}) tables->m_PET[static_cast<size_t>(other)]->m_iGrade = 0;
    ASSERT_GT(tables->m_ITM.size(), 2u);
    ASSERT_GT(tables->m_WPT.size(), 0u);
    // For each lottery only one entry can be won: card 4, item 2 or weapon 0. They all get the
    // grade under test, whichever lottery the case draws from.
    tables->m_BST[0]->m_iDropItemIndex = {2};
    tables->m_ITM[2]->m_iGrade = c.grade;
    tables->m_BST[0]->m_iDropWeaponIndex = 0;
    tables->m_WPT[0]->m_iGrade = c.grade;
    // Each kind has its own passive: 9 for cards, 11 for items and 12 for weapons.
    const int passive = c.lottery == Lottery::Item ? 11 : (c.lottery == Lottery::Weapon ? 12 : 9);
    if (c.passive) petStat->m_CurPetPassiveIndex[0] = passive;
    BattleRandom::Seed(77);
    // The number of draws grows with the odds so that 100 hits are expected throughout; odds of
    // 320 take 32000 draws. The limits of 65 and 135 lie 3.5 deviations away, while odds wrong by
    // a factor of two would give about 50 or 200 hits.
    const int draws = 100 * c.odds;  // 100 successes expected, standard deviation about 10
    int hits = 0;
    for (int i = 0; i < draws; ++i) {
        int got = -1;
        switch (c.lottery) {
            case Lottery::NormalCard:
                got = stage->GetNormalStagetDropCardIndex();
                break;
            case Lottery::BossCard:
                got = stage->GetNormalBossStagetDropCardIndex();
                break;
            case Lottery::Item:
                got = stage->GetSpecialBossStagetDropItemIndex();
                break;
            case Lottery::Weapon:
                got = stage->GetSpecialBossStagetDropWeaponIndex();
                break;
        }
        // A negative index means that nothing dropped. A hit must also name the one entry that
        // carries a grade.
        if (got >= 0) {
            EXPECT_EQ(got, c.lottery == Lottery::Item ? 2 : (c.lottery == Lottery::Weapon ? 0 : 4));
            ++hits;
        }
    }
    EXPECT_GT(hits, 65);
    EXPECT_LT(hits, 135);
}

// Rows with the passive show half the odds: normal cards go from 2000 to 1000, boss cards of grade
// 5 from 320 to 160, items of grade 2 from 40 to 20 and weapons of grade 1 from 20 to 10.
INSTANTIATE_TEST_SUITE_P(
    Tables, DropOdds,
    ::testing::Values(OddsCase{Lottery::NormalCard, 1, false, 2000},
                      OddsCase{Lottery::NormalCard, 1, true, 1000}, OddsCase{Lottery::BossCard, 1, false, 10},
                      OddsCase{Lottery::BossCard, 3, false, 80}, OddsCase{Lottery::BossCard, 5, false, 320},
                      OddsCase{Lottery::BossCard, 5, true, 160}, OddsCase{Lottery::Item, 2, false, 40},
                      OddsCase{Lottery::Item, 2, true, 20}, OddsCase{Lottery::Item, 4, false, 160},
                      OddsCase{Lottery::Weapon, 1, false, 20}, OddsCase{Lottery::Weapon, 1, true, 10},
                      OddsCase{Lottery::Weapon, 5, true, 160}));

TEST_F(StageTest, TheHigherGradeCardIsTriedFirstEvenWhenListedLast) {
    // The grade 1 card stands first in the list on purpose. With 2000 tries it would win almost
    // every time if the list order decided, so a grade 5 result shows that the grade does.
    tables->m_SST[0]->m_DropPetCardList = {1, 6, 7, 8, 9};
    for (int other : {7, 8, 9}) tables->m_PET[static_cast<size_t>(other)]->m_iGrade = 0;
    tables->m_PET[1]->m_iGrade = 1;  // 1 in 10 at the boss
    tables->m_PET[6]->m_iGrade = 5;  // 1 in 320, but 2000 tries make it all but certain
    tables->m_SST[0]->m_DropTryCnt = 2000;
    int grade5 = 0;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        BattleRandom::Seed(seed);
        grade5 += stage->GetNormalBossStagetDropCardIndex() == 6 ? 1 : 0;
    }
    // All 2000 tries at 1 in 320 fail with a chance of about 0.2 percent, so even one miss in 40
    // seeds is unlikely; two are tolerated.
    EXPECT_GE(grade5, 38);
}

TEST_F(StageTest, ItemsAreTriedByGradeHighestFirst) {
    ASSERT_GT(tables->m_ITM.size(), 3u);
    tables->m_BST[0]->m_iDropItemIndex = {2, 3};
    tables->m_ITM[2]->m_iGrade = 1;
    tables->m_ITM[3]->m_iGrade = 5;
    int high = 0, low = 0;
    BattleRandom::Seed(5);
    // 32000 draws at 1 in 320 give about 100 items of grade 5. The remaining 31900 or so, at 1 in
    // 20, give about 1595 of grade 1.
    for (int i = 0; i < 32000; ++i) {
        int got = stage->GetSpecialBossStagetDropItemIndex();
        high += got == 3 ? 1 : 0;
        low += got == 2 ? 1 : 0;
    }
    // grade 5 first: 1/320 of the draws; the grade-1 item only when it failed: (319/320) / 20
    EXPECT_GT(high, 65);
    EXPECT_LT(high, 135);
    // The deviation of the lower count is about 39, so these limits leave roughly five deviations
    // on either side.
    EXPECT_GT(low, 1400);
    EXPECT_LT(low, 1800);
}

}  // namespace
}  // namespace stagetest
