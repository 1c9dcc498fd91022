#pragma once
// A server on a private in-memory database with small tables and a hand-set clock, and the game's
// side of the envelope to talk to it. Commands and the tests' own transactions go through
// SuiteStorage: under PB_TEST_WORK_RUNS=2 every work runs twice and only the second run commits.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "server/api/Envelope.h"
#include "server/api/RequestHandler.h"
#include "server/core/GameService.h"
#include "server/core/ProfileKeys.h"
#include "server/core/ServerLog.h"
#include "server/storage/SqliteStorage.h"
#include "tests/server/TwiceRunStorage.h"
#include "tests/support/SplitText.h"

namespace servertest {

inline const std::string kKey = "0123456789abcdef0123456789ABCDEF";

// Splits a reply text into its head and records of fields.
struct ParsedReply {
    std::string command;
    std::string result;
    std::string body;
    std::vector<std::vector<std::string>> records;

    static ParsedReply parse(const std::string& text);
};

using testsupport::splitAll;

inline ParsedReply ParsedReply::parse(const std::string& text) {
    ParsedReply reply;
    size_t amp = text.find('&');
    std::string head = text.substr(0, amp);
    size_t question = head.find('?');
    reply.command = head.substr(0, question);
    reply.result = question == std::string::npos ? "" : head.substr(question + 1);
    reply.body = amp == std::string::npos ? "" : text.substr(amp + 1);
    std::vector<std::string> pieces = splitAll(reply.body, '&');
    for (size_t i = 0; i + 1 < pieces.size(); ++i) reply.records.push_back(splitAll(pieces[i], '`'));
    return reply;
}

// A logged-in player: the login reply's user id and key.
struct Session {
    std::string userId;
    std::string loginKey;
    std::vector<std::string> fields;  // the 18 fields of the login record
};

class ServerFixture : public ::testing::Test {
  protected:
    ServerFixture() {
        ServerLog::setQuiet(true);
        TableSizes tables{3, 8, 5, 4};
        service = std::make_unique<GameService>(ServiceContext{*storage, tables, {}, [this] { return now; }});
        handler = std::make_unique<RequestHandler>(*service, kKey);
    }
    ~ServerFixture() override { ServerLog::setQuiet(false); }

    // Sends the members through the whole envelope and returns the decrypted reply.
    ParsedReply call(const Request::Members& members) {
        auto data = Envelope::encodeRequest(members, kKey);
        EXPECT_TRUE(data.ok());
        WireResponse response = handler->handle(*data);
        EXPECT_EQ(response.status, 200) << response.body;
        auto plain = Envelope::decodeReply(response.body, kKey);
        EXPECT_TRUE(plain.ok()) << plain.error();
        return ParsedReply::parse(plain.ok() ? *plain : std::string());
    }

    ParsedReply login(const std::string& identity, const std::string& nickname = "") {
        return call({{"select", "login"},
                     {"GoogleID", identity},
                     {"GoogleUserNickName", "G"},
                     {"UserNickName", nickname},
                     {"UserIDLoginKey", ""},
                     {"LoginKey", "-1"}});
    }

    Session loginSession(const std::string& identity) {
        ParsedReply reply = login(identity);
        EXPECT_EQ(reply.command, "login");
        EXPECT_EQ(reply.result, "1");
        if (reply.records.size() != 1 || reply.records[0].size() != 18) {
            ADD_FAILURE() << "login reply has no 18-field record: " << reply.body;
            return {};
        }
        return Session{reply.records[0][1], reply.records[0][3], reply.records[0]};
    }

    // A command after login: its keys, then the session pair, as the game sends them.
    ParsedReply command(const Session& session, const std::string& select, Request::Members keys) {
        Request::Members members = {{"select", select}, {"UserID", session.userId}};
        members.insert(members.end(), keys.begin(), keys.end());
        members.emplace_back("UserIDLoginKey", session.userId);
        members.emplace_back("LoginKey", session.loginKey);
        return call(members);
    }

    ParsedReply save(const Session& session, const ProfileStrings& p) {
        return call(ProfileKeys::saveRequest(session.userId, session.loginKey, p));
    }

    // Runs storage work for a test's own setup (bans, mails) on the account of `userId` and returns
    // what the work returns.
    template <typename Work>
    auto onAccount(const std::string& userId, Work work) {
        return storage->transact([&](StorageTransaction& tx) {
            std::optional<Account> account = tx.findAccountByUserId(userId);
            if (!account) throw std::runtime_error("no account has the user id " + userId);
            return work(tx, *account);
        });
    }

    static ProfileStrings sampleProfile() {
        return ProfileStrings{
            "1500,300,12,9000,0,1,-1,2,3,4,1,7,1,42,1700000000,25,11,2,3,1700000123.5,4,1700000100.25,2,1,0,"
            "1",
            "1,2,0,0,5",
            "10,0,3,0,1",
            "4,1,0,0,2,0,0,1",
            "1,2,0,0,0,3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0",
            "1,0,120,0|2,3,0,1|3,1,55,2",
            "3,0,1",
            "1,0,0"};
    }

    double now = 1700000000.0;
    std::unique_ptr<SqliteStorage> database = std::make_unique<SqliteStorage>(":memory:");
    SuiteStorage suiteStorage{*database};
    Storage* storage = &suiteStorage.get();
    std::unique_ptr<GameService> service;
    std::unique_ptr<RequestHandler> handler;
};

}  // namespace servertest
