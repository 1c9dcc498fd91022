// "getmailboxreward": only the player's own unclaimed reward mails, each granted once, also when
// eight clients claim the same mails at the same time.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <atomic>
#include <filesystem>
#include <map>
#include <thread>

#include "ServerFixture.h"

using namespace servertest;

namespace {

// The leading 0 is not the index the tests use: they take the one that addMail returns. Only kind
// and value vary, so kind alone separates a reward mail from the plain "Mail".
Mail reward(const std::string& kind, int value) {
    return Mail{0, "GM", "", "2023-11-15 09:00", kind, 0, value, "reward"};
}

// The comma goes in front of every index but the first, because text is still empty only then: {4,
// 7} gives "4,7", and an empty vector gives "".
std::string joined(const std::vector<int32_t>& indexes) {
    std::string text;
    for (int32_t index : indexes) text += (text.empty() ? "" : ",") + std::to_string(index);
    return text;
}

}  // namespace

class MailRewardCommand : public ServerFixture {};

// The cases share one account and run in order, so each sees what the earlier ones claimed. The
// second case repeats the mails granted by the first, and the last needs the ranking mail to be
// still unclaimed.
TEST_F(MailRewardCommand, GrantsOnlyOwnUnclaimedRewardMailsOnce) {
    Session me = loginSession("mail-owner");
    Session other = loginSession("mail-other");
    // Braced lists run left to right, so the mails are stored in this order.
    const auto [event, plain, friendMail, ranking] =
        onAccount(me.userId, [](StorageTransaction& tx, const Account& a) {
            return std::array<int32_t, 4>{tx.addMail(a.rowId, reward("EventReward", 500)),
                                          tx.addMail(a.rowId, reward("Mail", 0)),
                                          tx.addMail(a.rowId, reward("RecomFriend", 100)),
                                          tx.addMail(a.rowId, reward("InfinityReward", 3))};
        });
    // This mail belongs to the second account but is named in the first player's request. It must
    // be missing from the grant and still be in its owner's list at the end.
    const int32_t theirs = onAccount(other.userId, [](StorageTransaction& tx, const Account& a) {
        return tx.addMail(a.rowId, reward("EventReward", 9));
    });

    struct Case {
        const char* what;
        std::string list;
        std::string granted;  // empty: no record
    };
    const std::string e = std::to_string(event), f = std::to_string(friendMail), r = std::to_string(ranking);
    // If the indexes were 1 to 4 and the other player's mail 5, the first list would be
    // "1,2,5,x,,-1,99999999999,3,1" and the grant "1,3", in request order. 99999999999 does not
    // fit the int32_t that indexes use, and the closing 1 is the repeat.
    const Case cases[] = {
        {"own reward mails; a plain mail, another's mail, junk, a gap and a repeat are skipped",
         e + "," + std::to_string(plain) + "," + std::to_string(theirs) + ",x,,-1,99999999999," + f + "," + e,
         e + "," + f},
        {"claimed mails are not granted again", e + "," + f, ""},
        {"an empty list grants nothing", "", ""},
        {"the last reward mail", r, r},
    };
    for (const Case& c : cases) {
        ParsedReply reply = command(me, "getmailboxreward", {{"MailUniqueIndexArray", c.list}});
        EXPECT_EQ(reply.result, "1") << c.what;
        if (c.granted.empty()) {
            EXPECT_TRUE(reply.records.empty()) << c.what << ": " << reply.body;
        } else {
            // The assertion stops the test before records[0] is read from an empty reply.
            ASSERT_EQ(reply.records.size(), 1u) << c.what;
            EXPECT_EQ(reply.records[0][1], c.granted) << c.what;
        }
    }
    // The three reward mails have left the list once claimed. The plain mail, though named in the
    // first request, stays.
    ParsedReply left = command(me, "getmaillist", {});
    ASSERT_EQ(left.records.size(), 1u);
    EXPECT_EQ(left.records[0][6], std::to_string(plain));
    EXPECT_EQ(command(other, "getmaillist", {}).records.size(), 1u);  // theirs is untouched
}

// A missing list is an error with result "0", unlike an empty list, which gives "1" and no record.
TEST_F(MailRewardCommand, WithoutTheListItIsRefused) {
    Session me = loginSession("mail-nolist");
    EXPECT_EQ(command(me, "getmailboxreward", {}).result, "0");
}

// Eight threads claim the same twenty mails through the service on a file database; every mail is
// granted to exactly one of them.
TEST(MailRewardConcurrency, EightClaimsOfTheSameMailsGrantEachOnce) {
    ServerLog::setQuiet(true);
    // mkdtemp overwrites the X characters in place, so from here on pattern holds the path of the
    // new directory.
    std::string pattern = (std::filesystem::temp_directory_path() / "pb-mail-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    {
        // The enclosing block destroys the service and the database before remove_all deletes the
        // directory they work in.
        SqliteStorage database(pattern + "/game.db");
        SuiteStorage suiteStorage(database);
        Storage& storage = suiteStorage.get();
        GameService service(ServiceContext{storage, TableSizes{3, 8, 5, 4}, {}, [] { return 1700000000.0; }});
        RequestHandler handler(service, kKey);
        Request::Members loginKeys = {{"select", "login"},         {"GoogleID", "racer"},
                                      {"GoogleUserNickName", "G"}, {"UserNickName", "R"},
                                      {"UserIDLoginKey", ""},      {"LoginKey", "-1"}};
        ParsedReply login = ParsedReply::parse(handler.answer(Request(loginKeys)).text());
        ASSERT_EQ(login.records.size(), 1u);
        const std::string userId = login.records[0][1], key = login.records[0][3];
        // The lookup throws because gtest's ASSERT macros work only in functions that return void,
        // and this lambda returns the indexes.
        const std::vector<int32_t> mails = storage.transact([&](StorageTransaction& tx) {
            std::optional<Account> account = tx.findAccountByUserId(userId);
            if (!account) throw std::runtime_error("the login made no account");
            std::vector<int32_t> added;
            for (int i = 0; i < 20; ++i)
                added.push_back(tx.addMail(account->rowId, reward("EventReward", i)));
            return added;
        });
        Request claim({{"select", "getmailboxreward"},
                       {"UserID", userId},
                       {"MailUniqueIndexArray", joined(mails)},
                       {"UserIDLoginKey", userId},
                       {"LoginKey", key}});
        std::map<std::string, int> grants;
        std::mutex grantsLock;
        std::atomic<int> failures{0};
        std::vector<std::thread> threads;
        // Each thread answers the claim before it takes the lock, which guards only the counting.
        // Locking earlier would run the claims one after another and test nothing concurrent.
        for (int t = 0; t < 8; ++t) {
            threads.emplace_back([&] {
                ParsedReply reply = ParsedReply::parse(handler.answer(claim).text());
                if (reply.result != "1") ++failures;
                std::lock_guard<std::mutex> hold(grantsLock);
                for (const auto& record : reply.records)
                    for (const std::string& index : splitAll(record[1], ',')) ++grants[index];
            });
        }
        // After the joins no thread writes any more, so failures and grants can be read without
        // the lock.
        for (std::thread& thread : threads) thread.join();
        EXPECT_EQ(failures.load(), 0);
        // A lost mail would leave fewer than twenty keys, and a mail granted twice would have a
        // count of 2. Threads that got nothing must still have result "1".
        ASSERT_EQ(grants.size(), mails.size());
        for (const auto& [index, count] : grants) EXPECT_EQ(count, 1) << "mail " << index;
    }
    std::filesystem::remove_all(pattern);
    ServerLog::setQuiet(false);
}
