// The desktop's store: purchases signed the way a phone store signs them, kept owner-only on disk
// until consumed (so a restart offers them again), and the refusals a real store gives.
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/Base64.h"
#include "engine/store/SandboxBillingService.h"
#include "engine/store/SandboxStore.h"
#include "engine/time/Clock.h"

namespace {

using engine::SandboxCheckout;
using engine::StoreResponse;

const engine::SandboxStoreKeys& Keys() {
    static const engine::SandboxStoreKeys keys = engine::SandboxStoreKeys::generate();
    return keys;
}

bool Verifies(const std::string& publicPem, const std::string& text, const std::string& signatureBase64) {
    auto signature = engine::Base64::decode(signatureBase64);
    if (!signature) return false;
    BIO* bio = BIO_new_mem_buf(publicPem.data(), static_cast<int>(publicPem.size()));
    EVP_PKEY* key = PEM_read_bio_PUBKEY(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    bool ok =
        key && EVP_DigestVerifyInit(ctx, nullptr, EVP_sha256(), nullptr, key) == 1 &&
        EVP_DigestVerify(ctx, reinterpret_cast<const unsigned char*>(signature->data()), signature->size(),
                         reinterpret_cast<const unsigned char*>(text.data()), text.size()) == 1;
    EVP_MD_CTX_free(ctx);
    EVP_PKEY_free(key);
    return ok;
}

// Everything the store reported, in order.
struct Recorder : engine::BillingListener {
    std::vector<std::string> events;
    std::vector<engine::StorePurchase> succeeded, consumed;
    engine::StoreInventory inventory;
    StoreResponse failure = StoreResponse::Ok;

    void OnBillingSupported() override { events.push_back("supported"); }
    void OnBillingNotSupported(const std::string&) override { events.push_back("not supported"); }
    void OnQueryInventorySucceeded(const engine::StoreInventory& i) override {
        events.push_back("inventory");
        inventory = i;
    }
    void OnQueryInventoryFailed(const std::string&) override { events.push_back("inventory failed"); }
    void OnPurchaseAwaitingVerification(const std::string&, const std::string&) override {
        events.push_back("awaiting");
    }
    void OnPurchaseSucceeded(const engine::StorePurchase& p) override {
        events.push_back("purchased");
        succeeded.push_back(p);
    }
    void OnPurchaseFailed(const std::string&, StoreResponse code) override {
        events.push_back("purchase failed");
        failure = code;
    }
    void OnConsumeSucceeded(const engine::StorePurchase& p) override {
        events.push_back("consumed");
        consumed.push_back(p);
    }
    void OnConsumeFailed(const std::string&, StoreResponse code) override {
        events.push_back("consume failed");
        failure = code;
    }
};

// A sheet that answers with a chosen outcome one frame after it was shown.
struct ScriptedSheet : SandboxCheckout {
    Outcome answer = Outcome::Approved;
    std::vector<Sheet> shown;
    void Present(const Sheet& sheet, std::function<void(Outcome)> done) override {
        shown.push_back(sheet);
        engine::Engine::current().tweens().delayedCall(0.f, [done, a = answer] { done(a); });
    }
};

class SandboxBillingTest : public ::testing::Test {
  protected:
    SandboxBillingTest() : eng(Config()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "pb-store-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        folder = pattern;
    }
    ~SandboxBillingTest() override { std::filesystem::remove_all(folder); }

    static engine::EngineConfig Config() {
        engine::EngineConfig config;
        config.clock = std::make_shared<engine::ManualClock>();
        return config;
    }
    std::string File() const { return folder + "/store/purchases.json"; }
    // A store as one start of the game meets it.
    std::unique_ptr<engine::SandboxBillingService> Open(const std::string& privatePem = Keys().privatePem) {
        engine::SandboxBillingConfig config;
        config.privatePem = privatePem;
        config.purchasesFile = File();
        config.product = [](const std::string& id) -> std::optional<engine::StoreProduct> {
            if (id == "discontinued") return std::nullopt;
            return engine::StoreProduct{id, "Title of " + id, "$0.99"};
        };
        config.nowMs = [] { return int64_t{1766443552250}; };
        auto store = std::make_unique<engine::SandboxBillingService>(config, &sheet);
        store->SetListener(&events);
        return store;
    }
    void Frames(int n = 3) {
        for (int i = 0; i < n; ++i) eng.step();
    }

    engine::Engine eng;
    std::string folder;
    Recorder events;
    ScriptedSheet sheet;
};

TEST_F(SandboxBillingTest, APurchaseIsSignedLikeAStoreAndNamesProductPayloadAndBuyer) {
    auto store = Open();
    store->Purchase({"jpcd_5000", "4242424242", "4242424242"});
    EXPECT_TRUE(events.events.empty()) << "nothing is reported inside the call";
    Frames();
    ASSERT_EQ(events.events, (std::vector<std::string>{"awaiting", "purchased"}));
    ASSERT_EQ(sheet.shown.size(), 1u);
    EXPECT_EQ(sheet.shown[0].title, "Title of jpcd_5000");
    EXPECT_EQ(sheet.shown[0].price, "$0.99");

    const engine::StorePurchase& p = events.succeeded[0];
    EXPECT_TRUE(Verifies(Keys().publicPem, p.originalJson, p.signature));
    EXPECT_FALSE(Verifies(Keys().publicPem, p.originalJson + " ", p.signature));
    nlohmann::json record = nlohmann::json::parse(p.originalJson);
    EXPECT_EQ(record["orderId"], p.orderId);
    EXPECT_EQ(record["productId"], "jpcd_5000");
    EXPECT_EQ(record["purchaseTime"], 1766443552250);
    EXPECT_EQ(record["purchaseState"], 0);
    EXPECT_EQ(record["purchaseToken"], p.purchaseToken);
    EXPECT_EQ(record["developerPayload"], "4242424242");
    EXPECT_EQ(record["obfuscatedAccountId"], "4242424242");
}

TEST_F(SandboxBillingTest, OwnedPurchasesSurviveARestartOwnerOnlyUntilConsumed) {
    {
        auto store = Open();
        store->Purchase({"jpcd_1000", "p", "u"});
        Frames();
        store->Consume("pack_01");  // not owned
        Frames();
        EXPECT_EQ(events.failure, StoreResponse::ItemNotOwned);
    }  // the game ends without consuming

    struct stat info {};
    ASSERT_EQ(::stat(File().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u) << "only the player may read the purchases";
    ASSERT_EQ(::stat((folder + "/store").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    const std::string orderId = events.succeeded.at(0).orderId;
    auto store = Open();
    store->Init("key");
    store->QueryInventory({"jpcd_1000", "jpcd_5000", "discontinued"});
    Frames();
    ASSERT_EQ(events.inventory.purchases.size(), 1u) << "the paid purchase is offered again";
    EXPECT_EQ(events.inventory.purchases[0].orderId, orderId);
    EXPECT_EQ(events.inventory.products.size(), 2u) << "only the products the store sells";

    store->Purchase({"jpcd_1000", "p", "u"});
    Frames();
    EXPECT_EQ(events.failure, StoreResponse::ItemAlreadyOwned) << "an owned product is not sold twice";
    EXPECT_EQ(sheet.shown.size(), 1u);

    store->Consume("jpcd_1000");
    Frames();
    ASSERT_EQ(events.consumed.size(), 1u);
    EXPECT_EQ(events.consumed[0].orderId, orderId);
    EXPECT_TRUE(Open()->OwnedPurchases().empty());
}

TEST_F(SandboxBillingTest, EveryPurchaseGetsAFreshOrderIdAndToken) {
    auto store = Open();
    for (const char* product : {"jpcd_1000", "jpcd_5000", "pack_01"}) {
        store->Purchase({product, "p", "u"});
        Frames();
    }
    ASSERT_EQ(events.succeeded.size(), 3u);
    EXPECT_NE(events.succeeded[0].orderId, events.succeeded[1].orderId);
    EXPECT_NE(events.succeeded[1].orderId, events.succeeded[2].orderId);
    EXPECT_NE(events.succeeded[0].purchaseToken, events.succeeded[1].purchaseToken);
    EXPECT_EQ(store->OwnedPurchases().size(), 3u);
}

TEST_F(SandboxBillingTest, ASheetThatIsNotApprovedRecordsNothing) {
    struct Case {
        SandboxCheckout::Outcome outcome;
        StoreResponse expected;
    };
    for (const Case& c : {Case{SandboxCheckout::Outcome::Cancelled, StoreResponse::UserCanceled},
                          Case{SandboxCheckout::Outcome::Declined, StoreResponse::Error},
                          Case{SandboxCheckout::Outcome::Unavailable, StoreResponse::ServiceUnavailable}}) {
        auto store = Open();
        sheet.answer = c.outcome;
        events.failure = StoreResponse::Ok;
        store->Purchase({"jpcd_1000", "p", "u"});
        Frames();
        EXPECT_EQ(events.failure, c.expected) << static_cast<int>(c.outcome);
        EXPECT_TRUE(events.succeeded.empty());
        EXPECT_TRUE(store->OwnedPurchases().empty());
    }
}

TEST_F(SandboxBillingTest, RefusesWhatARealStoreRefuses) {
    auto store = Open();
    store->Purchase({"discontinued", "p", "u"});
    Frames();
    EXPECT_EQ(events.failure, StoreResponse::ItemUnavailable);
    EXPECT_TRUE(sheet.shown.empty());

    sheet.answer = SandboxCheckout::Outcome::Approved;
    store->Purchase({"jpcd_1000", "p", "u"});
    store->Purchase({"jpcd_5000", "p", "u"});  // while the first sheet is still up
    Frames();
    EXPECT_EQ(events.failure, StoreResponse::DeveloperError);
    EXPECT_EQ(events.succeeded.size(), 1u);
}

TEST_F(SandboxBillingTest, WithoutAKeyBillingIsNotSupported) {
    auto store = Open("");
    store->Init("key");
    store->QueryInventory({"jpcd_1000"});
    store->Purchase({"jpcd_1000", "p", "u"});
    Frames();
    EXPECT_EQ(events.events,
              (std::vector<std::string>{"not supported", "inventory failed", "purchase failed"}));
    EXPECT_EQ(events.failure, StoreResponse::BillingUnavailable);
    EXPECT_TRUE(sheet.shown.empty());
}

TEST_F(SandboxBillingTest, ADamagedFileIsKeptAsideAndReadAsEmpty) {
    std::filesystem::create_directories(folder + "/store");
    std::ofstream(File()) << "{\"version\": 1, \"purchases\": [{\"orderId\": 5}]}";
    const int errors = engine::Log::errorCount();
    auto store = Open();
    store->Init("key");
    store->QueryInventory({"jpcd_1000"});
    Frames();
    EXPECT_TRUE(events.inventory.purchases.empty());
    EXPECT_GT(engine::Log::errorCount(), errors);
    EXPECT_TRUE(std::filesystem::exists(File() + ".unreadable")) << "kept for support";
    store->Purchase({"jpcd_1000", "p", "u"});
    Frames();
    EXPECT_EQ(store->OwnedPurchases().size(), 1u) << "the store goes on working";
}

TEST_F(SandboxBillingTest, EventsOfADestroyedStoreAreDropped) {
    auto store = Open();
    store->Purchase({"jpcd_1000", "p", "u"});
    store.reset();
    Frames();
    EXPECT_TRUE(events.events.empty());
}

}  // namespace
