/*
 * Checks a purchase claim inside one storage transaction: the session first, then the signed
 * record, the buyer it names and the shop row, with a CommandError at the first mismatch.
 * Recording the order comes after all checks, and its result decides whether the row's buy count
 * is raised and jewels are reported. The result starts as already credited and changes only on the
 * last path. A warning about a package bought twice is logged once the transaction has returned.
 */
#include "server/core/BuyMoneyItemCommand.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "server/core/CommandError.h"
#include "server/core/ServerLog.h"
#include "server/core/SessionCheck.h"
#include "server/core/ShopBuyCounts.h"
#include "server/core/StoreSignature.h"

namespace {

// Byte limits on the request's fields, tested before a value is copied or parsed; a value of
// exactly the limit still passes.
constexpr size_t kMaxIdBytes = 256;
constexpr size_t kMaxTokenBytes = 2048;
constexpr size_t kMaxJsonBytes = 8192;

struct PurchaseClaim {
    std::string orderId, productId, token, signature, originalJson;
    int64_t purchaseTime = 0;
};

// Callers rely on this never returning: they dereference the optional or pointer they have just
// tested without an else branch.
[[noreturn]] void refuse(const std::string& why) {
    throw CommandError(CommandFailure::Refused, why);
}

std::string requireKey(const Request& request, const char* key, size_t maxBytes) {
    std::optional<std::string_view> value = request.get(key);
    if (!value || value->empty()) refuse(std::string("no ") + key);
    if (value->size() > maxBytes) refuse(std::string(key) + " is too long");
    return std::string(*value);
}

// The whole text must be the number: "12" gives 12, while "", "+12", " 12", "12a" and a value too
// large for Number give nullopt.
template <typename Number>
std::optional<Number> parseNumber(std::string_view text) {
    Number value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

PurchaseClaim readClaim(const Request& request) {
    PurchaseClaim claim;
    claim.orderId = requireKey(request, "orderId", kMaxIdBytes);
    claim.productId = requireKey(request, "productId", kMaxIdBytes);
    claim.token = requireKey(request, "purchaseToken", kMaxTokenBytes);
    claim.signature = requireKey(request, "signature", kMaxTokenBytes);
    claim.originalJson = requireKey(request, "originalJson", kMaxJsonBytes);
    std::optional<int64_t> time = parseNumber<int64_t>(requireKey(request, "purchaseTime", 32));
    if (!time) refuse("purchaseTime is not a decimal number");
    claim.purchaseTime = *time;
    return claim;
}

// Gives false, not an exception, for a missing member or one of another type, since is_string() is
// tested before get().
bool textMember(const nlohmann::json& json, const char* name, const std::string& expected) {
    auto member = json.find(name);
    return member != json.end() && member->is_string() && member->get<std::string>() == expected;
}

// The signed JSON must be the store's record of exactly this purchase, still in the purchased state.
void checkSignedRecord(const ServiceContext& context, const PurchaseClaim& claim) {
    const std::string& key = context.settings.storePublicKeyPem;
    if (key.empty()) refuse("purchases are not accepted: the server has no store key");
    // The signature is checked over the raw text, before parsing, so the members compared below
    // come from exactly the bytes that were signed.
    if (!StoreSignature::verify(key, claim.originalJson, claim.signature))
        refuse("the purchase's signature does not verify");
    // The false argument turns parse exceptions off; broken text becomes a discarded value, which
    // is_object() refuses along with arrays and plain values.
    nlohmann::json json = nlohmann::json::parse(claim.originalJson, nullptr, false);
    if (!json.is_object()) refuse("the signed purchase record is not a JSON object");
    auto time = json.find("purchaseTime");
    auto state = json.find("purchaseState");
    // The order of the tests matters: time is dereferenced only after the comparison with end()
    // and the integer test.
    bool same = textMember(json, "orderId", claim.orderId) &&
                textMember(json, "productId", claim.productId) &&
                textMember(json, "purchaseToken", claim.token) && time != json.end() &&
                time->is_number_integer() && time->get<int64_t>() == claim.purchaseTime;
    if (!same) refuse("the purchase does not match its signed record");
    // A missing state is refused like a wrong one; only the integer 0 passes.
    if (state == json.end() || !state->is_number_integer() || state->get<int64_t>() != 0)
        refuse("the signed purchase is not in the purchased state");
}

// The account a signed record names as its buyer, if it names one: its "obfuscatedAccountId", or
// else a developer payload that is a user id (ten digits, as this server makes them). The game's
// own fixed payload names no one.
std::optional<std::string> namedBuyer(const std::string& originalJson) {
    nlohmann::json json = nlohmann::json::parse(originalJson, nullptr, false);
    auto account = json.find("obfuscatedAccountId");
    // An empty account id counts as absent, so the developer payload is looked at next.
    if (account != json.end() && account->is_string() && !account->get<std::string>().empty())
        return account->get<std::string>();
    auto payload = json.find("developerPayload");
    if (payload == json.end() || !payload->is_string()) return std::nullopt;
    const std::string text = payload->get<std::string>();
    const bool isUserId = text.size() == 10 &&
                          std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    return isUserId ? std::optional<std::string>(text) : std::nullopt;
}

const ShopRow& findRow(const ServiceContext& context, const Request& request, const std::string& productId) {
    const ShopRow* row = context.shop.findProduct(productId);
    if (!row) refuse("unknown product");
    // The index is optional: without it the product id alone picks the row, but one that is sent
    // must parse and match.
    if (std::optional<std::string_view> sent = request.get("SHTIndex")) {
        std::optional<int32_t> index = parseNumber<int32_t>(*sent);
        if (!index || *index != row->index) refuse("SHTIndex is not the product's shop row");
    }
    return *row;
}

// A jewel pack gives its base amount plus the bonus: the whole bonus before the row's first purchase,
// a tenth of it afterwards. An event package's amount is its jewels (the game adds the rest itself).
int32_t creditedJewels(const ShopRow& row, int32_t boughtBefore) {
    if (row.category != ShopCatalog::kJewelPack) return row.getValue;
    std::optional<int32_t> base = ShopCatalog::jewelPackBase(row);
    if (!base) refuse("the jewel pack's product id names no amount");
    // With a base of 100 and a getValue of 25, the first purchase gives 125 and later ones 102, as
    // the integer division drops the remainder.
    return *base + (boughtBefore == 0 ? row.getValue : row.getValue / 10);
}

// What the transaction did: the result, and whether an owned event package was bought again.
struct PurchaseDone {
    PurchaseResult result;
    // Set only when this call recorded a new order, so a repeat of the same order does not log the
    // warning again.
    bool packageOwned = false;
    std::string userId;
};

PurchaseDone recordPurchase(StorageTransaction& tx, const ServiceContext& context, const Request& request,
                            double now) {
    Account account = SessionCheck::require(tx, request);
    PurchaseClaim claim = readClaim(request);
    checkSignedRecord(context, claim);
    if (std::optional<std::string> buyer = namedBuyer(claim.originalJson); buyer && *buyer != account.userId)
        refuse("the purchase belongs to another account");
    const ShopRow& row = findRow(context, request, claim.productId);
    // The larger of the two sizes is used, so the counts have at least as many slots as the shop
    // has rows.
    const size_t slots = std::max(context.tables.shopSlots, context.shop.rows().size());
    ShopBuyCounts counts = ShopBuyCounts::parse(account.shopBuyState, slots);
    const bool packageOwned = row.category == ShopCatalog::kEventPackage && counts.at(row.slot) > 0;
    // Computed before the count is raised below; otherwise a first purchase would be taken for a
    // later one and lose most of its bonus.
    const int32_t jewels = packageOwned ? 0 : creditedJewels(row, counts.at(row.slot));
    PurchaseDone done{
        {PurchaseResult::Outcome::AlreadyCredited, claim.productId, 0, row.index}, false, account.userId};
    Purchase purchase{claim.orderId, claim.productId, row.index, jewels, claim.purchaseTime, now};
    // False means the order was credited before. Returning here, ahead of raise(), keeps a
    // repeated order from counting as another purchase.
    if (!tx.recordPurchase(account.rowId, purchase)) return done;
    done.packageOwned = packageOwned;
    if (packageOwned) return done;
    counts.raise(row.slot);
    tx.setShopBuyState(account.rowId, counts.text());
    done.result.outcome = PurchaseResult::Outcome::Credited;
    done.result.jewels = jewels;
    return done;
}

}  // namespace

PurchaseResult BuyMoneyItemCommand::run(ServiceContext& context, const Request& request) {
    const double now = context.now();
    PurchaseDone done = context.storage.transact(
        [&](StorageTransaction& tx) { return recordPurchase(tx, context, request, now); });
    if (done.packageOwned) {
        // Kept with no jewels so operators can refund it; the game consumes it on "3".
        ServerLog::warning("account " + done.userId + " bought event package " + done.result.productId +
                           " again; the order is recorded and not credited");
    }
    return done.result;
}
