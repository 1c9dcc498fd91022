// Real-money purchases as a player makes them, against the embedded server: the shop button, the
// jewel tab, a pack's buy button and the sandbox store's sheet. A purchase is credited once, kept
// across restarts, delivered again after the game was killed before the server's answer, refused
// when its signature was tampered with, and an event package sells once.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/sandbox/SandboxAdPanel.h"
#include "app/sandbox/SandboxCheckoutSheet.h"
#include "app/sandbox/SandboxServices.h"
#include "app/server/GameServerLink.h"
#include "engine/backends/sdl/SdlRenderBackend.h"
#include "engine/backends/sdl/SdlSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/SandboxPurchaseFile.h"
#include "engine/ui/Label.h"
#include "game/battle/StageManager.h"
#include "game/core/CommonFuctions.h"
#include "game/core/ErrorList.h"
#include "game/core/MessageBoxManager.h"
#include "game/economy/EventItemWindow.h"
#include "game/economy/EventShopResultWindow.h"
#include "game/economy/EventShopWindow.h"
#include "game/economy/GotchaResultWindow.h"
#include "game/economy/GotchaShopWindow.h"
#include "game/economy/GotchaWindow.h"
#include "game/economy/RewardPointWindow.h"
#include "game/economy/RubyShopWindow.h"
#include "game/economy/ShopCaptions.h"
#include "game/economy/ShopManager.h"
#include "game/lobby/EventWindow.h"
#include "game/lobby/LobbyWindow.h"
#include "game/tables/GameTableManager.h"
#include "tests/app/AppTestSupport.h"

namespace {

constexpr double kFrame = 1.0 / 30;
constexpr int64_t kPackJewels = 1000 + 100;  // jpcd_1000 with its first-purchase bonus
constexpr int kPackRow = 1;                  // the shipped shop table's jpcd_1000
constexpr int kEventRow = 6;                 // pack_01

// One start of the game on the data folder, against its embedded server, with the sandbox store.
class Session {
  public:
    explicit Session(const std::string& folder) {
        link = apptest::OpenEmbeddedLink(folder);
        run.emplace(folder, link->layerSettings(), "", -1,
                    SandboxSetting{.storePrivatePem = link->storePrivatePem()});
        run->eng.setRenderer(engine::sdl::createOffscreenRenderer(360, 640));
    }
    // A clean exit: the pause saves and the exchange in flight ends.
    void Close() { ExchangePacing::PauseAndFinish(run->eng); }

    void RunFor(double seconds) {
        ExchangePacing::RunGameTime(run->eng, *run->clock, run->eng.time().time + seconds);
    }
    bool RunUntil(double seconds, const std::function<bool()>& done) {
        const double end = run->eng.time().time + seconds;
        while (!done()) {
            if (run->eng.time().time >= end) return false;
            RunFor(kFrame);
        }
        return true;
    }
    void Tap(engine::GameObject& button) {
        const engine::Vec3 at = button.worldPosition();
        run->eng.input().queueTap(run->eng.screen().canvasToScreen({at.x, at.y}));
        RunFor(kFrame * 2);
    }
    void Tap(const std::string& name) {
        engine::GameObject* button = run->eng.scene().find(name);
        ASSERT_NE(button, nullptr) << name;
        Tap(*button);
    }
    // Title, start button, lobby. The player has seen every first-visit hint before.
    void ReachLobby() {
        ASSERT_TRUE(run->ReachTitle());
        for (const auto& row : Main::m_GameTableManager->m_STT) row->m_isSaw = 1;
        RunFor(1);
        Tap("StartBtn");
        ASSERT_TRUE(RunUntil(3, [] {
            return Main::m_LobbyWindow && Main::m_LobbyWindow->m_isVisible && Main::m_StageManager &&
                   Main::m_StageManager->GetState() == STAGESTATE::NONE;
        }));
        RunFor(1);
        // The run's first lobby shows the announcement over it: closed as a player closes it.
        ASSERT_TRUE(Main::m_EventWindow && Main::m_EventWindow->m_isVisible);
        Tap(*Main::m_EventWindow->gameObject().find("CloseBtn"));
        RunFor(0.2);
    }
    SandboxCheckoutSheet& Sheet() {
        return *run->eng.scene().find("SandboxCheckoutSheet")->getComponent<SandboxCheckoutSheet>();
    }
    // The shop button, the jewel tab and the first pack's buy button: the store's sheet is up.
    void OpenJewelPackCheckout() {
        Tap("ShopBtn");
        RunFor(0.6);
        Tap("JewelTab");
        RunFor(0.6);
        ASSERT_TRUE(Main::m_RubyShopWindow->m_isVisible);
        Tap(*Main::m_RubyShopWindow->m_Pool.UsedSlots().at(0)->m_BuyBtn);
        ASSERT_TRUE(RunUntil(1, [&] { return Sheet().stage() == SandboxCheckoutSheet::Stage::Choosing; }));
        EXPECT_EQ(Sheet().sheet().productId, "jpcd_1000");
        RunFor(0.4);  // the sheet slides up
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        const MessageBoxManager* box = Main::m_MessageBoxManager;
        if (box->isShow) texts.push_back(box->m_CurWindowInfo.exp);
        for (const YesNoWindowElement& m : box->m_YesNoWindows) texts.push_back(m.exp);
        return texts;
    }
    int64_t Jewels() const { return Main::m_UserData->m_HaveJewel; }

    std::unique_ptr<GameServerLink> link;  // declared before the run, so the server outlives the game
    std::optional<apptest::SceneRun> run;
};

std::vector<engine::StorePurchase> Owned(const std::string& folder) {
    return engine::SandboxPurchaseFile(SandboxServices::PurchasesFile(folder)).Load();
}

class ShopPlayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Main::ClearSlots();
        engine::Log::resetCounts();
    }
    void TearDown() override { Main::ClearSlots(); }
    engine::sdl::SdlSystem sdl;
    apptest::TempFolder data;
};

TEST_F(ShopPlayTest, AJewelPackBoughtAtTheCheckoutIsCreditedOnceAndKept) {
    {
        Session game(data.path());
        game.ReachLobby();
        game.OpenJewelPackCheckout();
        game.Tap("SandboxBuyBtn");
        EXPECT_EQ(game.Sheet().stage(), SandboxCheckoutSheet::Stage::Processing);
        ASSERT_TRUE(game.RunUntil(5, [&] { return game.Jewels() == kPackJewels; }));
        game.RunFor(1);
        EXPECT_EQ(game.Jewels(), kPackJewels);
        EXPECT_EQ(game.Messages(), (std::vector<std::string>{CommonFuctions::FormatText(
                                       ErrorList::GetErrorText(ShopManager::kTextJewelsCredited), "1100")}));
        EXPECT_TRUE(Owned(data.path()).empty()) << "consumed once the server credited it";
        const RubyShopSlot* row = Main::m_RubyShopWindow->m_Pool.UsedSlots().at(0);
        EXPECT_EQ(row->m_pSHT->m_BuyCnt, 1);
        EXPECT_NE(row->m_NameLabel->text().find("+10"), std::string::npos) << "the bonus drops to a tenth";
        game.Close();
    }
    Session again(data.path());
    ASSERT_TRUE(again.run->ReachTitle());
    again.RunFor(2);
    EXPECT_EQ(again.Jewels(), kPackJewels) << "the jewels are on the server";
    EXPECT_EQ(Main::m_GameTableManager->Find_SHT_Table(kPackRow)->m_BuyCnt, 1);
    again.Close();
    EXPECT_EQ(engine::Log::errorCount(), 0) << engine::Log::lastMessage();
}

// The store's sheet answers the back key itself: the purchase is cancelled and the shop behind it,
// which the key would otherwise close, stays open.
TEST_F(ShopPlayTest, TheBackKeyOnTheCheckoutCancelsOnlyThePurchase) {
    Session game(data.path());
    game.ReachLobby();
    game.OpenJewelPackCheckout();
    game.run->eng.input().queueBackKey();
    game.RunFor(0.5);
    EXPECT_EQ(game.Sheet().stage(), SandboxCheckoutSheet::Stage::Hidden);
    EXPECT_TRUE(Main::m_RubyShopWindow->m_isVisible);
    EXPECT_TRUE(Owned(data.path()).empty());
    game.RunFor(1);
    EXPECT_EQ(game.Jewels(), 0);
    game.run->eng.input().queueBackKey();
    game.RunFor(0.5);
    EXPECT_FALSE(Main::m_RubyShopWindow->m_isVisible) << "without the sheet the key reaches the game";
    game.Close();
}

TEST_F(ShopPlayTest, APurchaseOfAKilledGameIsDeliveredAtTheNextStartAndCreditedOnce) {
    {
        Session game(data.path());
        game.ReachLobby();
        game.OpenJewelPackCheckout();
        game.Tap("SandboxBuyBtn");
        ASSERT_TRUE(game.RunUntil(5, [&] { return !Owned(data.path()).empty(); }));
        EXPECT_EQ(game.Jewels(), 0);
        // Killed: no pause, no save, no answer from the server.
    }
    {
        Session restarted(data.path());
        ASSERT_TRUE(restarted.run->ReachTitle());
        ASSERT_TRUE(restarted.RunUntil(5, [&] { return restarted.Jewels() == kPackJewels; }));
        restarted.RunFor(2);
        EXPECT_TRUE(Owned(data.path()).empty());
        restarted.Close();
    }
    Session third(data.path());
    ASSERT_TRUE(third.run->ReachTitle());
    third.RunFor(3);
    EXPECT_EQ(third.Jewels(), kPackJewels) << "credited once";
    third.Close();
}

TEST_F(ShopPlayTest, ATamperedSignatureIsRefusedAndNothingIsCredited) {
    {
        Session game(data.path());
        game.ReachLobby();
        game.OpenJewelPackCheckout();
        game.Tap("SandboxBuyBtn");
        ASSERT_TRUE(game.RunUntil(5, [&] { return !Owned(data.path()).empty(); }));
    }
    // Someone edits the owned purchase: its record now says 50000 jewels were bought.
    std::vector<engine::StorePurchase> owned = Owned(data.path());
    ASSERT_EQ(owned.size(), 1u);
    std::string& json = owned[0].originalJson;
    json.replace(json.find("jpcd_1000"), std::string("jpcd_1000").size(), "jpcd_50000");
    owned[0].productId = "jpcd_50000";
    ASSERT_TRUE(engine::SandboxPurchaseFile(SandboxServices::PurchasesFile(data.path())).Save(owned));

    Session restarted(data.path());
    ASSERT_TRUE(restarted.run->ReachTitle());
    ASSERT_TRUE(restarted.RunUntil(5, [&] { return !restarted.Messages().empty(); }));
    EXPECT_EQ(restarted.Messages(), (std::vector<std::string>{"RES_BuyJewel0"}));
    EXPECT_EQ(restarted.Jewels(), 0);
    EXPECT_EQ(Owned(data.path()).size(), 1u) << "a refused purchase is not consumed";
    restarted.Close();
}

TEST_F(ShopPlayTest, AnEventPackageSellsOnce) {
    Session game(data.path());
    game.ReachLobby();
    game.Tap("ShopBtn");
    game.RunFor(0.6);
    game.Tap("PackTab");
    game.RunFor(0.6);
    ASSERT_TRUE(Main::m_EventShopWindow->m_isVisible);
    EventShopSlot* first = Main::m_EventShopWindow->m_Pool.UsedSlots().at(0);
    game.Tap(*first->gameObject().find("Frame"));
    game.RunFor(0.6);
    ASSERT_TRUE(Main::m_EventItemWindow->m_isVisible);
    game.Tap("PackBuyBtn");
    ASSERT_TRUE(
        game.RunUntil(1, [&] { return game.Sheet().stage() == SandboxCheckoutSheet::Stage::Choosing; }));
    game.RunFor(0.4);
    game.Tap("SandboxBuyBtn");
    ASSERT_TRUE(game.RunUntil(5, [] { return Main::m_EventShopResultWindow->m_isVisible; }));
    const ShopTable* pack = Main::m_GameTableManager->Find_SHT_Table(kEventRow);
    EXPECT_EQ(pack->m_BuyCnt, 1);
    EXPECT_EQ(game.Jewels(), pack->getvalue);
    EXPECT_EQ(Main::m_GameTableManager->Find_PET_Table(pack->gettype)->m_HaveCardCnt, 1);
    EXPECT_TRUE(first->m_PurchasedObj->activeSelf()) << "the row shows the package as bought";
    game.Tap("PackOkBtn");
    game.RunFor(0.6);

    // The shop refuses the second purchase itself.
    game.Tap(*first->gameObject().find("Frame"));
    game.RunFor(0.6);
    EXPECT_FALSE(Main::m_EventItemWindow->m_isVisible);
    ASSERT_FALSE(game.Messages().empty());
    EXPECT_EQ(game.Messages().back(), ErrorList::GetErrorText(EventShopSlot::kTextSoldOnce));
    Main::m_MessageBoxManager->ClickNo();
    game.RunFor(0.6);

    // And so does the server, for an order made past the shop (another device of the player).
    Main::m_ShopManager->Billing()->Purchase({"pack_01", Main::m_UserData->m_ID, Main::m_UserData->m_ID});
    ASSERT_TRUE(
        game.RunUntil(1, [&] { return game.Sheet().stage() == SandboxCheckoutSheet::Stage::Choosing; }));
    game.RunFor(0.4);
    game.Tap("SandboxBuyBtn");
    ASSERT_TRUE(game.RunUntil(5, [&] { return !game.Messages().empty(); }));
    EXPECT_EQ(game.Messages().back(), ShopCaptions::Text(ShopCaptions::kAlreadyCredited));
    game.RunFor(1);
    EXPECT_EQ(pack->m_BuyCnt, 1);
    EXPECT_EQ(Main::m_GameTableManager->Find_PET_Table(pack->gettype)->m_HaveCardCnt, 1);
    EXPECT_TRUE(Owned(data.path()).empty()) << "the refused repeat is consumed";
    game.Close();
}

// The lottery, the idle reward and the advertisement through their buttons; what they changed is
// found again after a relogin.
TEST_F(ShopPlayTest, DrawsCollectsAndWatchesThroughTheButtonsAndKeepsItAll) {
    int64_t jewels = 0, points = 0;
    int cards = 0;
    {
        Session game(data.path());
        game.ReachLobby();
        Main::m_UserData->m_HaveJewel = 600;
        Main::m_UserData->m_LastPauseTime -= 600;  // ten minutes since the last accrual
        game.Tap("TimeRewardBtn");
        game.RunFor(0.6);
        ASSERT_TRUE(Main::m_RewardPointWindow->m_isVisible);
        const int32_t waiting = Main::m_UserData->m_GetPauseTimeRewardPoint;
        const int32_t rate = Main::m_GameTableManager->Find_LVT_Table(1)->m_iNormalMobRewardPoint / 10;
        EXPECT_GE(waiting, rate * 600) << "the level's rate for ten minutes";
        EXPECT_GT(rate, 0);
        game.Tap("CollectBtn");
        EXPECT_EQ(int64_t{Main::m_UserData->m_Point}, waiting);
        game.RunFor(0.6);

        game.Tap("ShopBtn");
        game.RunFor(0.6);
        game.Tap(*Main::m_GotchaShopWindow->m_Pool.UsedSlots().at(0)->gameObject().find("BuyBtn"));
        game.RunFor(0.6);
        ASSERT_TRUE(Main::m_GotchaWindow->m_isVisible);
        game.Tap("DrawBtn");
        game.RunFor(0.6);
        ASSERT_TRUE(Main::m_GotchaResultWindow->m_isVisible);
        game.Tap("DrawAgainBtn");
        game.RunFor(0.6);
        EXPECT_EQ(game.Jewels(), 200);
        game.Tap("ResultCloseBtn");
        game.Tap("ShopBtn");  // closes the shop
        game.RunFor(0.6);

        game.Tap("AdsBtn");
        game.RunFor(0.5);
        auto* panel = game.run->eng.scene().find("SandboxAdPanel")->getComponent<SandboxAdPanel>();
        ASSERT_TRUE(panel->playing());
        game.RunFor(panel->secondsLeft() + 0.2);
        game.Tap("AdCloseBtn");
        game.RunFor(1.5);
        EXPECT_EQ(game.Jewels(), 210);

        jewels = game.Jewels();
        points = Main::m_UserData->m_Point;
        for (const auto& pet : Main::m_GameTableManager->m_PET) cards += pet->m_HaveCardCnt;
        EXPECT_EQ(cards, 2);
        game.Close();
    }
    Session again(data.path());
    ASSERT_TRUE(again.run->ReachTitle());
    again.RunFor(1);
    EXPECT_EQ(again.Jewels(), jewels);
    EXPECT_EQ(int64_t{Main::m_UserData->m_Point}, points);
    int found = 0;
    for (const auto& pet : Main::m_GameTableManager->m_PET) found += pet->m_HaveCardCnt;
    EXPECT_EQ(found, cards);
    EXPECT_GT(Main::m_UserData->m_LastGetAdsTime, 0) << "the ad's cool-down survives the restart";
    again.Close();
}

}  // namespace
