// Two game servers ("server processes") on one database: a session opened on one is good on the
// other, since sessions live in the database, and a newer login ends it on both.
#include "server/api/Envelope.h"
#include "server/api/RequestHandler.h"
#include "server/core/GameService.h"
#include "server/core/ProfileKeys.h"
#include "tests/server/ServerFixture.h"
#include "tests/storage/StorageFixture.h"

namespace storagetest {
namespace {

using servertest::ParsedReply;
using servertest::Session;

struct Samples : servertest::ServerFixture {
    using ServerFixture::sampleProfile;
};

// One server process: its own storage (connections) on the shared database, service and handler.
class ServerProcess {
  public:
    ServerProcess(const TestDatabase& database, const double& now)
        : storage_(database.open()),
          service_(ServiceContext{*storage_, TableSizes{3, 8, 5, 4}, {}, [&now] { return now; }}),
          handler_(service_, servertest::kKey) {}

    ParsedReply call(const Request::Members& members) {
        auto data = Envelope::encodeRequest(members, servertest::kKey);
        if (!data.ok()) return {};
        WireResponse response = handler_.handle(*data, "127.0.0.1");
        auto plain = Envelope::decodeReply(response.body, servertest::kKey);
        EXPECT_TRUE(plain.ok()) << response.body;
        return ParsedReply::parse(plain.ok() ? *plain : std::string());
    }

    Session login(const std::string& identity) {
        ParsedReply reply = call({{"select", "login"},
                                  {"GoogleID", identity},
                                  {"GoogleUserNickName", "G"},
                                  {"UserNickName", ""},
                                  {"UserIDLoginKey", ""},
                                  {"LoginKey", "-1"}});
        EXPECT_EQ(reply.result, "1") << reply.body;
        if (reply.records.size() != 1 || reply.records[0].size() < 5) return {};
        return Session{reply.records[0][1], reply.records[0][3], reply.records[0]};
    }

    ParsedReply save(const Session& session, const ProfileStrings& p) {
        return call(ProfileKeys::saveRequest(session.userId, session.loginKey, p));
    }

  private:
    std::unique_ptr<Storage> storage_;
    GameService service_;
    RequestHandler handler_;
};

class SharedDatabase : public ::testing::TestWithParam<Backend> {
  protected:
    void SetUp() override {
        PB_REQUIRE_BACKEND(GetParam());
        ServerLog::setQuiet(true);
        database = std::make_unique<TestDatabase>(GetParam());
        first = std::make_unique<ServerProcess>(*database, now);
        second = std::make_unique<ServerProcess>(*database, now);
    }
    void TearDown() override {
        first.reset();
        second.reset();
        database.reset();
        ServerLog::setQuiet(false);
    }

    double now = 1766443552.25;
    std::unique_ptr<TestDatabase> database;
    std::unique_ptr<ServerProcess> first, second;
};
PB_ON_BOTH_STORAGES(SharedDatabase);

TEST_P(SharedDatabase, ASessionOpenedOnOneServerIsGoodOnTheOtherUntilANewerLogin) {
    const ProfileStrings played = Samples::sampleProfile();
    Session session = first->login("device-shared-1");
    ASSERT_FALSE(session.userId.empty());
    EXPECT_EQ(second->save(session, played).result, "1");

    now += 60;
    Session newer = second->login("device-shared-1");
    EXPECT_EQ(newer.userId, session.userId);
    EXPECT_NE(newer.loginKey, session.loginKey);
    EXPECT_EQ(newer.fields[4], played.charInfo);  // the profile saved through the other server
    for (ServerProcess* server : {first.get(), second.get()}) {
        EXPECT_EQ(server->save(session, ProfileStrings{}).command, "keyerror");
    }
    EXPECT_EQ(first->save(newer, played).result, "1");
}

}  // namespace
}  // namespace storagetest
