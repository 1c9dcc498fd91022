#pragma once
// The game's end of the store billing service. It starts a store purchase for a shop row, and every
// purchase the store reports (a fresh one, or one still owned from an earlier run) is sent to the
// game server ("buymoneyitem"); what the server confirms is credited and only then consumed at the
// store, so a purchase that was paid but never credited is offered again by the next start.
//
// Purchases wait until the login has ended (before it no request carries a valid login key) and are
// sent one at a time, in the order the store reported them; the same order is never queued twice.
// A reply "1" credits every record only when all of them read (an amount, a product id of the shop
// that is the purchase's own, its row); anything else credits nothing, shows "RES_BuyJewel" with the
// result and leaves the purchase unconsumed for the next start. "3" (already credited) shows the
// already-credited text in the player's language and consumes.
#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/store/BillingService.h"
#include "game/core/RegisteredComponent.h"
#include "game/profile/PurchaseStructure.h"

namespace engine {
class GameObject;
}
class ShopTable;

class ShopManager : public RegisteredComponent, public engine::BillingListener {
  public:
    // The store product ids queried at start, in order.
    static const std::vector<std::string>& ProductIds();
    static constexpr const char* kCommand = "buymoneyitem";
    static constexpr int kTextJewelsCredited = 115;

    enum class BillingState { Unknown, Supported, NotSupported };

    // A purchase is being sent to the server.
    bool m_SentBuyGoldPacket = false;
    // The app's key for the billing service (a setting).
    std::string key;

    // Creates the object "ShopManager" under parent with this component and fills Main::m_ShopManager.
    static ShopManager& Build(engine::GameObject& parent);

    // The billing service; without one the store counts as not supported. Set before Start.
    void SetBillingService(std::unique_ptr<engine::BillingService> service);
    engine::BillingService* Billing() const { return m_Billing.get(); }
    BillingState GetBillingState() const { return m_BillingState; }
    bool IsBillingNotSupported() const { return m_BillingState == BillingState::NotSupported; }

    // Starts the store purchase of the row's product (the buyer's user id as payload and account).
    // While the store is not supported the player is told so instead.
    void ClickConfirmBtn(ShopTable* _pSHT);
    // Queues one purchase for the server (nothing for an order already queued, in flight or answered
    // in this run); it is sent once the login has ended and no other purchase is being sent.
    void SendAndReceive_BuyMoneyItemPacket(PurchaseStructure _purchase);
    // The exchange of one purchase: waits for the server layer, sends the purchase and hands the reply
    // to RES_BuyMoneyItem through the layer's dispatcher.
    engine::Routine REQ_BuyMoneyItem(PurchaseStructure purchase);
    // The reply of the purchase in flight (see above). Returns the result code.
    std::string RES_BuyMoneyItem(const std::string& _Result, const std::string& _text);

    // The purchases waiting to be sent, oldest first.
    const std::deque<PurchaseStructure>& Waiting() const { return m_Waiting; }

    // The store's events (only the inventory reply and a purchase's success act).
    void OnBillingSupported() override;
    void OnBillingNotSupported(const std::string& error) override;
    void OnQueryInventorySucceeded(const engine::StoreInventory& inventory) override;
    void OnQueryInventoryFailed(const std::string& error) override;
    void OnPurchaseAwaitingVerification(const std::string& originalJson,
                                        const std::string& signature) override;
    void OnPurchaseSucceeded(const engine::StorePurchase& purchase) override;
    void OnPurchaseFailed(const std::string& error, engine::StoreResponse code) override;
    void OnConsumeSucceeded(const engine::StorePurchase& purchase) override;
    void OnConsumeFailed(const std::string& error, engine::StoreResponse code) override;

    // Copies the store's purchase one to one.
    static PurchaseStructure ToPurchaseStructure(const engine::StorePurchase& purchase);

  protected:
    // Registers the reply handler, subscribes to the store, initialises it and queries the inventory.
    void Start() override;
    // Sends the next waiting purchase once the login has ended.
    void Update() override;
    void OnDestroy() override;

  private:
    struct ReplyRecord {
        int amount = 0;
        std::string productId;
        ShopTable* row = nullptr;
    };
    engine::Routine SendNext(PurchaseStructure purchase);
    std::optional<std::vector<ReplyRecord>> ReadRecords(const std::string& body) const;
    void Credit(const ReplyRecord& record);
    void Consume(const std::string& productId);
    bool Known(const std::string& orderId) const;
    static void ShowMessage(const std::string& text);

    std::unique_ptr<engine::BillingService> m_Billing;
    BillingState m_BillingState = BillingState::Unknown;
    std::deque<PurchaseStructure> m_Waiting;
    std::optional<PurchaseStructure> m_InFlight;
    // Orders the server answered in this run ("1" or "3"): never sent again.
    std::set<std::string> m_Answered;
    std::shared_ptr<int> m_AliveToken = std::make_shared<int>(0);
};
