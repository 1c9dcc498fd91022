/*
 * Sells products on the desktop: it runs a checkout, signs a purchase record and keeps it in a
 * file until it is consumed. A request passes the checks in Purchase, then Checkout, then Finish,
 * which has Issue build and sign the record, saves it and reports it. The file is the sole record
 * of what is owned; queries, ownership checks and consumes load it afresh. Outcomes reach the
 * listener through Post, so no listener code runs inside the call that caused them. The signer
 * decides whether billing is supported, and checkoutOpen_ admits one checkout at a time.
 */
#include "engine/store/SandboxBillingService.h"

#include <openssl/rand.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/SandboxStore.h"

namespace engine {

namespace {

// Random decimal digits from the system's secure generator.
std::string randomDigits(size_t count) {
    std::string digits(count, '0');
    std::vector<unsigned char> bytes(count);
    // Anything but 1 is a failure; throwing here keeps an id from being built out of the
    // zero-filled buffer.
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
        throw std::runtime_error("sandbox store: no random bytes");
    // Each byte gives one digit, its remainder by ten: 137 % 10 = 7 becomes '7'.
    for (size_t i = 0; i < count; ++i) digits[i] = static_cast<char>('0' + bytes[i] % 10);
    return digits;
}

// "GPA.1234-5678-9012-34567", shaped like a phone store's order id.
std::string newOrderId() {
    // The groups below take 4 + 4 + 4 + 5 = 17 digits, so this count and the substr calls must
    // change together.
    const std::string d = randomDigits(17);
    return "GPA." + d.substr(0, 4) + "-" + d.substr(4, 4) + "-" + d.substr(8, 4) + "-" + d.substr(12, 5);
}

int64_t systemMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

// file_ reads its path from config_, since the parameter has been moved from by then. This relies
// on config_ being declared before file_ in the class.
SandboxBillingService::SandboxBillingService(SandboxBillingConfig config, SandboxCheckout* checkout)
    : config_(std::move(config)), checkout_(checkout), file_(config_.purchasesFile) {
    // With no signer, supported() stays false. A key that cannot be read ends the same way, plus a
    // log line, so the constructor does not throw for it.
    if (config_.privatePem.empty()) return;
    try {
        signer_ = std::make_unique<SandboxStoreSigner>(config_.privatePem);
    } catch (const std::exception& e) {
        engine::Log::error(std::string("sandbox store: ") + e.what() + "; billing is not supported");
    }
}

// Defined here because the header only forward-declares SandboxStoreSigner, and unique_ptr needs
// the full type to delete it.
SandboxBillingService::~SandboxBillingService() = default;

void SandboxBillingService::Post(std::function<void(BillingListener&)> event) {
    std::weak_ptr<int> alive = alive_;
    Engine::current().tweens().delayedCall(0.f, [this, alive, event = std::move(event)] {
        // alive is tested before listener_, because this dangles once the service is gone. The
        // listener is looked up at delivery: one set after the event was posted still receives it,
        // and with none set the event is dropped.
        if (!alive.expired() && listener_) event(*listener_);
    });
}

// The key argument is ignored; the answer depends on the private key given to the constructor.
void SandboxBillingService::Init(const std::string&) {
    if (supported())
        Post([](BillingListener& l) { l.OnBillingSupported(); });
    else
        Post([](BillingListener& l) { l.OnBillingNotSupported("the sandbox store has no signing key"); });
}

void SandboxBillingService::QueryInventory(const std::vector<std::string>& productIds) {
    if (!supported()) {
        Post([](BillingListener& l) { l.OnQueryInventoryFailed("billing is not supported"); });
        return;
    }
    StoreInventory inventory;
    // Owned purchases are not filtered by productIds. The list is a snapshot taken now, so a
    // consume made before the event arrives does not show in it.
    inventory.purchases = file_.Load();
    for (const std::string& id : productIds)
        if (std::optional<StoreProduct> product = Describe(id)) inventory.products.push_back(*product);
    Post([inventory = std::move(inventory)](BillingListener& l) { l.OnQueryInventorySucceeded(inventory); });
}

void SandboxBillingService::FailPurchase(std::string error, StoreResponse code) {
    Post([error = std::move(error), code](BillingListener& l) { l.OnPurchaseFailed(error, code); });
}

void SandboxBillingService::Purchase(const PurchaseRequest& request) {
    if (!supported()) return FailPurchase("billing is not supported", StoreResponse::BillingUnavailable);
    // Ownership is tested before the sheet opens and not again after it, so a second request must
    // not get past this point while the first is undecided.
    if (checkoutOpen_) return FailPurchase("a checkout is already open", StoreResponse::DeveloperError);
    if (Owns(request.productId)) return FailPurchase("item already owned", StoreResponse::ItemAlreadyOwned);
    std::optional<StoreProduct> product = Describe(request.productId);
    if (!product) return FailPurchase("item unavailable", StoreResponse::ItemUnavailable);
    Checkout(request, *product);
}

void SandboxBillingService::Checkout(const PurchaseRequest& request, const StoreProduct& product) {
    // With no checkout the purchase is already saved when Purchase returns; just its events wait
    // for a later frame.
    if (!checkout_) {
        Finish(request, SandboxCheckout::Outcome::Approved);
        return;
    }
    checkoutOpen_ = true;
    std::weak_ptr<int> alive = alive_;
    // request is captured by value, as the caller's object may be gone when the answer comes.
    checkout_->Present({product.productId, product.title, product.price},
                       [this, alive, request](SandboxCheckout::Outcome outcome) {
                           if (alive.expired()) return;
                           // Cleared before Finish, so a cancelled or declined checkout also lets
                           // the next one open.
                           checkoutOpen_ = false;
                           Finish(request, outcome);
                       });
}

void SandboxBillingService::Finish(const PurchaseRequest& request, SandboxCheckout::Outcome outcome) {
    switch (outcome) {
        case SandboxCheckout::Outcome::Cancelled:
            return FailPurchase("the player cancelled", StoreResponse::UserCanceled);
        case SandboxCheckout::Outcome::Declined:
            return FailPurchase("the payment was declined", StoreResponse::Error);
        case SandboxCheckout::Outcome::Unavailable:
            return FailPurchase("the store is not reachable", StoreResponse::ServiceUnavailable);
        case SandboxCheckout::Outcome::Approved:
            break;
    }
    StorePurchase purchase = Issue(request);
    // Loaded again here because a consume may have changed the file while the sheet was open.
    // Appending keeps the list oldest first.
    std::vector<StorePurchase> owned = file_.Load();
    owned.push_back(purchase);
    // A purchase is reported only once it is on disk: a paid purchase must survive any ending.
    if (!file_.Save(owned)) return FailPurchase("the purchase could not be recorded", StoreResponse::Error);
    // Both events travel in one callback, which fixes their order: verification first, then
    // success.
    Post([purchase](BillingListener& l) {
        l.OnPurchaseAwaitingVerification(purchase.originalJson, purchase.signature);
        l.OnPurchaseSucceeded(purchase);
    });
}

// Needs signer_ to be set; Purchase has made sure of that through supported() before any path
// leads here.
StorePurchase SandboxBillingService::Issue(const PurchaseRequest& request) {
    SandboxPurchase record;
    record.orderId = newOrderId();
    record.packageName = config_.packageName;
    record.productId = request.productId;
    record.purchaseTime = config_.nowMs ? config_.nowMs() : systemMs();
    record.purchaseState = 0;
    record.developerPayload = request.developerPayload;
    record.purchaseToken = "sandbox." + randomDigits(32);
    record.obfuscatedAccountId = request.accountId;
    SignedPurchase signedRecord = signer_->sign(record);

    // These fields are copied from the record that was signed, so they agree with originalJson.
    // itemType keeps its default, as the record has no such member.
    StorePurchase purchase;
    purchase.orderId = record.orderId;
    purchase.packageName = record.packageName;
    purchase.productId = record.productId;
    purchase.purchaseTime = record.purchaseTime;
    purchase.developerPayload = record.developerPayload;
    purchase.accountId = record.obfuscatedAccountId;
    purchase.purchaseToken = record.purchaseToken;
    purchase.signature = std::move(signedRecord.signature);
    purchase.originalJson = std::move(signedRecord.originalJson);
    return purchase;
}

void SandboxBillingService::Consume(const std::string& productId) {
    std::vector<StorePurchase> owned = file_.Load();
    auto found = std::find_if(owned.begin(), owned.end(),
                              [&](const StorePurchase& p) { return p.productId == productId; });
    if (found == owned.end()) {
        Post([](BillingListener& l) { l.OnConsumeFailed("item not owned", StoreResponse::ItemNotOwned); });
        return;
    }
    // Copied out first, because erase invalidates found and the event needs the purchase later.
    StorePurchase consumed = *found;
    owned.erase(found);
    // A failed save leaves the old file in place, so the product stays owned and can be consumed
    // again.
    if (!file_.Save(owned)) {
        Post([](BillingListener& l) {
            l.OnConsumeFailed("the store could not record it", StoreResponse::Error);
        });
        return;
    }
    Post([consumed](BillingListener& l) { l.OnConsumeSucceeded(consumed); });
}

bool SandboxBillingService::Owns(const std::string& productId) const {
    std::vector<StorePurchase> owned = file_.Load();
    return std::any_of(owned.begin(), owned.end(),
                       [&](const StorePurchase& p) { return p.productId == productId; });
}

std::optional<StoreProduct> SandboxBillingService::Describe(const std::string& productId) const {
    // Without a catalogue an id such as "gems" is sold under the title "gems", so no id is
    // unavailable.
    if (!config_.product) return StoreProduct{productId, productId, ""};
    return config_.product(productId);
}

}  // namespace engine
