// The game's server link against the real server for the rewards that must never be paid twice:
// mail claims racing each other, and store purchases that are forged or sent again.
#include <httplib.h>

#include <atomic>
#include <map>
#include <mutex>
#include <thread>

#include "engine/store/SandboxStore.h"
#include "game/profile/PurchaseStructure.h"
#include "server/core/BadWordList.h"
#include "server/core/ShopCatalog.h"
#include "tests/e2e/E2eFixture.h"
#include "tests/support/SplitText.h"

namespace {

using e2e::Game;

// Runs a game client against a live server and checks that rewards are granted once. The fixture
// puts the test shop catalog and a generated public key into the server's context, so purchases
// signed with the matching private key can be verified there. Each test logs a game in with a
// handler that collects the replies, sends its exchanges one after another through the game's
// layer, and then compares the replies in order. The mail test adds seven threads that post the
// same claim over HTTP. The purchase test sends an altered purchase, a genuine one, and the
// genuine one a second time.
constexpr const char* kDevice = "device-e2e-shop";

class ShopAndMailTest : public e2e::ServerLinkTest {
  protected:
    ShopAndMailTest() {
        std::string error;
        std::optional<ShopCatalog> shop = ShopCatalog::load(PB_TEST_DATA_DIR, error);
        // A constructor cannot use the ASSERT macros, which return from a void function, so a
        // failed load throws instead.
        if (!shop) throw std::runtime_error(error);
        service->context().shop = *shop;
        service->context().settings.storePublicKeyPem = storeKeys().publicPem;
    }

    // One key pair serves the whole process. The constructor hands its public half to the server
    // and StorePurchase signs with the private half, so both must come from the same call to
    // generate.
    static const engine::SandboxStoreKeys& storeKeys() {
        static const engine::SandboxStoreKeys keys = engine::SandboxStoreKeys::generate();
        return keys;
    }

    // A logged-in game that keeps every reply of `command` it is handed.
    Game& LoggedInGame(const std::string& command) {
        Game& game = StartGame(kDevice);
        // EXPECT and not ASSERT, because this function returns a reference and a fatal assertion
        // needs a void function.
        EXPECT_TRUE(game.ReachTitle());
        game.layer->SetReplyHandler(command, [this](const std::string& result, const std::string& body) {
            replies.emplace_back(result, body);
            return result;
        });
        return game;
    }

    // Sends one exchange through the game's layer and runs the game until it is over.
    void Exchange(Game& game, const std::string& command, RequestFields fields) {
        // The lambda holds its own copy of the fields, so the routine does not depend on this
        // call's parameter.
        game.eng.routines().start(game.layer->SendRequest(command, [fields] { return fields; }), game.layer);
        // Waits for the request to be under way first; otherwise the idle wait below could end
        // before anything was sent. A failed ASSERT here leaves Exchange only, and the calling
        // test goes on.
        ASSERT_TRUE(game.RunUntil([&] { return game.layer->isSending(); }));
        ASSERT_TRUE(game.RunUntilIdle());
    }

    // The purchase keys in the order the shop sends them, from the store's purchase record.
    static RequestFields PurchaseFields(const Game& game, const PurchaseStructure& p, int shopIndex) {
        return {{"UserID", game.user->m_ID},
                {"orderId", p.orderId},
                {"productId", p.productId},
                {"purchaseToken", p.purchaseToken},
                {"signature", p.signature},
                {"originalJson", p.originalJson},
                {"purchaseTime", std::to_string(p.purchaseTime)},
                {"SHTIndex", std::to_string(shopIndex)}};
    }

    // A purchase as the sandbox store issues it to the game's account `buyer` (the store names it).
    static PurchaseStructure StorePurchase(const std::string& orderId, const std::string& productId,
                                           const std::string& buyer) {
        // The token is built from the order id, so "GPA.e2e-1" gets "token-GPA.e2e-1" and two
        // orders never share one.
        engine::SandboxPurchase bought{orderId,
                                       "com.example.pocketblade",
                                       productId,
                                       1766443552250,
                                       0,
                                       "payload that gets stored and returned",
                                       "token-" + orderId,
                                       buyer};
        engine::SignedPurchase signedPurchase =
            engine::SandboxStoreSigner(storeKeys().privatePem).sign(bought);
        PurchaseStructure p;
        p.packageName = bought.packageName;
        p.orderId = bought.orderId;
        p.productId = bought.productId;
        p.developerPayload = bought.developerPayload;
        p.purchaseToken = bought.purchaseToken;
        p.purchaseTime = bought.purchaseTime;
        // The signature and the JSON come from the same sign call and belong together until a test
        // edits one of them.
        p.signature = signedPurchase.signature;
        p.originalJson = signedPurchase.originalJson;
        return p;
    }

    // Result code and body of each reply, in order of arrival.
    std::vector<std::pair<std::string, std::string>> replies;
};

// The granted indexes of one "getmailboxreward" record (field 1); none when the record is short.
std::vector<std::string> Granted(const std::string& record) {
    // Backticks part the fields and commas part the indexes, so "x`3,4`y" gives 3 and 4.
    std::vector<std::string> fields = testsupport::splitAll(record, '`');
    return fields.size() > 1 ? testsupport::splitAll(fields[1], ',') : std::vector<std::string>{};
}

TEST_F(ShopAndMailTest, MailsAreClaimedOnceUnderConcurrentClaims) {
    Game& game = LoggedInGame("getmailboxreward");
    std::optional<Account> account = AccountOf(kDevice);
    ASSERT_TRUE(account.has_value());
    std::string list;
    storage->transact([&](StorageTransaction& tx) {
        for (int i = 0; i < 12; ++i) {
            Mail mail{0, "GM", game.user->m_NickName, "2026-12-22 10:00", "EventReward", 0, 100 + i, "gift"};
            // The comma goes in front of each id but the first, giving "1,2,3" for ids 1 to 3.
            list += (list.empty() ? "" : ",") + std::to_string(tx.addMail(account->rowId, mail));
        }
    });

    // Seven other clients send the same claim with the game's session over HTTP while the game does.
    const Request::Members claim = {{"select", "getmailboxreward"},
                                    {"UserID", game.user->m_ID},
                                    {"MailUniqueIndexArray", list},
                                    {"UserIDLoginKey", game.user->m_ID},
                                    {"LoginKey", std::to_string(game.user->iLoginKey)}};
    // The port is the number after the last colon of the server's url.
    const int port = std::stoi(url.substr(url.rfind(':') + 1));
    // Start gate: the threads spin on it so that their posts go out close together and overlap the
    // game's own claim.
    std::atomic<bool> go{false};
    std::mutex lock;
    std::map<std::string, int> grants;
    std::vector<std::thread> others;
    for (int t = 0; t < 7; ++t) {
        others.emplace_back([&] {
            // Encoded before the gate, which leaves just the connection and the post to do once it
            // opens.
            auto data = Envelope::encodeRequest(claim, key);
            while (!go) std::this_thread::yield();
            httplib::Client client("127.0.0.1", port);
            auto response = client.Post("/game", httplib::Params{{"data", *data}});
            // Stays empty when the post fails or the reply does not decode; such a thread then
            // adds no grants.
            std::string plain;
            if (response) {
                auto decoded = Envelope::decodeReply(response->body, key);
                if (decoded.ok()) plain = *decoded;
            }
            std::vector<std::string> records = testsupport::splitAll(plain, '&');
            std::lock_guard<std::mutex> hold(lock);
            // Leaves out the first and the last piece: of four pieces, 1 and 2 are counted.
            // Writing r + 1 on the left avoids size() - 1, which would wrap round for an empty
            // list.
            for (size_t r = 1; r + 1 < records.size(); ++r)
                for (const std::string& index : Granted(records[r])) ++grants[index];
        });
    }
    go = true;
    Exchange(game, "getmailboxreward", {{"UserID", game.user->m_ID}, {"MailUniqueIndexArray", list}});
    // Joined before the first assertion, since leaving the test with a joinable thread would end
    // the process. After this the map can be read without the lock.
    for (std::thread& thread : others) thread.join();

    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].first, "1");
    for (const std::string& record : testsupport::splitAll(replies[0].second, '&'))
        if (!record.empty())
            for (const std::string& index : Granted(record)) ++grants[index];
    // Twelve keys mean that each mail was granted to someone; the counts of 1 below mean that none
    // was granted twice, whichever client won it.
    EXPECT_EQ(grants.size(), 12u);
    for (const auto& [index, count] : grants) EXPECT_EQ(count, 1) << "mail " << index;
    // Fetches the list anew, so the empty mailbox reflects the server's state after the race.
    game.eng.routines().start(game.layer->REQ_GetMailList(), game.layer);
    ASSERT_TRUE(game.RunUntil([&] { return game.layer->isSending(); }));
    ASSERT_TRUE(game.RunUntilIdle());
    EXPECT_TRUE(game.mailBox->m_MailList.empty());
}

TEST_F(ShopAndMailTest, AForgedOrReplayedPurchaseCreditsNothing) {
    Game& game = LoggedInGame("buymoneyitem");
    const PurchaseStructure genuine = StorePurchase("GPA.e2e-1", "jpcd_5000", game.user->m_ID);
    PurchaseStructure forged = StorePurchase("GPA.e2e-2", "jpcd_1000", game.user->m_ID);
    // The 9 is the length of "jpcd_1000". The JSON now names the dearer product while the
    // signature is still the one made for the original text.
    forged.originalJson.replace(forged.originalJson.find("jpcd_1000"), 9, "jpcd_50000");
    // Changed as well so that the request agrees with its own JSON and the signature is what gives
    // it away.
    forged.productId = "jpcd_50000";

    Exchange(game, "buymoneyitem", PurchaseFields(game, forged, 5));
    Exchange(game, "buymoneyitem", PurchaseFields(game, genuine, 2));
    Exchange(game, "buymoneyitem", PurchaseFields(game, genuine, 2));  // the store delivers it again

    ASSERT_EQ(replies.size(), 3u);
    EXPECT_EQ(replies[0].first, "0");
    EXPECT_EQ(replies[1].first, "1");
    EXPECT_EQ(replies[1].second, "jpcd_5000`5750`jpcd_5000`2&");
    // The repeat gets its own code and a body with the product id alone, without the amounts of
    // the first reply.
    EXPECT_EQ(replies[2].first, "3");
    EXPECT_EQ(replies[2].second, "jpcd_5000&");

    // The next login hands the game one purchase of row 2 and nothing else.
    Game& again = StartGame(kDevice);
    ASSERT_TRUE(again.ReachTitle());
    std::optional<Account> account = AccountOf(kDevice);
    ASSERT_TRUE(account.has_value());
    // Entries count from 0, so the 1 stands at index 2, the genuine purchase. Index 5 of the
    // forged one is still 0, and the repeat did not raise the 1 to 2.
    EXPECT_EQ(account->shopBuyState, "0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
}

}  // namespace
