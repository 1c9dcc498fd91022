#pragma once
// The desktop's store: a BillingService that sells the game's products through a checkout sheet
// drawn over the game (SandboxCheckout) and issues purchases exactly as a phone store does: the
// purchase's own JSON record signed with the store's private key (RSA-SHA256, Base64), a fresh order
// id and token each. Owned purchases live in an owner-only file (SandboxPurchaseFile) until they are
// consumed, so the next start's inventory query returns a purchase that was paid but never credited.
//
// Without a private key the store reports "billing not supported" and refuses every purchase and
// query. Events are delivered by delayed calls of the current engine, so they arrive in a later frame
// and never after the service is destroyed.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/store/BillingService.h"
#include "engine/store/SandboxPurchaseFile.h"

namespace engine {

class SandboxStoreSigner;

// The store's checkout sheet: the product, a confirm and a cancel button and the outcome.
class SandboxCheckout {
  public:
    enum class Outcome { Approved, Cancelled, Declined, Unavailable };
    struct Sheet {
        std::string productId;
        std::string title;
        std::string price;
    };
    virtual ~SandboxCheckout() = default;
    // Shows the sheet; calls done exactly once, in a later frame.
    virtual void Present(const Sheet& sheet, std::function<void(Outcome)> done) = 0;
};

struct SandboxBillingConfig {
    std::string privatePem;     // the store's signing key (PEM); empty: billing not supported
    std::string purchasesFile;  // where owned purchases are kept
    std::string packageName = "com.studio.pocketblade";
    // The catalogue: title and price of a product id in the player's language; nullopt for an id the
    // store does not sell. Empty: every id sells, its id as title and no price.
    std::function<std::optional<StoreProduct>(const std::string& productId)> product;
    // Milliseconds since 1970 UTC; the system clock when empty.
    std::function<int64_t()> nowMs;
};

class SandboxBillingService final : public BillingService {
  public:
    // A null checkout approves every purchase at once (tests and unattended runs).
    SandboxBillingService(SandboxBillingConfig config, SandboxCheckout* checkout);
    ~SandboxBillingService() override;

    void SetListener(BillingListener* listener) override { listener_ = listener; }
    void Init(const std::string& key) override;
    void QueryInventory(const std::vector<std::string>& productIds) override;
    void Purchase(const PurchaseRequest& request) override;
    void Consume(const std::string& productId) override;

    bool supported() const { return signer_ != nullptr; }
    // The owned purchases as the file holds them now.
    std::vector<StorePurchase> OwnedPurchases() const { return file_.Load(); }

  private:
    void Post(std::function<void(BillingListener&)> event);
    void FailPurchase(std::string error, StoreResponse code);
    void Checkout(const PurchaseRequest& request, const StoreProduct& product);
    void Finish(const PurchaseRequest& request, SandboxCheckout::Outcome outcome);
    StorePurchase Issue(const PurchaseRequest& request);
    bool Owns(const std::string& productId) const;
    std::optional<StoreProduct> Describe(const std::string& productId) const;

    SandboxBillingConfig config_;
    SandboxCheckout* checkout_;
    std::unique_ptr<SandboxStoreSigner> signer_;
    SandboxPurchaseFile file_;
    BillingListener* listener_ = nullptr;
    bool checkoutOpen_ = false;
    // Expires with the service: events and checkout answers still on their way are dropped.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace engine
