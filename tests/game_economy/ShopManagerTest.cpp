// The shop's side of a real-money purchase: what is sent when, what a reply credits, and that a
// purchase is consumed at the store only once the server has answered for it.
#include <gtest/gtest.h>

#include "tests/game_economy/EconomyFixture.h"

namespace {

using economytest::EconomyTest;
using nettest::KeysOf;
using nettest::ValueOf;

// Plays both the store and the server around the shop manager: a test reports purchases by calling
// the manager, sets the reply the fake server gives, and steps frames until the exchange is over.
// The manager keeps reported purchases in a queue and sends them one at a time, with
// m_SentBuyGoldPacket marking that one is under way. A reply then decides whether jewels are
// credited, which message appears and whether the store is told to consume. Unless a test builds
// its own manager, AddShop has to come before Deliver, which uses the shop pointer.
class ShopManagerTest : public EconomyTest {
  protected:
    // A logged-in player whose store has just reported the purchase; runs until its exchange is over.
    void Deliver(const engine::StorePurchase& purchase, const std::string& reply) {
        // The reply is set before the purchase is reported, so it is ready whenever the request
        // arrives.
        server.SetReply(reply);
        user->m_isLoginEnd = true;
        shop->OnPurchaseSucceeded(purchase);
        // An empty queue alone would not do, as the request may still be travelling, and the mark
        // alone may drop between two purchases. Both together mean that nothing is left.
        ASSERT_TRUE(RunUntil([&] { return !shop->m_SentBuyGoldPacket && shop->Waiting().empty(); }));
        RunFrames(3);
    }
    int32_t QuestCount(int quest) const { return tables.m_QST[static_cast<size_t>(quest)]->m_CurQuestValue; }
};

TEST_F(ShopManagerTest, AtStartItInitialisesTheStoreAndSendsOwnedPurchasesOnlyAfterTheLogin) {
    AddShop();
    EXPECT_EQ(store->inits, 1);
    EXPECT_EQ(store->queries, 1);
    server.SetReply("buymoneyitem?3&jpcd_1000&");
    shop->OnQueryInventorySucceeded({{Purchase("GPA.1", "jpcd_1000"), Purchase("GPA.2", "jpcd_5000")}, {}});
    // Thirty frames give a premature request time to show up. Both purchases must still be waiting
    // afterwards, so holding back does not lose them.
    RunFrames(30);
    EXPECT_EQ(server.ReceivedCount(), 0u) << "before the login no request carries a valid login key";
    ASSERT_EQ(shop->Waiting().size(), 2u);

    user->m_isLoginEnd = true;
    // The login flag is the only thing that changed, so it alone must release the queue. Result 3
    // finishes each purchase without crediting it.
    ASSERT_TRUE(RunUntil([&] { return Requests("buymoneyitem").size() == 2 && !shop->m_SentBuyGoldPacket; }));
    const std::vector<nettest::Members> sent = Requests("buymoneyitem");
    EXPECT_EQ(ValueOf(sent[0], "orderId"), "GPA.1") << "every owned purchase, oldest first";
    EXPECT_EQ(ValueOf(sent[1], "orderId"), "GPA.2");
}

TEST_F(ShopManagerTest, APurchaseCarriesTheStoresRecordAndItsShopRow) {
    struct Case {
        const char* product;
        const char* shopIndex;  // "<missing>" when no row sells it
    };
    AddShop();
    int n = 0;
    // The first product is sold by row 2, the second by no row. The second must still be sent,
    // since the player may have paid for it, only without a row index.
    for (const Case& c : {Case{"jpcd_5000", "2"}, Case{"pack_99", "<missing>"}}) {
        // A new order id each round, because an order that is already known is not sent twice.
        const std::string order = "GPA.keys" + std::to_string(n++);
        Deliver(Purchase(order, c.product), "buymoneyitem?0&refused&");
        const nettest::Members sent = Requests("buymoneyitem").back();
        // The command must be the first member of the request, so its order is checked and not
        // just its content.
        EXPECT_EQ(KeysOf(sent).front(), "select");
        EXPECT_EQ(ValueOf(sent, "UserID"), "1234567890");
        EXPECT_EQ(ValueOf(sent, "orderId"), order);
        EXPECT_EQ(ValueOf(sent, "productId"), c.product);
        EXPECT_EQ(ValueOf(sent, "purchaseToken"), "token-" + order);
        EXPECT_EQ(ValueOf(sent, "signature"), "sig-" + order);
        EXPECT_EQ(ValueOf(sent, "originalJson"), "{\"orderId\":\"" + order + "\"}");
        EXPECT_EQ(ValueOf(sent, "purchaseTime"), "1766443552250");
        EXPECT_EQ(ValueOf(sent, "SHTIndex"), c.shopIndex) << c.product;
    }
}

TEST_F(ShopManagerTest, AConfirmedJewelPackIsCreditedSavedAndThenConsumed) {
    AddShop();
    user->m_HaveJewel = 40;
    // The record after the result is split by backticks: the second field is the amount, the third
    // the product and the fourth the shop row. The row itself lists 750 jewels, so the 5040
    // expected below shows that the amount comes from the reply.
    Deliver(Purchase("GPA.5000", "jpcd_5000"), "buymoneyitem?1&jpcd_5000`5000`jpcd_5000`2&");
    EXPECT_EQ(int64_t{user->m_HaveJewel}, 5040);
    EXPECT_EQ(tables.m_SHT[kBigPackRow]->m_BuyCnt, 1);
    // The quest counts jewels and not purchases, so it rises by 5000.
    EXPECT_EQ(QuestCount(QuestCounter::kJewelsBought), 5000);
    EXPECT_EQ(QueuedTexts(), (std::vector<std::string>{"5000 jewels credited"}));
    EXPECT_EQ(store->consumed, (std::vector<std::string>{"jpcd_5000"}));
    ASSERT_TRUE(RunUntil([&] { return !Requests("saveuserdata").empty(); }))
        << "the profile is saved at once";
}

TEST_F(ShopManagerTest, AConfirmedEventPackageGivesItsCardPointsAndJewelsAndShowsItsResult) {
    AddShop();
    user->m_Point = 10;
    // The record names row 3, whose contents are pet 7, 5000 points and 300 jewels. The points are
    // added to the 10 already there.
    Deliver(Purchase("GPA.pack", "pack_01"), "buymoneyitem?1&pack_01`300`pack_01`3&");
    EXPECT_EQ(tables.m_PET[7]->m_HaveCardCnt, 1);
    EXPECT_EQ(int64_t{user->m_Point}, 5010);
    EXPECT_EQ(int64_t{user->m_HaveJewel}, 300);
    EXPECT_EQ(tables.m_SHT[kEventRow]->m_BuyCnt, 1);
    EXPECT_TRUE(packResult->m_isVisible);
    // The result window must point to the very row in the table, not to a copy or another package.
    EXPECT_EQ(packResult->m_pSHT, tables.m_SHT[kEventRow].get());
    EXPECT_EQ(store->consumed, (std::vector<std::string>{"pack_01"}));
}

TEST_F(ShopManagerTest, AReplyThatDoesNotReadCreditsAndConsumesNothing) {
    struct Case {
        const char* name;
        const char* reply;
        const char* message;
    };
    // The purchase is jpcd_1000 at row 1 in every round. Most replies spoil a single field, so
    // each check on the record is tested by itself.
    const Case cases[] = {
        {"result 1 without a record", "buymoneyitem?1&", "RES_BuyJewel1"},
        {"an amount that is no number", "buymoneyitem?1&jpcd_1000`lots`jpcd_1000`1&", "RES_BuyJewel1"},
        {"a product the shop does not sell", "buymoneyitem?1&x`100`jpcd_777`1&", "RES_BuyJewel1"},
        {"another purchase's product", "buymoneyitem?1&x`5000`jpcd_5000`2&", "RES_BuyJewel1"},
        {"a row that is not the product's", "buymoneyitem?1&x`100`jpcd_1000`2&", "RES_BuyJewel1"},
        {"a record too short", "buymoneyitem?1&jpcd_1000`100&", "RES_BuyJewel1"},
        {"a good record beside a bad one", "buymoneyitem?1&x`100`jpcd_1000`1&x`y`jpcd_1000`1&",
         "RES_BuyJewel1"},
        {"a refusal", "buymoneyitem?0&the signature does not verify&", "RES_BuyJewel0"},
    };
    AddShop();
    int n = 0;
    for (const Case& c : cases) {
        // Leaves the queue empty, so the comparison below sees this round's message and no earlier
        // one.
        ClearMessages();
        Deliver(Purchase("GPA.bad" + std::to_string(n++), "jpcd_1000"), c.reply);
        EXPECT_EQ(int64_t{user->m_HaveJewel}, 0) << c.name;
        EXPECT_EQ(tables.m_SHT[kPackRow]->m_BuyCnt, 0) << c.name;
        EXPECT_EQ(QueuedTexts(), (std::vector<std::string>{c.message})) << c.name;
        EXPECT_TRUE(store->consumed.empty()) << c.name << ": offered again at the next start";
    }
    // Checked after all rounds: a reply that credits nothing must not cause a save either.
    EXPECT_TRUE(Requests("saveuserdata").empty());
}

TEST_F(ShopManagerTest, AnAlreadyCreditedPurchaseIsConsumedWithTheMessageInThePlayersLanguage) {
    AddShop();
    for (int language : {0, 1}) {
        // Set before the reply arrives, since the message is expected in the language selected at
        // that time.
        user->m_SelectedLanguageIndex = language;
        ClearMessages();
        Deliver(Purchase("GPA.again" + std::to_string(language), "jpcd_1000"), "buymoneyitem?3&jpcd_1000&");
        EXPECT_EQ(QueuedTexts(),
                  (std::vector<std::string>{language == 0 ? "이미 지급되었습니다."
                                                          : "This purchase has already been credited."}));
    }
    EXPECT_EQ(int64_t{user->m_HaveJewel}, 0);
    // Consumed in both rounds although no jewels were added: the server has already paid out for
    // the order, so the store may release it.
    EXPECT_EQ(store->consumed, (std::vector<std::string>{"jpcd_1000", "jpcd_1000"}));
}

TEST_F(ShopManagerTest, PurchasesReportedWhileTheLayerIsBusyAreEachSentOnceInTurn) {
    AddShop();
    user->m_isLoginEnd = true;
    server.SetReplyFor("saveuserdata", "saveuserdata?1&");
    server.SetReply("buymoneyitem?1&x`1000`jpcd_1000`1&");
    // Held replies keep the save unfinished, so the layer stays busy for as long as the test
    // wants.
    server.Hold(true);
    user->SaveData();  // the layer is busy with a save
    ASSERT_TRUE(RunUntil([&] { return server.ReceivedCount() == 1; }));
    shop->OnPurchaseSucceeded(Purchase("GPA.a", "jpcd_1000"));
    shop->OnPurchaseSucceeded(Purchase("GPA.b", "jpcd_5000"));
    // The store may report an order both as a new purchase and in its inventory. The manager has
    // to recognise the order id, or it would be sent twice.
    shop->OnQueryInventorySucceeded({{Purchase("GPA.a", "jpcd_1000")}, {}});  // the same order again
    RunFrames(20);
    EXPECT_EQ(server.ReceivedCount(), 1u) << "a purchase waits while another request travels";
    // The mark is up before any purchase request has left: it also covers the wait for the busy
    // layer.
    EXPECT_TRUE(shop->m_SentBuyGoldPacket);

    server.Hold(false);
    ASSERT_TRUE(RunUntil([&] { return Requests("buymoneyitem").size() == 1 && !shop->m_SentBuyGoldPacket; }));
    // No frame runs between the end of the wait above and this call, so the second purchase is
    // answered with its own product and row. The first reply would be rejected for it.
    server.SetReply("buymoneyitem?1&x`5000`jpcd_5000`2&");
    ASSERT_TRUE(RunUntil([&] { return Requests("buymoneyitem").size() == 2 && !shop->m_SentBuyGoldPacket; }));
    // Extra frames in which a repeated order would have gone out, before the count is taken.
    RunFrames(30);
    const std::vector<nettest::Members> sent = Requests("buymoneyitem");
    ASSERT_EQ(sent.size(), 2u) << "each order once";
    EXPECT_EQ(ValueOf(sent[0], "orderId"), "GPA.a");
    EXPECT_EQ(ValueOf(sent[1], "orderId"), "GPA.b");
    EXPECT_EQ(int64_t{user->m_HaveJewel}, 6000);
    EXPECT_EQ(store->consumed, (std::vector<std::string>{"jpcd_1000", "jpcd_5000"}));
}

TEST_F(ShopManagerTest, AFailedRequestClearsTheSendingMarkAndTheNextPurchaseGoesOut) {
    // The test makes its own layer with an address that refuses connections. AddShop would add the
    // usual one, which reaches the fake server.
    AddLayer(0.5, "http://127.0.0.1:1/game");  // nothing listens there
    ShopManager& manager = ShopManager::Build(eng.scene().root());
    manager.SetBillingService(std::make_unique<economytest::RecordingStore>(store));
    Step();
    user->m_isLoginEnd = true;
    manager.OnPurchaseSucceeded(Purchase("GPA.lost", "jpcd_1000"));
    manager.OnPurchaseSucceeded(Purchase("GPA.next", "jpcd_5000"));
    // Both purchases leave the queue although neither was answered, so a failure does not block
    // the ones behind it and is not repeated during the same run.
    ASSERT_TRUE(RunUntil([&] { return manager.Waiting().empty() && !manager.m_SentBuyGoldPacket; }));
    EXPECT_TRUE(store->consumed.empty()) << "both stay at the store for the next start";
    EXPECT_EQ(int64_t{user->m_HaveJewel}, 0);
}

TEST_F(ShopManagerTest, WithoutAStoreTheRealMoneyRowsSaySoAndBuyingTellsThePlayer) {
    AddLayer();
    ShopManager& manager = ShopManager::Build(eng.scene().root());  // no billing service
    Step();
    EXPECT_TRUE(manager.IsBillingNotSupported());
    jewelShop->OpenWindow();
    const std::vector<RubyShopSlot*> rows = jewelShop->m_Pool.UsedSlots();
    // The table has two jewel packs; the lottery offer and the event packages must not appear in
    // this window.
    ASSERT_EQ(rows.size(), 2u);
    for (RubyShopSlot* row : rows) {
        EXPECT_FALSE(row->m_BuyBtn->activeSelf());
        EXPECT_TRUE(row->m_UnavailableLabel->gameObject().activeSelf());
        EXPECT_EQ(row->m_UnavailableLabel->text(), "Store purchases are not available.");
    }
    // Called directly because the buy buttons are hidden. The manager must refuse by itself and
    // not rely on the screen.
    manager.ClickConfirmBtn(tables.m_SHT[kPackRow].get());
    EXPECT_EQ(QueuedTexts(), (std::vector<std::string>{"Store purchases are not available."}));
}

TEST_F(ShopManagerTest, TheBuyButtonAsksTheStoreForTheRowsProduct) {
    AddShop();
    // The recording store never reports this, so the test does. It comes before the window opens,
    // as the rows show their buy button only with a working store.
    shop->OnBillingSupported();
    jewelShop->OpenWindow();
    // Slots follow the order of the table, so position 1 is the second jewel pack, jpcd_5000.
    RubyShopSlot* big = jewelShop->m_Pool.UsedSlots().at(1);
    Click(*big->m_BuyBtn);
    EXPECT_EQ(store->purchased, (std::vector<std::string>{"jpcd_5000"}));
}

}  // namespace
