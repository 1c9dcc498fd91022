// "buymoneyitem": what a signed purchase credits, and that forged, altered or replayed ones credit
// nothing.
#include <gtest/gtest.h>

#include <functional>

#include "ShopFixture.h"

using namespace servertest;

namespace {

// One purchase count per shop row, in row order, as a new account has them.
const std::string kNoPurchases = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";

// Builds the expected counts with a single row changed: countsWith(1, 3) gives "0,3,0" and so on.
// The slot is not range checked, so it must lie within the entries of kNoPurchases.
std::string countsWith(size_t slot, int count) {
    std::vector<std::string> entries = splitAll(kNoPurchases, ',');
    entries[slot] = std::to_string(count);
    std::string text;
    for (size_t i = 0; i < entries.size(); ++i) text += (i ? "," : "") + entries[i];
    return text;
}

}  // namespace

class PurchaseCommand : public ShopFixture {};

// The first purchase gives base plus bonus, later ones base plus a tenth of the bonus. For
// jpcd_5000 the bonus is 750, so the first gives 5000 + 750 = 5750 and later ones 5000 + 75 =
// 5075.
TEST_F(PurchaseCommand, JewelPackGivesItsBaseAndBonusThenATenthOfTheBonus) {
    // The row serves twice: as the SHTIndex sent with the purchase and as the slot expected to
    // rise in the counts.
    struct Case {
        std::string product;
        size_t row;
        int first, later;
    };
    const Case cases[] = {
        {"jpcd_1000", 1, 1100, 1010}, {"jpcd_5000", 2, 5750, 5075}, {"jpcd_50000", 5, 65000, 51500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        // Each product gets its own account, so the expected counts have just one slot above zero.
        Session s = loginSession("buyer-" + c.product);
        ParsedReply first = buy(s, purchase("GPA.1-" + c.product, c.product), std::to_string(c.row));
        ASSERT_EQ(first.result, "1") << first.body;
        ASSERT_EQ(first.records.size(), 1u);
        const std::vector<std::string> expected = {c.product, std::to_string(c.first), c.product,
                                                   std::to_string(c.row)};
        EXPECT_EQ(first.records[0], expected);
        EXPECT_EQ(shopCounts(s.userId), countsWith(c.row, 1));

        ParsedReply second = buy(s, purchase("GPA.2-" + c.product, c.product));  // no SHTIndex: allowed
        ASSERT_EQ(second.result, "1") << second.body;
        EXPECT_EQ(second.records[0][1], std::to_string(c.later));
        // The third purchase gives the same as the second: the bonus drops once and does not
        // shrink further.
        ParsedReply third = buy(s, purchase("GPA.3-" + c.product, c.product));
        EXPECT_EQ(third.records[0][1], std::to_string(c.later));
        EXPECT_EQ(shopCounts(s.userId), countsWith(c.row, 3));
        // Logging in again under the same name reaches the same account, and field 8 of the login
        // reply must carry the same counts as the stored ones.
        EXPECT_EQ(loginSession("buyer-" + c.product).fields[8], countsWith(c.row, 3));
    }
}

// The second attempt uses a new order id, so its result "3" comes from the account already owning
// the package and not from a repeated order. The count in slot 6 stays 1.
TEST_F(PurchaseCommand, EventPackageIsCreditedOncePerAccount) {
    Session s = loginSession("package-buyer");
    ParsedReply first = buy(s, purchase("GPA.p1", "pack_01"), "6");
    ASSERT_EQ(first.result, "1") << first.body;
    EXPECT_EQ(first.records[0], (std::vector<std::string>{"pack_01", "300", "pack_01", "6"}));

    ParsedReply again = buy(s, purchase("GPA.p2", "pack_01"), "6");  // a new order for the same package
    EXPECT_EQ(again.result, "3");
    ASSERT_EQ(again.records.size(), 1u);
    EXPECT_EQ(again.records[0][0], "pack_01");
    EXPECT_EQ(shopCounts(s.userId), countsWith(6, 1));

    Session other = loginSession("package-buyer-2");
    EXPECT_EQ(buy(other, purchase("GPA.p3", "pack_01"), "6").result, "1");  // another account may buy it
}

// An order counts as used for all accounts: the friend, who never bought anything, also gets "3"
// for it. The purchase names no buyer, so the answer is not the "0" given for somebody else's
// purchase.
TEST_F(PurchaseCommand, ARepeatedOrderGetsThreeAndCreditsNothing) {
    Session s = loginSession("replayer");
    engine::SandboxPurchase p = purchase("GPA.r1", "jpcd_10000");
    ASSERT_EQ(buy(s, p, "3").result, "1");
    for (const Session& who : {s, loginSession("replayer-friend")}) {
        ParsedReply replay = buy(who, p, "3");
        EXPECT_EQ(replay.result, "3");
        ASSERT_EQ(replay.records.size(), 1u);
        EXPECT_EQ(replay.records[0][0], "jpcd_10000");
    }
    EXPECT_EQ(shopCounts(s.userId), countsWith(3, 1));
    EXPECT_EQ(shopCounts(loginSession("replayer-friend").userId), kNoPurchases);
}

// Each case breaks one thing and keeps the rest consistent, so that the refusal comes from the
// check it is meant for. All cases start from the same genuine purchase, which must still be
// creditable at the end.
TEST_F(PurchaseCommand, ForgedOrAlteredPurchasesCreditNothing) {
    using Keys = Request::Members;
    // Overwrites a key that is already there. A name not in the list changes nothing, so a
    // misspelled one would send the purchase unaltered.
    auto set = [](Keys& keys, const std::string& name, const std::string& value) {
        for (auto& [key, v] : keys)
            if (key == name) v = value;
    };
    auto signedBy = [](const engine::SandboxStoreKeys& keys, const engine::SandboxPurchase& p) {
        return engine::SandboxStoreSigner(keys.privatePem).sign(p);
    };
    // A second key pair whose signatures are well formed but do not match the public key of the
    // store used by the service.
    static const engine::SandboxStoreKeys otherStore = engine::SandboxStoreKeys::generate();
    struct Case {
        const char* what;
        std::function<Keys(const engine::SandboxPurchase&)> keys;
    };
    const engine::SandboxStoreKeys& store = storeKeys();
    const Case cases[] = {
        {"signed by another key", [&](auto& p) { return purchaseKeys(p, signedBy(otherStore, p), "2"); }},
        {"signed JSON altered",
         [&](auto& p) {
             // The signature stays that of the original text while the product inside becomes the
             // bigger pack. The plain keys and the row are changed to match, leaving the signature
             // as the only mismatch. The replacement relies on the genuine product being
             // jpcd_5000, because replace throws if find finds nothing.
             engine::SignedPurchase sp = signedBy(store, p);
             sp.originalJson.replace(sp.originalJson.find("jpcd_5000"), 9, "jpcd_50000");
             engine::SandboxPurchase bigger = p;
             bigger.productId = "jpcd_50000";
             return purchaseKeys(bigger, sp, "5");
         }},
        {"productId not the signed one",
         [&](auto& p) {
             // No row is given, so a row that does not fit the changed product cannot be the cause
             // of the refusal.
             Keys k = purchaseKeys(p, signedBy(store, p), "");
             set(k, "productId", "jpcd_50000");
             return k;
         }},
        {"orderId not the signed one",
         [&](auto& p) {
             Keys k = purchaseKeys(p, signedBy(store, p), "2");
             set(k, "orderId", "GPA.other");
             return k;
         }},
        {"token not the signed one",
         [&](auto& p) {
             Keys k = purchaseKeys(p, signedBy(store, p), "2");
             set(k, "purchaseToken", "token-forged");
             return k;
         }},
        {"time not the signed one",
         [&](auto& p) {
             Keys k = purchaseKeys(p, signedBy(store, p), "2");
             set(k, "purchaseTime", "1700000000124");
             return k;
         }},
        {"cancelled at the store",
         [&](auto& p) {
             // The state is changed before signing, so the signature is valid and only the state
             // speaks against the purchase.
             engine::SandboxPurchase cancelled = p;
             cancelled.purchaseState = 1;
             return purchaseKeys(cancelled, signedBy(store, cancelled), "2");
         }},
        {"SHTIndex of another row", [&](auto& p) { return purchaseKeys(p, signedBy(store, p), "3"); }},
        {"SHTIndex not a number", [&](auto& p) { return purchaseKeys(p, signedBy(store, p), "two"); }},
        {"signature not Base64",
         [&](auto& p) {
             Keys k = purchaseKeys(p, signedBy(store, p), "2");
             set(k, "signature", "not base64 at all!");
             return k;
         }},
        {"signed JSON not JSON",
         [&](auto& p) {
             // The signature is made over exactly this broken text, so it matches and the refusal
             // has to come from reading the JSON.
             engine::SignedPurchase sp{"{not json",
                                       engine::SandboxStoreSigner(store.privatePem).signText("{not json")};
             return purchaseKeys(p, sp, "2");
         }},
        {"unknown product",
         [&](auto& p) {
             // The store's own key signs the unknown product, so a valid signature alone must not
             // be enough for a credit.
             engine::SandboxPurchase unknown = p;
             unknown.productId = "jpcd_999999";
             return purchaseKeys(unknown, signedBy(store, unknown), "");
         }},
        {"no signature", [&](auto& p) {
             Keys k = purchaseKeys(p, signedBy(store, p), "2");
             set(k, "signature", "");
             return k;
         }}};
    Session s = loginSession("forger");
    const engine::SandboxPurchase genuine = purchase("GPA.f1", "jpcd_5000");
    for (const Case& c : cases) {
        ParsedReply reply = command(s, "buymoneyitem", c.keys(genuine));
        EXPECT_EQ(reply.command, "buymoneyitem") << c.what;
        EXPECT_EQ(reply.result, "0") << c.what;
        ASSERT_EQ(reply.records.size(), 1u) << c.what;
        EXPECT_FALSE(reply.records[0][0].empty()) << c.what;  // the reason
        // Checked after every case, so a wrong credit is reported with the case that caused it.
        EXPECT_EQ(shopCounts(s.userId), kNoPurchases) << c.what;
    }
    // None of them used up the order: the genuine purchase still credits the first-purchase amount.
    ParsedReply real = buy(s, genuine, "2");
    ASSERT_EQ(real.result, "1") << real.body;
    // 5750 is the first-purchase amount. Had any refused case been counted as a purchase, this
    // would be 5075.
    EXPECT_EQ(real.records[0][1], "5750");
}

// With no key to check signatures against, the service must refuse even a correctly signed
// purchase instead of accepting it unchecked.
TEST_F(PurchaseCommand, WithoutAStoreKeyEveryPurchaseIsRefused) {
    service->context().settings.storePublicKeyPem.clear();
    Session s = loginSession("keyless");
    ParsedReply reply = buy(s, purchase("GPA.k1", "jpcd_1000"), "1");
    EXPECT_EQ(reply.result, "0");
    EXPECT_EQ(shopCounts(s.userId), kNoPurchases);
}

TEST_F(PurchaseCommand, APurchaseThatNamesItsBuyerIsCreditedToThatAccountOnly) {
    Session buyer = loginSession("bound-buyer");
    Session thief = loginSession("bound-thief");
    // Takes the purchase by value and returns a changed copy. An empty payload keeps the one that
    // purchase() has set, while the account id is always overwritten.
    auto namedBy = [](engine::SandboxPurchase p, std::string account, std::string payload) {
        p.obfuscatedAccountId = std::move(account);
        if (!payload.empty()) p.developerPayload = std::move(payload);
        return p;
    };
    struct Case {
        const char* what;
        engine::SandboxPurchase purchase;
        const char* thiefGets;  // the result for another account that sends it
    } cases[] = {
        {"named by the store's account id", namedBy(purchase("GPA.b1", "jpcd_1000"), buyer.userId, ""), "0"},
        {"named by the developer payload", namedBy(purchase("GPA.b2", "jpcd_1000"), "", buyer.userId), "0"},
        {"named by both", namedBy(purchase("GPA.b3", "jpcd_1000"), buyer.userId, buyer.userId), "0"},
        {"naming no one (the game's fixed payload)", purchase("GPA.b4", "jpcd_1000"), "1"},
    };
    // The other account tries first, so the buyer's later success shows that the refusal left the
    // order unused. In the last case the first sender is credited, which uses up the order, so the
    // buyer is not tried.
    for (Case& c : cases) {
        ParsedReply stolen = buy(thief, c.purchase, "1");
        EXPECT_EQ(stolen.result, c.thiefGets) << c.what;
        if (std::string(c.thiefGets) == "0") {
            // The refusal used up nothing: the named buyer's own delivery is credited.
            EXPECT_EQ(buy(buyer, c.purchase, "1").result, "1") << c.what;
        }
    }
}
