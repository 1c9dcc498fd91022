// fuzz_server_request: the server's side of the envelope and every command behind it. The first byte
// picks how the rest is read:
//   0  a raw form body ("data=..."), read by FormBody as the HTTP layer does;
//   1  raw bytes sent as Base64 (ciphertexts under no key or a wrong one);
//   2  an arbitrary plaintext, correctly encrypted (JSON that is not flat, not strings, not JSON);
//   3, 5+ a request object of a known command built from the input: fields from a pool with
//      fuzzed, separator-laden or huge values, the session pair right, wrong or missing, and the
//      envelope intact, truncated, bit-flipped or under another key;
//   4  a store purchase ("buymoneyitem") signed by the sandbox store, or altered after signing,
//      signed over other text, cancelled, of an unknown product or a wrong shop row; an order id
//      is never credited twice.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/Aes256Cbc.h"
#include "engine/net/Base64.h"
#include "engine/store/SandboxStore.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/ServerFuzzWorld.h"
#include "server/api/Envelope.h"
#include "server/http/FormBody.h"

using fuzz::FuzzInput;
using fuzz::ServerFuzzWorld;

namespace {

enum Mode : uint8_t { kRawForm, kRawBase64, kEncryptedText, kStructured, kPurchase };

const std::vector<std::string> kCommands = {"login",
                                            "saveuserdata",
                                            "getmaillist",
                                            "reporthack",
                                            "getmailboxreward",
                                            "buymoneyitem",
                                            "infinitydungeonranking",
                                            "infinitydungeonranking_yesterday",
                                            "endinfinitydungeon",
                                            "infinitydungeon2ranking",
                                            "infinitydungeon2ranking_yesterday",
                                            "endinfinitydungeon2",
                                            "recomfriend",
                                            "changenickname",
                                            "sendmessage",
                                            "",
                                            "LOGIN",
                                            "error"};

const std::vector<std::string> kKeys = {
    "GoogleID", "GoogleUserNickName", "UserNickName",  "UserID",    "HackKind",     "MailUniqueIndexArray",
    "orderId",  "productId",          "purchaseToken", "signature", "originalJson", "purchaseTime",
    "SHTIndex", "ClearTime",          "Point",         "RecomCode", "NickName",     "Message",
    "select",   "UserIDLoginKey",     "LoginKey"};

const std::vector<std::pair<std::string, std::string>> kSampleProfile = {
    {"MyCharInfoState",
     "1500,300,12,9000,0,1,-1,2,3,4,1,7,1,42,1700000000,25,11,2,3,1700000123.5,4,1700000100.25,2,1,0,1"},
    {"PetCurRankState", "1,2,0,0,5"},
    {"PetCurPetCardCntState", "10,0,3,0,1"},
    {"InvenItemCntState", "4,1,0,0,2,0,0,1"},
    {"WeaponDeckState", "1,2,0,0,0,3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"},
    {"WeaponInvenState", "1,0,120,0|2,3,0,1|3,1,55,2"},
    {"QuestValue", "3,0,1"},
    {"QuestGetValue", "1,0,0"}};

// Requests that carry the world's own session come from the game's address; the rest from another,
// so that their failed key checks (rate limited per user id and address) never pause the game's.
constexpr const char* kGameAddress = "fuzz-game";
constexpr const char* kOtherAddress = "fuzz-other";

WireResponse send(ServerFuzzWorld& world, const std::string& data) {
    auto decoded = Envelope::decodeRequest(data, ServerFuzzWorld::kKey);
    std::string select = decoded ? std::string(decoded->command()) : std::string();
    const bool honest = decoded && decoded->get("UserID") == world.userId() &&
                        decoded->get("UserIDLoginKey") == world.userId() &&
                        decoded->get("LoginKey") == world.loginKey();
    const char* address = honest ? kGameAddress : kOtherAddress;
    WireResponse response = world.handler().handle(data, address);
    world.checkAnswer(response, select, decoded.ok());
    // An input that logged the world's own account in again has replaced its login key.
    if (decoded && select == "login" && decoded->get("GoogleID") == ServerFuzzWorld::kIdentity) world.logIn();
    return response;
}

// A value for one member: fuzzed text, one of the world's own values, a sample with a separator
// inserted, or a long repetition.
std::string value(FuzzInput& in, ServerFuzzWorld& world, const std::string& sample) {
    switch (in.choose(6)) {
        case 0:
            return in.text();
        case 1:
            return world.userId();
        case 2:
            return world.loginKey();
        case 3: {
            std::string text = sample;
            size_t at = in.choose(text.size() + 1);
            text.insert(at, in.choose(2) ? "&" : "`");
            return text;
        }
        case 4: {
            std::string unit = in.text();
            if (unit.empty()) unit = "9";
            size_t high = in.byte();
            size_t copies = (high << 8 | in.byte()) % (size_t{1} << 12) + 1;
            std::string text;
            for (size_t i = 0; i < copies && text.size() < (size_t{1} << 20); ++i) text += unit;
            return text;
        }
        default:
            return sample;
    }
}

// The members of a request; *pristine tells whether they are a sample left as it was.
Request::Members structuredMembers(FuzzInput& in, ServerFuzzWorld& world, bool* pristine) {
    size_t changes = 0;
    Request::Members members = {{"select", kCommands[in.choose(kCommands.size())]}};
    bool ownId = in.choose(4) != 3;
    members.emplace_back("UserID", ownId ? world.userId() : in.text());
    bool withProfile = in.choose(2) == 0;
    if (withProfile) {
        for (const auto& [key, sample] : kSampleProfile) members.emplace_back(key, sample);
    }
    for (size_t count = in.choose(8); count > 0; --count, ++changes) {
        std::string key = in.choose(4) ? kKeys[in.choose(kKeys.size())] : in.text();
        members.emplace_back(key, value(in, world, kSampleProfile[in.choose(kSampleProfile.size())].second));
    }
    // Replacing a member keeps its place; the profile's values are targets too.
    for (size_t count = in.choose(3); count > 0; --count, ++changes) {
        auto& member = members[in.choose(members.size())];
        member.second = value(in, world, member.second);
    }
    size_t session = in.choose(5);
    *pristine = ownId && (session == 0 || session == 4) && withProfile && changes == 0;
    switch (session) {
        case 1:
            break;  // no session pair
        case 2:
            members.emplace_back("UserIDLoginKey", world.userId());
            members.emplace_back("LoginKey", in.text());
            break;
        case 3:
            members.emplace_back("UserIDLoginKey", in.text());
            members.emplace_back("LoginKey", world.loginKey());
            break;
        default:
            members.emplace_back("UserIDLoginKey", world.userId());
            members.emplace_back("LoginKey", world.loginKey());
    }
    return members;
}

// The encoded request, possibly damaged on the way (*intact tells).
std::string envelope(FuzzInput& in, const Request::Members& members, bool* intact) {
    auto data = Envelope::encodeRequest(members, ServerFuzzWorld::kKey);
    fuzz::Check(data.ok(), "a request cannot be encoded");
    std::string text = *data;
    size_t damage = in.choose(8);
    *intact = damage < 4;
    switch (damage) {
        case 4:
            text.resize(in.choose(256) * text.size() / 256);
            break;
        case 5: {
            size_t at = in.choose(text.size());
            text[at] ^= static_cast<char>(1 + in.choose(127));
            break;
        }
        case 6:
            text += in.text();
            break;
        case 7: {
            auto other = Envelope::encodeRequest(members, "fuzz-key-0123456789abcdef-ABCDEG");
            text = other ? *other : text;
            break;
        }
        default:
            break;
    }
    return text;
}

// What the server answered, decrypted; "" when it refused the envelope.
std::string replyText(const WireResponse& response) {
    auto plain = Envelope::decodeReply(response.body, ServerFuzzWorld::kKey);
    return response.status == 200 && plain ? *plain : std::string();
}

// The text as printable ASCII: the sandbox store writes its JSON strictly, as a real store does.
std::string printable(std::string text) {
    for (char& c : text) c = static_cast<char>(' ' + static_cast<unsigned char>(c) % 95);
    return text;
}

void purchase(FuzzInput& in, ServerFuzzWorld& world) {
    // The rows sold through the store (lottery offers have no product id).
    std::vector<ShopRow> rows;
    for (const ShopRow& shopRow : world.shop().rows())
        if (!shopRow.productId.empty() && shopRow.category != 0) rows.push_back(shopRow);
    engine::SandboxPurchase p;
    const bool fuzzedOrderId = in.choose(4) == 3;
    p.orderId = fuzzedOrderId ? printable(in.text()) : "order-" + std::to_string(in.choose(16));
    const size_t row = in.choose(rows.size() + 1);
    p.productId = row < rows.size() ? rows[row].productId : printable(in.text());
    p.packageName = "com.example.pocketblade";
    p.purchaseTime = 1700000000000 + in.byte();
    p.purchaseState = in.choose(8) == 7 ? static_cast<int>(in.choose(3)) : 0;
    p.developerPayload = printable(in.text());
    p.purchaseToken = "token-" + p.orderId;
    std::string json = engine::SandboxStoreSigner::originalJson(p);
    std::string signature = world.sign(json);
    const size_t forgery = in.choose(8);
    if (forgery == 5) json.insert(in.choose(json.size() + 1), in.text());  // altered after signing
    if (forgery == 6) signature = world.sign(in.text());                   // signed other text
    if (forgery == 7) signature = in.text();
    Request::Members members = {{"select", "buymoneyitem"},
                                {"UserID", world.userId()},
                                {"orderId", p.orderId},
                                {"productId", p.productId},
                                {"purchaseToken", p.purchaseToken},
                                {"signature", signature},
                                {"originalJson", json},
                                {"purchaseTime", std::to_string(p.purchaseTime)}};
    const size_t shopIndex = in.choose(4);
    if (shopIndex == 0 && row < rows.size())
        members.emplace_back("SHTIndex", std::to_string(rows[row].index));
    if (shopIndex == 2) members.emplace_back("SHTIndex", in.text());
    const bool altered = in.choose(4) == 3;
    if (altered) {
        auto& member = members[1 + in.choose(members.size() - 1)];
        member.second = value(in, world, member.second);
    }
    const bool live = world.sessionLive();  // a reported cheat keeps the world out for good
    members.emplace_back("UserIDLoginKey", world.userId());
    members.emplace_back("LoginKey", world.loginKey());

    auto data = Envelope::encodeRequest(members, ServerFuzzWorld::kKey);
    fuzz::Check(data.ok(), "a purchase cannot be encoded");
    const bool creditedBefore = world.creditedOrders().count(p.orderId) != 0;
    const std::string text = replyText(send(world, *data));
    const std::string result = text.substr(0, text.find('&'));
    if (result == "buymoneyitem?1") {
        fuzz::Check(!creditedBefore, "order \"" + p.orderId + "\" was credited twice");
        world.creditedOrders().insert(p.orderId);
    }
    const bool genuine = !fuzzedOrderId && forgery < 5 && p.purchaseState == 0 && row < rows.size() &&
                         shopIndex != 2 && !altered && live;
    if (genuine)
        fuzz::Check(result == "buymoneyitem?1" || result == "buymoneyitem?3",
                    "a genuine purchase was refused: " + text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    FuzzInput in(bytes, size);
    ServerFuzzWorld& world = ServerFuzzWorld::next();
    uint8_t mode = in.byte();
    // An earlier input may have ended the session (a cheat report, wrong keys): a game would log in
    // again, and so does the world, as far as the server lets it.
    if (!world.sessionLive()) world.logIn();
    if (mode == kPurchase) {
        purchase(in, world);
        return 0;
    }
    switch (std::min<uint8_t>(mode, kStructured)) {
        case kRawForm: {
            std::optional<std::string> data = FormBody::field(in.rest(), "data");
            if (data) send(world, *data);
            break;
        }
        case kRawBase64:
            send(world, engine::Base64::encode(in.rest()));
            break;
        case kEncryptedText: {
            auto cipher =
                engine::Aes256Cbc::encrypt(in.rest(), ServerFuzzWorld::kKey, engine::Aes256Cbc::zeroIv());
            send(world, engine::Base64::encode(*cipher));
            break;
        }
        default: {
            const bool live = world.sessionLive();
            bool pristine = false, intact = false;
            Request::Members members = structuredMembers(in, world, &pristine);
            std::string data = envelope(in, members, &intact);
            WireResponse response = send(world, data);
            // The sample save, untouched, is what a game sends: in a live session it must be stored.
            if (live && pristine && intact && members[0].second == "saveuserdata") {
                auto plain = Envelope::decodeReply(response.body, ServerFuzzWorld::kKey);
                fuzz::Check(plain.ok() && *plain == "saveuserdata?1&",
                            "the sample save was refused: " + (plain ? *plain : response.body));
            }
        }
    }
    return 0;
}

std::vector<std::string> fuzz::BuiltInSeeds() {
    std::vector<std::string> seeds = {
        std::string("\0data=abc%3D%3D&x=1", 19),
        std::string("\1\x10\x20\x30", 4),
        std::string("\2{\"select\":\"login\",\"GoogleID\":\"a\",\"UserNickName\":\"b\"}"),
        std::string("\2{\"select\":\"saveuserdata\",\"UserID\":1}"),
        std::string("\2[\"select\"]"),
    };
    // Every command: with the sample profile, its own id and session and an intact envelope; with
    // an extra member whose value has a separator inserted and a fuzzed login key; with the
    // envelope cut in half.
    for (size_t command = 0; command < kCommands.size(); ++command) {
        const char c = static_cast<char>(command);
        seeds.push_back(std::string{'\3', c, '\0', '\0', '\0', '\0', '\0', '\0'});
        seeds.push_back(
            std::string{'\3', c, '\0', '\0', '\1', '\3', '\3', '\7', '\3', '\0', '\2', '\1', 'x', '\0'});
        seeds.push_back(std::string{'\3', c, '\0', '\1', '\0', '\0', '\0', '\4', '\x80'});
    }
    // A genuine purchase of each of the first shop rows, once with its shop row and once without, and
    // one altered after signing.
    for (char row = 0; row < 12; ++row) {
        seeds.push_back(std::string{'\4', '\0', row, '\0', '\0', '\0', '\0', '\0', '\0'});
        seeds.push_back(std::string{'\4', '\1', row, '\0', '\0', '\0', '\0', '\1', '\0'});
    }
    seeds.push_back(std::string{'\4', '\2', '\0', '\0', '\0', '\0', '\5', '\3', '\1', 'x', '\0', '\0'});
    return seeds;
}
