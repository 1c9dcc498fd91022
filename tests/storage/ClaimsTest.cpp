// What must happen once even when several server processes race for it: reward-mail claims,
// purchases per order id, a recommendation per recommender, nickname keys.
#include <atomic>
#include <vector>

#include "tests/storage/StorageFixture.h"

namespace storagetest {
namespace {

Mail mail(const std::string& type, int32_t value = 5) {
    return Mail{0, "operator", "player", "2025-12-23 10:00", type, 1, value, "a gift"};
}

Purchase purchase(const std::string& orderId) {
    return Purchase{orderId, "jewel_pack_1", 2, 120, 1766443552250LL, 1766443553.5};
}

class StorageClaims : public StorageCase {
  protected:
    // `count` threads, alternating between two storages ("server processes") on this database, each
    // run `attempt` in a transaction of its own; returns how many attempts reported true.
    int winnersOf(int count, const std::function<bool(StorageTransaction&, int)>& attempt) {
        std::unique_ptr<Storage> second = database->open();
        std::atomic<int> winners{0};
        runConcurrently(count, [&](int i) {
            Storage& on = i % 2 ? *second : *storage;
            if (on.transact([&](StorageTransaction& tx) { return attempt(tx, i); })) ++winners;
        });
        return winners.load();
    }
};
PB_ON_BOTH_STORAGES(StorageClaims);

TEST_P(StorageClaims, MailsAreListedOldestFirstUntilClaimed) {
    const int64_t mine = addAccount("1");
    const int64_t other = addAccount("2");
    std::vector<int32_t> ids;
    storage->transact([&](StorageTransaction& tx) {
        for (const char* type : {"Jewel", "Mail", "Point"}) ids.push_back(tx.addMail(mine, mail(type)));
        tx.addMail(other, mail("Jewel"));
    });
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_LT(ids[0], ids[1]);
    EXPECT_LT(ids[1], ids[2]);
    std::vector<Mail> listed = inTransaction([&](StorageTransaction& tx) { return tx.unclaimedMails(mine); });
    ASSERT_EQ(listed.size(), 3u);
    Mail expected = mail("Jewel");
    expected.uniqueIndex = ids[0];
    const Mail& first = listed[0];
    EXPECT_EQ(std::tie(first.uniqueIndex, first.from, first.to, first.sendTime, first.mailType,
                       first.tempValue, first.value, first.message),
              std::tie(expected.uniqueIndex, expected.from, expected.to, expected.sendTime, expected.mailType,
                       expected.tempValue, expected.value, expected.message));
    EXPECT_EQ(listed[1].mailType, "Mail");
    EXPECT_EQ(listed[2].uniqueIndex, ids[2]);

    storage->transact([&](StorageTransaction& tx) { EXPECT_TRUE(tx.claimRewardMail(mine, ids[0], 10.0)); });
    listed = inTransaction([&](StorageTransaction& tx) { return tx.unclaimedMails(mine); });
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].uniqueIndex, ids[1]);
}

TEST_P(StorageClaims, ARewardMailIsClaimedOnlyByItsOwnerOnlyOnceAndNeverAPlainMail) {
    const int64_t mine = addAccount("1");
    const int64_t other = addAccount("2");
    int32_t reward = 0, plain = 0;
    storage->transact([&](StorageTransaction& tx) {
        reward = tx.addMail(mine, mail("Jewel"));
        plain = tx.addMail(mine, mail("Mail"));
    });
    struct Case {
        const char* name;
        int64_t account;
        int32_t mail;
        bool claims;
    } cases[] = {
        {"someone else's mail", other, reward, false},
        {"a plain mail", mine, plain, false},
        {"no such mail", mine, reward + plain + 100, false},
        {"own reward mail", mine, reward, true},
        {"claimed before", mine, reward, false},
    };
    for (const Case& c : cases) {
        bool claimed =
            inTransaction([&](StorageTransaction& tx) { return tx.claimRewardMail(c.account, c.mail, 1.0); });
        EXPECT_EQ(claimed, c.claims) << c.name;
    }
}

TEST_P(StorageClaims, ConcurrentClaimsOfOneMailHaveOneWinner) {
    const int64_t mine = addAccount("1");
    const int32_t reward =
        inTransaction([&](StorageTransaction& tx) { return tx.addMail(mine, mail("Jewel")); });
    EXPECT_EQ(
        winnersOf(8, [&](StorageTransaction& tx, int) { return tx.claimRewardMail(mine, reward, 2.0); }), 1);
    EXPECT_TRUE(inTransaction([&](StorageTransaction& tx) { return tx.unclaimedMails(mine); }).empty());
}

TEST_P(StorageClaims, APurchaseIsRecordedOncePerOrderIdAlsoConcurrently) {
    const int64_t mine = addAccount("1");
    const int64_t other = addAccount("2");
    EXPECT_TRUE(
        inTransaction([&](StorageTransaction& tx) { return tx.recordPurchase(mine, purchase("GPA.1")); }));
    // The same order id again, even for another account or product, changes nothing.
    Purchase replay = purchase("GPA.1");
    replay.productId = "other";
    EXPECT_FALSE(inTransaction([&](StorageTransaction& tx) { return tx.recordPurchase(other, replay); }));
    EXPECT_TRUE(
        inTransaction([&](StorageTransaction& tx) { return tx.recordPurchase(mine, purchase("GPA.2")); }));
    EXPECT_EQ(
        winnersOf(8, [&](StorageTransaction& tx,
                         int i) { return tx.recordPurchase(i % 2 ? mine : other, purchase("GPA.race")); }),
        1);
}

TEST_P(StorageClaims, EachAccountRecommendsOnceAlsoConcurrently) {
    const int64_t a = addAccount("1");
    const int64_t b = addAccount("2");
    const int64_t c = addAccount("3");
    EXPECT_TRUE(inTransaction([&](StorageTransaction& tx) { return tx.addRecommendation(a, b, 1.0); }));
    EXPECT_FALSE(inTransaction([&](StorageTransaction& tx) { return tx.addRecommendation(a, c, 2.0); }));
    EXPECT_TRUE(inTransaction([&](StorageTransaction& tx) { return tx.addRecommendation(b, a, 3.0); }));
    EXPECT_EQ(winnersOf(6, [&](StorageTransaction& tx,
                               int i) { return tx.addRecommendation(c, i % 2 ? a : b, 4.0); }),
              1);
}

TEST_P(StorageClaims, ANicknameKeyBelongsToOneAccountAtATime) {
    const int64_t a = addAccount("1");
    const int64_t b = addAccount("2");
    auto setName = [&](int64_t row, const std::string& name, const std::string& key) {
        return inTransaction([&](StorageTransaction& tx) { return tx.setNickname(row, name, key); });
    };
    auto nameOf = [&](const std::string& userId) {
        return inTransaction(
            [&](StorageTransaction& tx) { return tx.findAccountByUserId(userId)->nickname; });
    };
    EXPECT_TRUE(setName(a, "Hero", "hero"));
    EXPECT_FALSE(setName(b, "HERO", "hero"));
    EXPECT_EQ(nameOf("u2"), "nick2");          // a refused name changes nothing
    EXPECT_TRUE(setName(a, "Hero!", "hero"));  // the holder may restyle its own name
    EXPECT_EQ(nameOf("u1"), "Hero!");
    EXPECT_TRUE(setName(a, "Villain", "villain"));  // a new name frees the old key
    EXPECT_TRUE(setName(b, "Hero", "hero"));
    EXPECT_FALSE(setName(a, "Hero", "hero"));
    EXPECT_EQ(nameOf("u1"), "Villain");
}

TEST_P(StorageClaims, ARefusedNicknameLeavesTheRestOfTheRequestIntact) {
    const int64_t a = addAccount("1");
    const int64_t b = addAccount("2");
    storage->transact([&](StorageTransaction& tx) { ASSERT_TRUE(tx.setNickname(a, "Hero", "hero")); });
    storage->transact([&](StorageTransaction& tx) {
        tx.setLoginKey(b, 5);
        EXPECT_FALSE(tx.setNickname(b, "Hero", "hero"));
        tx.addPlayerMessage(b, "hello", 1.0);
        tx.setShopBuyState(b, "9");
    });
    Account after = inTransaction([](StorageTransaction& tx) { return *tx.findAccountByUserId("u2"); });
    EXPECT_EQ(after.loginKey, 5);
    EXPECT_EQ(after.shopBuyState, "9");
    EXPECT_EQ(after.nickname, "nick2");
}

TEST_P(StorageClaims, ConcurrentClaimsOfOneNicknameHaveOneWinner) {
    std::vector<int64_t> rows;
    for (int i = 0; i < 6; ++i) rows.push_back(addAccount(std::to_string(i)));
    EXPECT_EQ(
        winnersOf(6, [&](StorageTransaction& tx, int i) { return tx.setNickname(rows[i], "Same", "same"); }),
        1);
    int holders = 0;
    for (int i = 0; i < 6; ++i) {
        holders += inTransaction([&](StorageTransaction& tx) {
            return tx.findAccountByUserId("u" + std::to_string(i))->nickname == "Same";
        });
    }
    EXPECT_EQ(holders, 1);
}

TEST_P(StorageClaims, KeyFailuresAreCountedPerUserAndAddressAndPruned) {
    storage->transact([&](StorageTransaction& tx) {
        for (double at : {10.0, 20.0, 30.0}) tx.addKeyFailure("u1", "10.0.0.1", at);
        tx.addKeyFailure("u1", "10.0.0.2", 30.0);
        tx.addKeyFailure("u2", "10.0.0.1", 30.0);
    });
    auto count = [&](const char* user, const char* address, double since) {
        return inTransaction(
            [&](StorageTransaction& tx) { return tx.countKeyFailures(user, address, since); });
    };
    EXPECT_EQ(count("u1", "10.0.0.1", 0.0), 3);
    EXPECT_EQ(count("u1", "10.0.0.1", 20.0), 2);  // `since` itself counts
    EXPECT_EQ(count("u1", "10.0.0.2", 0.0), 1);
    EXPECT_EQ(count("u3", "10.0.0.1", 0.0), 0);
    storage->transact([](StorageTransaction& tx) { tx.pruneKeyFailures(30.0); });
    EXPECT_EQ(count("u1", "10.0.0.1", 0.0), 1);
    EXPECT_EQ(count("u2", "10.0.0.1", 0.0), 1);
}

}  // namespace
}  // namespace storagetest
