// The server over real HTTP on 127.0.0.1, spoken to by the game's own HTTP client.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "ServerFixture.h"
#include "engine/net/HttpClient.h"
#include "server/http/FormBody.h"
#include "server/http/GameHttpServer.h"

using namespace servertest;

namespace {

// Runs the server on a loopback port and talks to it with the game's HTTP client, then tests the
// form decoding by itself. post() takes the full path: encode the members, send them as the "data"
// field, wait, decode and parse the reply; the refusal cases use the client directly to send what
// post() cannot. This helper polls every 5 ms for up to 1000 rounds, about five seconds, and
// returns the request even if unfinished, so a hung server fails the checks instead of blocking
// the run.
std::shared_ptr<engine::HttpRequest> waitFor(std::shared_ptr<engine::HttpRequest> request) {
    for (int i = 0; i < 1000 && !request->isDone(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return request;
}

}  // namespace

class ServerOverHttp : public ServerFixture {
  protected:
    void SetUp() override {
        HttpEndpointSettings settings;
        settings.threads = 4;
        // 256 KiB lies between the two sizes tested: the large save must fit and the 300 KiB body
        // must not.
        settings.maxBodyBytes = 256 * 1024;
        http = std::make_unique<GameHttpServer>(*handler, settings);
        // Port 0 lets the system pick a free port, so parallel runs do not collide. Binding comes
        // before running because the URL needs the port that was chosen.
        int port = http->bind("127.0.0.1", 0);
        ASSERT_GT(port, 0);
        url = "http://127.0.0.1:" + std::to_string(port) + "/";
        http->runInBackground();
    }
    // Stops the server while the handler it refers to still exists; the fixture's members are
    // destroyed after this.
    void TearDown() override { http->stop(); }

    // For requests that should succeed: a failed transfer or an undecodable reply is reported
    // here, then parsed as an empty text so the caller's own checks still run.
    ParsedReply post(const Request::Members& members) {
        auto request = waitFor(client.postForm(url, "data", *Envelope::encodeRequest(members, kKey)));
        EXPECT_TRUE(request->succeeded()) << request->error() << " " << request->body();
        auto plain = Envelope::decodeReply(request->body(), kKey);
        EXPECT_TRUE(plain.ok()) << plain.error();
        return ParsedReply::parse(plain.ok() ? *plain : "");
    }

    std::unique_ptr<GameHttpServer> http;
    engine::HttpClient client;
    std::string url;
};

TEST_F(ServerOverHttp, LoginAndALargeSaveTravelInTheGamesEnvelope) {
    ParsedReply login = post({{"select", "login"},
                              {"GoogleID", "device-http"},
                              {"GoogleUserNickName", ""},
                              {"UserNickName", "Net"},
                              {"UserIDLoginKey", ""},
                              {"LoginKey", "-1"}});
    ASSERT_EQ(login.command, "login");
    ASSERT_EQ(login.records.size(), 1u);
    const std::string userId = login.records[0][1];
    const std::string key = login.records[0][3];
    // A weapon inventory of a few hundred weapons: far beyond the HTTP library's own 8 KiB form limit.
    std::string inventory;
    // Each entry is the number plus ",1,100000,3", joined by "|": 11891 bytes in all. Encryption
    // and Base64 add about a third, which is well over 8 KiB and far below the 256 KiB limit.
    for (int i = 1; i <= 800; ++i) inventory += (i > 1 ? "|" : "") + std::to_string(i) + ",1,100000,3";
    ProfileStrings profile = sampleProfile();
    profile.weaponInven = inventory;
    ParsedReply saved = post({{"select", "saveuserdata"},
                              {"UserID", userId},
                              {"MyCharInfoState", profile.charInfo},
                              {"PetCurRankState", profile.petRank},
                              {"PetCurPetCardCntState", profile.petCard},
                              {"InvenItemCntState", profile.itemCount},
                              {"WeaponDeckState", profile.weaponDeck},
                              {"WeaponInvenState", profile.weaponInven},
                              {"QuestValue", profile.questValue},
                              {"QuestGetValue", profile.questGetValue},
                              {"UserIDLoginKey", userId},
                              {"LoginKey", key}});
    EXPECT_EQ(saved.command, "saveuserdata");
    EXPECT_EQ(saved.result, "1");
    ParsedReply back = post({{"select", "login"},
                             {"GoogleID", "device-http"},
                             {"GoogleUserNickName", ""},
                             {"UserNickName", ""},
                             {"UserIDLoginKey", userId},
                             {"LoginKey", key}});
    ASSERT_EQ(back.records.size(), 1u);
    // Field 10 is the weapon inventory. Comparing the whole string shows that nothing was cut on
    // the way in or out.
    EXPECT_EQ(back.records[0][10], inventory);
}

// Unreadable data gets 400, while a body over the size limit gets 413. The wrong key has the 32
// bytes that AES-256 needs, so that case fails for its value and not for its length.
TEST_F(ServerOverHttp, RefusesWhatIsNoEnvelope) {
    struct Case {
        const char* name;
        std::string field;
        std::string value;
        int status;
    } cases[] = {
        {"garbage data", "data", "%%%garbage", 400},
        {"no data field", "other", "x", 400},
        {"wrong key", "data", *Envelope::encodeRequest({{"select", "login"}}, std::string(32, 'k')), 400},
        {"body over the limit", "data", std::string(300 * 1024, 'A'), 413},
    };
    for (const Case& c : cases) {
        auto request = waitFor(client.postForm(url, c.field, c.value));
        EXPECT_EQ(request->status(), c.status) << c.name << ": " << request->error();
    }
    // The server still answers afterwards.
    EXPECT_EQ(post({{"select", "login"}, {"GoogleID", "after"}, {"UserNickName", ""}}).command, "login");
}

// A bare "+" in a form body means a space, so the "+" of Base64 has to arrive as %2B. A name
// without "=" counts as present but empty, whereas a missing field gives no value. A cut-off or
// non-hex escape refuses the field instead of passing it on as it stands.
TEST(ServerFormBody, DecodesTheNamedField) {
    EXPECT_EQ(FormBody::field("a=1&data=ab%2Bc%3D%3D&z=2", "data"), "ab+c==");
    EXPECT_EQ(FormBody::field("data=a+b", "data"), "a b");
    EXPECT_EQ(FormBody::field("data", "data"), "");
    EXPECT_FALSE(FormBody::field("a=1", "data").has_value());
    EXPECT_FALSE(FormBody::field("data=%4", "data").has_value());
    EXPECT_FALSE(FormBody::field("data=%zz", "data").has_value());
}
