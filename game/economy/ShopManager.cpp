/*
 * Carries a real-money purchase from the player's tap to the credit. ClickConfirmBtn only opens
 * the purchase at the store; what the store reports back, as a success or in the inventory, enters
 * m_Waiting. Update takes one purchase from there and starts SendNext, which runs
 * REQ_BuyMoneyItem, and the reply arrives through the handler set in Start at RES_BuyMoneyItem,
 * which credits and consumes. m_SentBuyGoldPacket holds the queue while an exchange runs,
 * m_InFlight ties a reply to its purchase, and m_Answered stops an order from being credited twice
 * in one run.
 */
#include "game/economy/ShopManager.h"

#include <algorithm>
#include <charconv>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/CommonFuctions.h"
#include "game/core/ErrorList.h"
#include "game/core/Main.h"
#include "game/core/MessageBoxManager.h"
#include "game/economy/EventShopResultWindow.h"
#include "game/economy/EventShopWindow.h"
#include "game/economy/RubyShopWindow.h"
#include "game/economy/ShopCaptions.h"
#include "game/net/PHPServerLayer.h"
#include "game/net/ServerReply.h"
#include "game/profile/UserData.h"
#include "game/tables/GameTableManager.h"
#include "game/tables/QuestCounter.h"

namespace {

// The least a record of a "1" reply must have. ReadRecords uses fields 1 to 3, so a shorter record
// would be read past its end; additional fields are ignored.
constexpr size_t kReplyFields = 4;

// Accepts the text only when all of it is one decimal number: "120" gives 120, while "12a" stops
// before its end and gives nothing, as do an empty text, a leading space or plus sign, and a value
// outside 32 bits. A minus sign is accepted, so callers check the range themselves.
std::optional<int32_t> ParseInt32(const std::string& text) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// Linear search in which the first matching row wins. An empty id is refused up front because it
// would otherwise match a row that has no product code.
ShopTable* RowOfProduct(const std::string& productId) {
    if (!Main::m_GameTableManager || productId.empty()) return nullptr;
    for (const auto& row : Main::m_GameTableManager->m_SHT)
        if (row && row->googlecode == productId) return row.get();
    return nullptr;
}

// Empty while there is no user data; both the store purchase and the server request then carry an
// empty user id.
std::string BuyerId() {
    return Main::m_UserData ? Main::m_UserData->m_ID : std::string();
}

}  // namespace

// Built on the first call and kept for the rest of the run, so the returned reference stays valid.
const std::vector<std::string>& ShopManager::ProductIds() {
    static const std::vector<std::string> ids = {
        "jpcd_1000", "jpcd_5000", "jpcd_10000", "jpcd_30000", "jpcd_50000", "pack_01", "pack_02", "pack_03",
        "pack_04",   "pack_05",   "pack_06",    "pack_07",    "pack_08",    "pack_09", "pack_10", "pack_11"};
    return ids;
}

ShopManager& ShopManager::Build(engine::GameObject& parent) {
    auto& shop = parent.createChild("ShopManager").addComponent<ShopManager>();
    Main::Register(Main::m_ShopManager, shop);
    return shop;
}

void ShopManager::SetBillingService(std::unique_ptr<engine::BillingService> service) {
    // The assignment below destroys the previous service, so it lets go of this listener first.
    // The new one gets its listener, key and inventory query only in Start.
    if (m_Billing) m_Billing->SetListener(nullptr);
    m_Billing = std::move(service);
}

void ShopManager::Start() {
    // The handler holds a bare this pointer, which is why OnDestroy has to replace it.
    if (Main::m_PHPServerLayer)
        Main::m_PHPServerLayer->SetReplyHandler(kCommand,
                                                [this](const std::string& result, const std::string& body) {
                                                    return RES_BuyMoneyItem(result, body);
                                                });
    if (!m_Billing) {
        engine::Log::info("shop: no store billing service; real-money purchases are not available");
        m_BillingState = BillingState::NotSupported;
        return;
    }
    // Subscribing comes before Init and the query so that an event raised by either already finds
    // its listener.
    m_Billing->SetListener(this);
    m_Billing->Init(key);
    m_Billing->QueryInventory(ProductIds());
}

// Cuts both ways back into this object before it goes: the store's listener, withdrawn while the
// service still exists, and the reply handler, replaced by an empty one.
void ShopManager::OnDestroy() {
    if (m_Billing) m_Billing->SetListener(nullptr);
    m_Billing.reset();
    if (Main::m_PHPServerLayer) Main::m_PHPServerLayer->SetReplyHandler(kCommand, {});
}

// --- Store events ---------------------------------------------------------------------------------

void ShopManager::OnBillingSupported() {
    m_BillingState = BillingState::Supported;
    engine::Log::info("store: billing supported");
}

void ShopManager::OnBillingNotSupported(const std::string& error) {
    m_BillingState = BillingState::NotSupported;
    engine::Log::info("store: billing not supported: " + error);
    if (Main::m_RubyShopWindow) Main::m_RubyShopWindow->UpdateItemList();
}

void ShopManager::OnQueryInventorySucceeded(const engine::StoreInventory& inventory) {
    engine::Log::info("store: inventory with " + std::to_string(inventory.purchases.size()) +
                      " owned purchases");
    // Every purchase still owned was paid but not credited yet (the game ended before the server's
    // answer, or the server refused it then): each is delivered again, once.
    for (const engine::StorePurchase& owned : inventory.purchases)
        SendAndReceive_BuyMoneyItemPacket(ToPurchaseStructure(owned));
}

void ShopManager::OnQueryInventoryFailed(const std::string& error) {
    engine::Log::info("store: inventory query failed: " + error);
}

// Nothing is queued at this stage; the purchase reaches the server only once the store reports it
// as succeeded or owned.
void ShopManager::OnPurchaseAwaitingVerification(const std::string&, const std::string&) {
    engine::Log::info("store: purchase awaiting verification");
}

// Success here means the store's side alone. Nothing is credited until the server's reply has been
// read.
void ShopManager::OnPurchaseSucceeded(const engine::StorePurchase& purchase) {
    engine::Log::info("store: purchase of " + purchase.productId + " succeeded");
    SendAndReceive_BuyMoneyItemPacket(ToPurchaseStructure(purchase));
}

void ShopManager::OnPurchaseFailed(const std::string& error, engine::StoreResponse code) {
    engine::Log::info("store: purchase failed (" + std::to_string(static_cast<int>(code)) + "): " + error);
}

void ShopManager::OnConsumeSucceeded(const engine::StorePurchase& purchase) {
    engine::Log::info("store: " + purchase.productId + " consumed");
}

// The order is already in m_Answered by now, so another report of it in this run is dropped. That
// set starts empty in the next run, where an order still owned is sent again and a "3" reply leads
// to another consume.
void ShopManager::OnConsumeFailed(const std::string& error, engine::StoreResponse code) {
    engine::Log::info("store: consume failed (" + std::to_string(static_cast<int>(code)) + "): " + error);
}

// packageName, developerPayload and type are carried along but are not among the fields
// REQ_BuyMoneyItem posts.
PurchaseStructure ShopManager::ToPurchaseStructure(const engine::StorePurchase& purchase) {
    PurchaseStructure p;
    p.packageName = purchase.packageName;
    p.orderId = purchase.orderId;
    p.productId = purchase.productId;
    p.developerPayload = purchase.developerPayload;
    p.type = purchase.itemType;
    p.purchaseToken = purchase.purchaseToken;
    p.signature = purchase.signature;
    p.originalJson = purchase.originalJson;
    p.purchaseTime = purchase.purchaseTime;
    return p;
}

// --- Buying ---------------------------------------------------------------------------------------

void ShopManager::ClickConfirmBtn(ShopTable* _pSHT) {
    if (!_pSHT) return;
    // A state of Unknown passes, so a purchase can be started before the store has said whether
    // billing works; only a missing service or an explicit refusal stops it here.
    if (!m_Billing || IsBillingNotSupported()) {
        ShowMessage(ShopCaptions::Text(ShopCaptions::kBillingNotSupported));
        return;
    }
    const std::string buyer = BuyerId();
    m_Billing->Purchase({_pSHT->googlecode, buyer, buyer});
}

// Looks in the places an order passes through: m_Waiting, m_InFlight while its request is out, and
// m_Answered after a "1" that could be read or a "3". An order whose reply was refused ends in
// none of them, so a new report from the store can queue it again.
bool ShopManager::Known(const std::string& orderId) const {
    if (m_Answered.count(orderId)) return true;
    if (m_InFlight && m_InFlight->orderId == orderId) return true;
    return std::any_of(m_Waiting.begin(), m_Waiting.end(),
                       [&](const PurchaseStructure& p) { return p.orderId == orderId; });
}

void ShopManager::SendAndReceive_BuyMoneyItemPacket(PurchaseStructure _purchase) {
    // An order without an id is dropped as well, since the check for duplicates has nothing else
    // to go by.
    if (_purchase.orderId.empty() || Known(_purchase.orderId)) return;
    m_Waiting.push_back(std::move(_purchase));
}

void ShopManager::Update() {
    if (m_SentBuyGoldPacket || m_Waiting.empty()) return;
    // Purchases reported before the login has ended simply stay in the queue. With orders A and B
    // waiting, A leaves first and B stays while m_SentBuyGoldPacket is set.
    if (!Main::m_UserData || !Main::m_UserData->m_isLoginEnd || !Main::m_PHPServerLayer) return;
    PurchaseStructure next = std::move(m_Waiting.front());
    m_Waiting.pop_front();
    engine::Engine::current().routines().start(SendNext(std::move(next)), this);
}

// Takes the purchase by value because the coroutine keeps its parameters in its own frame; a
// reference to the caller's temporary would dangle after the first suspension.
engine::Routine ShopManager::SendNext(PurchaseStructure purchase) {
    // Cleared on every way out of the exchange: its end, a failed request, a handler that throws,
    // and the routine dropped with this component.
    struct Sending {
        ShopManager* shop;
        std::weak_ptr<int> alive;
        ~Sending() {
            // The routine's frame can be destroyed after the component, and shop would then point
            // to freed memory. m_AliveToken is the last member and so the first destroyed, which
            // makes this check hold even during the component's own destruction.
            if (alive.expired()) return;
            shop->m_SentBuyGoldPacket = false;
            shop->m_InFlight.reset();
        }
    };
    m_SentBuyGoldPacket = true;
    Sending sending{this, m_AliveToken};
    engine::Routine exchange = REQ_BuyMoneyItem(std::move(purchase));
    co_await exchange;
}

engine::Routine ShopManager::REQ_BuyMoneyItem(PurchaseStructure purchase) {
    if (!Main::m_PHPServerLayer) co_return;
    ShopTable* row = RowOfProduct(purchase.productId);
    // A product without a row is still sent; -1 only makes the request leave out SHTIndex.
    const int shopIndex = row ? row->index : -1;
    // Lives in the coroutine's frame, so the address given to SendRequest stays valid while this
    // routine is suspended.
    std::string outcome;
    // The purchase is in flight from the moment its request is built and posted, so only the reply
    // to it can credit it.
    engine::Routine exchange = Main::m_PHPServerLayer->SendRequest(
        kCommand,
        [this, purchase, shopIndex] {
            m_InFlight = purchase;
            RequestFields fields{{"UserID", BuyerId()},
                                 {"orderId", purchase.orderId},
                                 {"productId", purchase.productId},
                                 {"purchaseToken", purchase.purchaseToken},
                                 {"signature", purchase.signature},
                                 {"originalJson", purchase.originalJson},
                                 {"purchaseTime", std::to_string(purchase.purchaseTime)}};
            if (shopIndex >= 0) fields.emplace_back("SHTIndex", std::to_string(shopIndex));
            return fields;
        },
        &outcome);
    co_await exchange;
    if (outcome == "0")
        engine::Log::warning("purchase " + purchase.productId +
                             " is not confirmed by the server; the store offers it again at the next start");
}

// --- The reply ------------------------------------------------------------------------------------

std::optional<std::vector<ShopManager::ReplyRecord>> ShopManager::ReadRecords(const std::string& body) const {
    // One bad record discards those already read, so nothing is credited in part. m_InFlight must
    // be set, which RES_BuyMoneyItem checks before calling.
    std::vector<ReplyRecord> records;
    for (const std::string& record : ServerReply::Records(body)) {
        std::vector<std::string> f = ServerReply::Fields(record);
        if (f.size() < kReplyFields) {
            engine::Log::error("buymoneyitem reply: a record has " + std::to_string(f.size()) + " fields");
            return std::nullopt;
        }
        // Field 1 is the amount, field 2 the product id and field 3 the row's index. With 500,
        // jpcd_1000 and 7, row 7 must carry the code jpcd_1000 and the purchase in flight must be
        // for jpcd_1000 too.
        std::optional<int32_t> amount = ParseInt32(f[1]);
        std::optional<int32_t> index = ParseInt32(f[3]);
        ShopTable* row =
            index && Main::m_GameTableManager ? Main::m_GameTableManager->Find_SHT_Table(*index) : nullptr;
        const bool ownProduct = f[2] == m_InFlight->productId;
        // Zero is a valid amount; a negative one is refused because it would take jewels away when
        // credited.
        if (!amount || *amount < 0 || !row || row->googlecode != f[2] || !ownProduct) {
            engine::Log::error("buymoneyitem reply: the record \"" + record.substr(0, 64) +
                               "\" names no amount, no product of the shop or not the purchase sent");
            return std::nullopt;
        }
        records.push_back({*amount, f[2], row});
    }
    // An empty body must not pass as success, or the purchase would be consumed with nothing
    // credited.
    if (records.empty()) {
        engine::Log::error("buymoneyitem reply: result 1 without a record");
        return std::nullopt;
    }
    return records;
}

std::string ShopManager::RES_BuyMoneyItem(const std::string& _Result, const std::string& _text) {
    // m_InFlight stays set until SendNext ends, so a second reply could still find it. The look
    // into m_Answered keeps that reply from crediting the order again.
    if (!m_InFlight || m_Answered.count(m_InFlight->orderId)) {
        engine::Log::error("buymoneyitem reply without a purchase waiting for it; ignored");
        return _Result;
    }
    if (_Result == "3") {
        m_Answered.insert(m_InFlight->orderId);
        ShowMessage(ShopCaptions::Text(ShopCaptions::kAlreadyCredited));
        // The purchase sent is the one consumed, whatever product the reply names.
        std::vector<std::string> records = ServerReply::Records(_text);
        // In this reply the product is the first field of the last record, not field 2 as in a "1"
        // reply, and it is used for the warning alone.
        const std::string named =
            records.empty() ? std::string() : ServerReply::Fields(records.back()).front();
        if (!named.empty() && named != m_InFlight->productId)
            engine::Log::warning("buymoneyitem reply names " + named + " for a purchase of " +
                                 m_InFlight->productId);
        Consume(m_InFlight->productId);
        return _Result;
    }
    // The body is read only for "1". Any other code and an unreadable body both end as an empty
    // optional and share the refusal below: "5" shows "RES_BuyJewel5", an unreadable success
    // "RES_BuyJewel1".
    std::optional<std::vector<ReplyRecord>> records =
        _Result == "1" ? ReadRecords(_text) : std::optional<std::vector<ReplyRecord>>();
    if (!records) {
        ShowMessage("RES_BuyJewel" + _Result);
        return _Result;
    }
    // The order of these steps matters. Marking comes first so that a repeated reply cannot credit
    // again, and saving comes before consuming because a consumed purchase is no longer reported
    // as owned and could not be delivered again.
    m_Answered.insert(m_InFlight->orderId);
    for (const ReplyRecord& record : *records) Credit(record);
    if (Main::m_UserData) Main::m_UserData->SaveData();
    Consume(m_InFlight->productId);
    return _Result;
}

void ShopManager::Credit(const ReplyRecord& record) {
    ShopTable& row = *record.row;
    // Counted for a row of any category, and before the windows below refresh, so their lists are
    // rebuilt with the new count.
    row.m_BuyCnt += 1;
    UserData* user = Main::m_UserData;
    if (row.Category == ShopTable::kJewelShop) {
        if (user) user->AddJewel(record.amount);
        ShowMessage(CommonFuctions::FormatText(ErrorList::GetErrorText(kTextJewelsCredited),
                                               std::to_string(record.amount)));
        if (Main::m_RubyShopWindow) Main::m_RubyShopWindow->UpdateItemList();
        // Counts jewels, not purchases: a record of 500 adds 500.
        QuestCounter::AddQuestCnt(QuestCounter::kJewelsBought, record.amount);
    } else if (row.Category == ShopTable::kEventShop) {
        // A package's contents come from the row, not from the reply: a needprice of 300 and a
        // getvalue of 50 give 300 points and 50 jewels, plus the pet card gettype. The record's
        // amount is not used.
        if (user) {
            user->AddPetCard(row.gettype);
            user->AddPoint(row.needprice);
            user->AddJewel(row.getvalue);
        }
        // The row now shows the package as bought.
        if (Main::m_EventShopWindow && Main::m_EventShopWindow->m_isVisible)
            Main::m_EventShopWindow->UpdateItemList();
        if (Main::m_EventShopResultWindow) Main::m_EventShopResultWindow->OpenWindow(&row);
    }
}

// Names the purchase by its product, not its order, and does nothing without a service or a
// product id.
void ShopManager::Consume(const std::string& productId) {
    if (m_Billing && !productId.empty()) m_Billing->Consume(productId);
}

void ShopManager::ShowMessage(const std::string& text) {
    if (Main::m_MessageBoxManager) Main::m_MessageBoxManager->Add_Message(GameMessageType::NorMessage, text);
}
