#pragma once
// The store billing service as the game sees it: initialise with the app's key, query the inventory
// of product ids, buy a product with a developer payload, consume a product, and nine events that
// report the outcomes. A phone's store sits behind it on a phone; on the desktop the sandbox store
// (SandboxBillingService) does.
//
// Promises every implementation keeps:
// - events arrive on the main thread in a later frame, never inside the call that caused them;
// - a purchase the store reported as succeeded stays owned, and is returned by every later
//   inventory query (also after a restart of the game), until it is consumed;
// - a product that is owned and not consumed cannot be bought again (ItemAlreadyOwned).
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// The store's response codes, numbered as the phone stores number them.
enum class StoreResponse : int {
    Ok = 0,
    UserCanceled = 1,
    ServiceUnavailable = 2,
    BillingUnavailable = 3,
    ItemUnavailable = 4,
    DeveloperError = 5,
    Error = 6,
    ItemAlreadyOwned = 7,
    ItemNotOwned = 8,
};

// One purchase as the store reports it. originalJson is the store's own record of the purchase and
// signature its RSA-SHA256 signature (Base64); the other fields are copied out of that record.
struct StorePurchase {
    std::string orderId;
    std::string packageName;
    std::string productId;
    std::string itemType = "inapp";
    int64_t purchaseTime = 0;  // milliseconds since 1970 UTC
    std::string developerPayload;
    std::string accountId;  // the buyer the app named when it started the purchase
    std::string purchaseToken;
    std::string signature;
    std::string originalJson;
};

// A product of the store's catalogue, in the player's language.
struct StoreProduct {
    std::string productId;
    std::string title;
    std::string price;
};

struct StoreInventory {
    std::vector<StorePurchase> purchases;  // owned and not consumed, oldest first
    std::vector<StoreProduct> products;    // of the queried ids the store knows
};

// What the app asks to buy: the product, the developer payload the store keeps in the purchase
// record, and the buyer's account id (kept in the record too, so a purchase names its buyer).
struct PurchaseRequest {
    std::string productId;
    std::string developerPayload;
    std::string accountId;
};

// The nine events. Every one has an empty default, so a listener overrides those it acts on.
class BillingListener {
  public:
    virtual ~BillingListener() = default;
    virtual void OnBillingSupported() {}
    virtual void OnBillingNotSupported(const std::string& /*error*/) {}
    virtual void OnQueryInventorySucceeded(const StoreInventory& /*inventory*/) {}
    virtual void OnQueryInventoryFailed(const std::string& /*error*/) {}
    virtual void OnPurchaseAwaitingVerification(const std::string& /*originalJson*/,
                                                const std::string& /*signature*/) {}
    virtual void OnPurchaseSucceeded(const StorePurchase& /*purchase*/) {}
    virtual void OnPurchaseFailed(const std::string& /*error*/, StoreResponse /*code*/) {}
    virtual void OnConsumeSucceeded(const StorePurchase& /*purchase*/) {}
    virtual void OnConsumeFailed(const std::string& /*error*/, StoreResponse /*code*/) {}
};

class BillingService {
  public:
    virtual ~BillingService() = default;

    // The listener of every later event (null: none). The caller keeps it alive until it replaces
    // it or destroys the service.
    virtual void SetListener(BillingListener* listener) = 0;
    // Connects to the store: OnBillingSupported or OnBillingNotSupported.
    virtual void Init(const std::string& key) = 0;
    // OnQueryInventorySucceeded with every owned purchase and the known products of `productIds`,
    // or OnQueryInventoryFailed.
    virtual void QueryInventory(const std::vector<std::string>& productIds) = 0;
    // Starts the store's checkout: OnPurchaseAwaitingVerification and OnPurchaseSucceeded, or
    // OnPurchaseFailed (cancelled by the player, declined, already owned, not supported).
    virtual void Purchase(const PurchaseRequest& request) = 0;
    // Consumes the owned purchase of the product: OnConsumeSucceeded, or OnConsumeFailed
    // (ItemNotOwned when there is none).
    virtual void Consume(const std::string& productId) = 0;
};

}  // namespace engine
