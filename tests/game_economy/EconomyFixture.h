/*
 * Sets up an economy world in the constructor: tables first, then numbered texts and the player,
 * then the windows, whose pointers the tests use directly. The shop manager is left out until a
 * test calls AddShop, so that tests can also run it without a store. From there a purchase goes
 * from a test's call on the manager to the fake server and back, and ends as a consume entry in
 * the recording store. Tables, texts and static slots are shared state, so the row positions set
 * here are relied on throughout the tests.
 */
#pragma once
// The shop screens, the shop manager and the lottery on a manual clock, with a small shop table (one
// lottery offer, two jewel packs, two event packages), pets of every grade, two levels, numbered texts
// that name themselves, the message box queue, a store that only records what it is asked, and the
// server layer pointed at the fake game server of the net tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/store/BillingService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRoot.h"
#include "game/core/ErrorList.h"
#include "game/economy/EventItemWindow.h"
#include "game/economy/EventShopResultWindow.h"
#include "game/economy/EventShopWindow.h"
#include "game/economy/GotchaResultWindow.h"
#include "game/economy/GotchaShopWindow.h"
#include "game/economy/GotchaWindow.h"
#include "game/economy/JewelWindow.h"
#include "game/economy/RubyShopWindow.h"
#include "game/economy/ShopManager.h"
#include "game/tables/QuestCounter.h"
#include "tests/game_net/NetTestFixture.h"

namespace economytest {

// Remembers what the shop asks of the store; the test plays the store's events itself.
class RecordingStore : public engine::BillingService {
  public:
    // Kept apart from the store and shared with the fixture, because the store itself is moved
    // into the shop manager and the test needs to read the records afterwards.
    struct Calls {
        std::vector<std::string> purchased, consumed;
        int inits = 0, queries = 0;
    };
    explicit RecordingStore(std::shared_ptr<Calls> calls) : calls_(std::move(calls)) {}
    // The listener is dropped, so no store event arrives by itself. Tests call the manager's On...
    // methods in its place.
    void SetListener(engine::BillingListener*) override {}
    void Init(const std::string&) override { ++calls_->inits; }
    void QueryInventory(const std::vector<std::string>&) override { ++calls_->queries; }
    void Purchase(const engine::PurchaseRequest& r) override { calls_->purchased.push_back(r.productId); }
    void Consume(const std::string& productId) override { calls_->consumed.push_back(productId); }

  private:
    std::shared_ptr<Calls> calls_;
};

// The row constants below must match the order of the AddShopRow calls in the constructor, because
// a row's index is its position in the table.
class EconomyTest : public nettest::NetTest {
  protected:
    // Shop rows by index: 0 lottery offer, 1-2 jewel packs, 3-4 event packages.
    static constexpr int kPackRow = 1;
    static constexpr int kBigPackRow = 2;
    static constexpr int kEventRow = 3;
    static constexpr int kSecondEventRow = 4;
    // Pets by index: two of every grade 1-5, grade = index / 2 + 1.
    static constexpr int kPetsPerGrade = 2;

    EconomyTest() {
        // Emptied first, so that the lottery offer gets index 0 and the packs the positions named
        // above.
        tables.m_SHT.clear();
        AddShopRow(ShopTable::kLotteryShop, "", 0, 0);
        AddShopRow(ShopTable::kJewelShop, "jpcd_1000", 0, 300);
        AddShopRow(ShopTable::kJewelShop, "jpcd_5000", 0, 750);
        AddShopRow(ShopTable::kEventShop, "pack_01", 5000, 300, 7);
        AddShopRow(ShopTable::kEventShop, "pack_02", 20000, 600, 9);
        tables.m_PET.clear();
        // Ten pets in order of grade: index 4 gives 4 / 2 + 1 = 3, so pets 4 and 5 are the two of
        // grade 3. The lottery tests subtract 4 to tell them apart.
        for (int i = 0; i < 5 * kPetsPerGrade; ++i) {
            auto pet = std::make_unique<PetTable>();
            pet->m_Index = i;
            pet->m_iGrade = i / kPetsPerGrade + 1;
            pet->m_ATK = PetTable::BaseAttackOfGrade(pet->m_iGrade);
            pet->m_Name = {"펫" + std::to_string(i), "Pet " + std::to_string(i), "", "", "", ""};
            tables.m_PET.push_back(std::move(pet));
        }
        tables.m_QST.clear();
        // Seventeen rows, 0 to 16, so that a QuestCounter constant can be used directly as an
        // index into the table.
        for (int i = 0; i <= 16; ++i) {
            auto quest = std::make_unique<QuestTable>();
            quest->m_Index = i;
            tables.m_QST.push_back(std::move(quest));
        }
        auto level = std::make_unique<LevelTable>();
        level->m_iLevel = 1;
        level->m_iNormalMobRewardPoint = 25;
        level->m_iNextLevelNeedExp = 1000;
        tables.m_LVT.push_back(std::move(level));
        ErrorList::Clear();
        // The first line names the columns and each later line starts with its text number. The
        // {0} is filled in when the text is shown, as in "wait 180 s".
        ErrorList::LoadFromText(
            "n|ko|en|ja|zh|tw|es\r\n"
            "105|t105|no jewels|a|b|c|d\r\n"
            "115|t115|{0} jewels credited|a|b|c|d\r\n"
            "140|t140|first bonus|a|b|c|d\r\n"
            "141|t141|bonus|a|b|c|d\r\n"
            "142|t142| extra|a|b|c|d\r\n"
            "145|t145|sold once|a|b|c|d\r\n"
            "183|t183|wait {0} s|a|b|c|d\r\n"
            "184|t184|no video|a|b|c|d\r\n",
            "economy test texts");
        // Index 1 picks the second language column, so expected messages are the English ones,
        // such as "no jewels" and not "t105".
        user->m_SelectedLanguageIndex = 1;
        // The same digits are expected as UserID in every purchase request that the tests inspect.
        user->m_ID = "1234567890";
        ui = &eng.scene().root().createChild("UI Root (2D)");
        ui->addComponent<engine::UiRoot>();
        JewelWindow::Build(*ui);
        // The scene owns the windows. The pointers kept here are plain references into it and stay
        // usable while those objects live.
        shelf = GotchaShopWindow::Build(*ui).getComponent<GotchaShopWindow>();
        jewelShop = RubyShopWindow::Build(*ui).getComponent<RubyShopWindow>();
        packShop = EventShopWindow::Build(*ui).getComponent<EventShopWindow>();
        draw = GotchaWindow::Build(*ui).getComponent<GotchaWindow>();
        packDetails = EventItemWindow::Build(*ui).getComponent<EventItemWindow>();
        packResult = EventShopResultWindow::Build(*ui).getComponent<EventShopResultWindow>();
        result = GotchaResultWindow::Build(*ui).getComponent<GotchaResultWindow>();
    }
    // The texts live in a static list, so they are cleared to keep them out of the tests that
    // follow.
    ~EconomyTest() override { ErrorList::Clear(); }

    // A pet of -1 marks an offer that gives no card. The returned reference stays valid when more
    // rows are added, because the table holds pointers and each row stays where it was allocated.
    ShopTable& AddShopRow(int category, std::string product, int points, int jewels, int pet = -1) {
        auto row = std::make_unique<ShopTable>();
        row->index = static_cast<int>(tables.m_SHT.size());
        row->Category = category;
        row->googlecode = std::move(product);
        row->needprice = points;
        row->getvalue = jewels;
        row->gettype = pet;
        row->itemname = {"상품", "Offer " + std::to_string(row->index), "", "", "", ""};
        row->NeedPriceText = {"₩1,200", "$0.99", "", "", "", ""};
        tables.m_SHT.push_back(std::move(row));
        return *tables.m_SHT.back();
    }

    // The shop manager with the recording store, started (its reply handler registered).
    ShopManager& AddShop() {
        AddLayer();
        // A credited purchase leads to a save of the profile. Giving the save its own reply lets a
        // test choose the purchase reply with SetReply without disturbing it.
        server.SetReplyFor("saveuserdata", "saveuserdata?1&");
        ShopManager& manager = ShopManager::Build(eng.scene().root());
        // The store has to be in place before the frame below, in which the manager starts and
        // asks it to initialise and to list owned purchases.
        manager.SetBillingService(std::make_unique<RecordingStore>(store));
        shop = &manager;
        Step();
        return manager;
    }

    // Token, signature and record are all built from the order id, so a request that mixes the
    // data of two purchases would show in the comparison.
    static engine::StorePurchase Purchase(const std::string& orderId, const std::string& productId) {
        engine::StorePurchase p;
        p.orderId = orderId;
        p.productId = productId;
        // Larger than 32 bits can hold, so a narrowed value would fail the test that compares the
        // digits sent.
        p.purchaseTime = 1766443552250;
        p.purchaseToken = "token-" + orderId;
        p.signature = "sig-" + orderId;
        p.originalJson = "{\"orderId\":\"" + orderId + "\"}";
        return p;
    }

    // The texts of the message box on show and of those waiting, in order.
    std::vector<std::string> QueuedTexts() const {
        std::vector<std::string> texts;
        // The box on show is stored apart from the waiting ones and comes first, which gives the
        // order in which the player sees them.
        if (messages->isShow) texts.push_back(messages->m_CurWindowInfo.exp);
        for (const YesNoWindowElement& box : messages->m_YesNoWindows) texts.push_back(box.exp);
        return texts;
    }
    void ClearMessages() {
        // The waiting boxes go first, so that closing the current one leaves none to take its
        // place.
        messages->m_YesNoWindows.clear();
        messages->ClickNo();
        Step();
    }
    // The requests of one command that reached the fake server.
    std::vector<nettest::Members> Requests(const std::string& command) const {
        // Filled in the order of arrival, so that the last element is the newest request of that
        // command.
        std::vector<nettest::Members> found;
        for (const nettest::Members& members : server.Received())
            if (nettest::ValueOf(members, "select") == command) found.push_back(members);
        return found;
    }

    static void Click(engine::GameObject& object) {
        // A failed assertion returns from this helper only; the calling test runs on with the
        // failure recorded.
        auto* button = object.getComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << object.name();
        // A click takes both halves, press and release, with true for the release.
        button->pointerDown();
        button->pointerUp(true);
    }

  public:
    // Public, because the lottery's table of exits reaches these members through a plain
    // EconomyTest reference, and C++ denies a derived class protected access that way.
    std::shared_ptr<RecordingStore::Calls> store = std::make_shared<RecordingStore::Calls>();
    engine::GameObject* ui = nullptr;
    // Stays null until AddShop. Tests that build their own manager do not set it.
    ShopManager* shop = nullptr;
    GotchaShopWindow* shelf = nullptr;
    RubyShopWindow* jewelShop = nullptr;
    EventShopWindow* packShop = nullptr;
    GotchaWindow* draw = nullptr;
    EventItemWindow* packDetails = nullptr;
    EventShopResultWindow* packResult = nullptr;
    GotchaResultWindow* result = nullptr;
};

}  // namespace economytest
