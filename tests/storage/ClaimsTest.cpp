// What must happen once even when several server processes race for it: reward-mail claims,
// purchases per order id, a recommendation per recommender and the paid ones per owner, nickname
// keys, account creations per address; and the session key's failure count.
#include <atomic>
#include <vector>

#include "tests/storage/StorageFixture.h"

namespace storagetest {
namespace {

// The index 0 is a placeholder: addMail returns the id that counts, and a test that compares whole
// mails puts it in first.
Mail mail(const std::string& type, int32_t value = 5) {
    return Mail{0, "operator", "player", "2025-12-23 10:00", type, 1, value, "a gift"};
}

// Just the order id varies, so when two of these collide the id is the cause and not a differing
// product or amount.
Purchase purchase(const std::string& orderId) {
    return Purchase{orderId, "jewel_pack_1", 2, 120, 1766443552250LL, 1766443553.5};
}

// Runs the races for the tests below. A test passes a claim as a callback and checks how many of
// the competing transactions reported success.
class StorageClaims : public StorageCase {
  protected:
    // `count` threads, alternating between two storages ("server processes") on this database, each
    // run `attempt` in a transaction of its own; returns how many attempts reported true.
    int winnersOf(int count, const std::function<bool(StorageTransaction&, int)>& attempt) {
        // A second Storage on the same database shares no in-process state with the first through
        // this fixture, so a lock held inside one object could not decide the race; the database
        // has to.
        std::unique_ptr<Storage> second = database->open();
        std::atomic<int> winners{0};
        runConcurrently(count, [&](int i) {
            // Odd indexes use the second storage and even ones the first: with 8 threads that is
            // four each, with 11 it is five and six.
            Storage& on = i % 2 ? *second : *storage;
            // The count goes up after transact has returned, outside the callback. A transaction
            // may run its callback again, and counting inside would then add one attempt twice.
            // For the same reason an attempt should act through tx alone.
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
        // A mail for another account, which would raise the count of three below if the listing
        // did not filter by account.
        tx.addMail(other, mail("Jewel"));
    });
    ASSERT_EQ(ids.size(), 3u);
    // All these mails carry the same sendTime, so that text cannot settle their order. The ids
    // rise in the order of adding, even within one transaction, and the listing follows them.
    EXPECT_LT(ids[0], ids[1]);
    EXPECT_LT(ids[1], ids[2]);
    std::vector<Mail> listed = inTransaction([&](StorageTransaction& tx) { return tx.unclaimedMails(mine); });
    ASSERT_EQ(listed.size(), 3u);
    Mail expected = mail("Jewel");
    expected.uniqueIndex = ids[0];
    const Mail& first = listed[0];
    // Compares all eight fields, so the mail has to come back exactly as given, with only the id
    // replaced. The recipient text also stays "player" and is not filled in from the account.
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
    // The rows run in order against the same two mails, and the order matters: the refused
    // attempts come first and must leave the reward claimable, and "claimed before" holds only
    // because the row above it succeeded.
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
    // The seven losers must get a plain false. The claim therefore has to test and mark the mail
    // as one step; reading first and marking later would let two threads both see it unclaimed.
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
    // The last two arguments are whether the recommendation is eligible for pay and how many paid
    // ones an owner may have. A cap of 5 is never reached in this test, so it does not influence
    // the results.
    auto recommend = [&](int64_t from, int64_t to) {
        return inTransaction(
            [&](StorageTransaction& tx) { return tx.addRecommendation(from, to, 1.0, true, 5); });
    };
    EXPECT_EQ(recommend(a, b), Recommendation::OwnerPaid);
    // The limit is per recommender and not per pair: a has used its one recommendation on b, so
    // naming c is refused too.
    EXPECT_EQ(recommend(a, c), Recommendation::RecommendedBefore);
    // Having been recommended by a does not use up b's own recommendation.
    EXPECT_EQ(recommend(b, a), Recommendation::OwnerPaid);
    EXPECT_EQ(winnersOf(6,
                        [&](StorageTransaction& tx, int i) {
                            // Counts every recommendation that was recorded, paid or not. The six
                            // threads name two different owners, so uniqueness over the pair of c
                            // and owner would let two of them through.
                            return tx.addRecommendation(c, i % 2 ? a : b, 4.0, true, 5) !=
                                   Recommendation::RecommendedBefore;
                        }),
              1);
}

TEST_P(StorageClaims, AnOwnerIsPaidForEligibleRecommendationsUpToTheCapAlsoConcurrently) {
    const int64_t owner = addAccount("owner");
    std::vector<int64_t> recommenders;
    for (int i = 0; i < 12; ++i) recommenders.push_back(addAccount(std::to_string(i)));
    // Not eligible: recorded, not paid, and not counted against the cap.
    EXPECT_EQ(inTransaction([&](StorageTransaction& tx) {
                  // If this unpaid one used up a place under the cap of 3, only two of the eleven
                  // below could be paid.
                  return tx.addRecommendation(recommenders[0], owner, 1.0, false, 3);
              }),
              Recommendation::OwnerNotPaid);
    // Eleven eligible ones at once from two "processes": exactly the cap of three pay.
    EXPECT_EQ(winnersOf(11,
                        [&](StorageTransaction& tx, int i) {
                            // i runs from 0 to 10, so the index runs from 1 to 11 and skips
                            // recommender 0, who has already recommended. Counting the paid ones
                            // and adding the next must be one step: two threads that both saw two
                            // paid would otherwise make it four.
                            return tx.addRecommendation(recommenders[static_cast<size_t>(i) + 1], owner, 2.0,
                                                        true, 3) == Recommendation::OwnerPaid;
                        }),
              3);
}

TEST_P(StorageClaims, ANicknameKeyBelongsToOneAccountAtATime) {
    const int64_t a = addAccount("1");
    const int64_t b = addAccount("2");
    // The name is what is shown and the key is what must be unique; the caller supplies both. The
    // final 2 is the kind of key, which the re-keying test below relies on.
    auto setName = [&](int64_t row, const std::string& name, const std::string& key) {
        return inTransaction([&](StorageTransaction& tx) { return tx.setNickname(row, name, key, 2); });
    };
    auto nameOf = [&](const std::string& userId) {
        // Dereferences the lookup without a check, so it may be asked only for user ids the test
        // has added.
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
    // Having held "hero" earlier gives a no claim to it: b has it now. The refusal must also leave
    // a's present name and key alone, as the next line checks for the name.
    EXPECT_FALSE(setName(a, "Hero", "hero"));
    EXPECT_EQ(nameOf("u1"), "Villain");
}

TEST_P(StorageClaims, ARefusedNicknameLeavesTheRestOfTheRequestIntact) {
    const int64_t a = addAccount("1");
    const int64_t b = addAccount("2");
    // ASSERT_TRUE returns from the enclosing function, which here is the lambda, so a failure is
    // recorded but does not stop the test itself.
    storage->transact([&](StorageTransaction& tx) { ASSERT_TRUE(tx.setNickname(a, "Hero", "hero", 2)); });
    storage->transact([&](StorageTransaction& tx) {
        tx.setLoginKey(b, 5, 1.0);
        // The refusal comes in the middle on purpose. If it surfaced as an error that undid the
        // transaction, the login key set before it and the shop state set after it would both be
        // lost.
        EXPECT_FALSE(tx.setNickname(b, "Hero", "hero", 2));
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
    // Each thread uses its own account with the same key, so only the key's uniqueness can hold
    // back the other five.
    EXPECT_EQ(winnersOf(6, [&](StorageTransaction& tx,
                               int i) { return tx.setNickname(rows[i], "Same", "same", 2); }),
              1);
    int holders = 0;
    for (int i = 0; i < 6; ++i) {
        // Adds 1 for each account that shows the name. One winner is not enough: a refused account
        // must not have been given the nickname without its key.
        holders += inTransaction([&](StorageTransaction& tx) {
            return tx.findAccountByUserId("u" + std::to_string(i))->nickname == "Same";
        });
    }
    EXPECT_EQ(holders, 1);
}

TEST_P(StorageClaims, OldNicknameKeysAreReKeyedUnlessTheNewKeyIsHeld) {
    const int64_t a = addAccount("1");
    const int64_t b = addAccount("2");
    const int64_t c = addAccount("3");
    storage->transact([&](StorageTransaction& tx) {
        tx.setNickname(a, "Player1", "player1", 1);  // keys of kind 1
        tx.setNickname(b, "Playerl", "playerl", 1);
        tx.setNickname(c, "Mira", "mira", 2);  // already of kind 2
    });
    auto claims = [&] {
        // Asks for claims of a kind below 2, at most 10 of them, so Mira is left out.
        return inTransaction([](StorageTransaction& tx) { return tx.nicknameClaimsBefore(2, 10); });
    };
    std::vector<NicknameClaim> old = claims();
    ASSERT_EQ(old.size(), 2u);
    EXPECT_EQ(old[0].rowId, a);
    EXPECT_EQ(old[0].nickname, "Player1");
    EXPECT_TRUE(inTransaction([&](StorageTransaction& tx) { return tx.rekeyNickname(a, "playerl*", 2); }));
    // The second wants the key the first now holds: it keeps its own and is of kind 2 all the same.
    EXPECT_FALSE(inTransaction([&](StorageTransaction& tx) { return tx.rekeyNickname(b, "playerl*", 2); }));
    // Both are done, though b was refused. Had b stayed at kind 1, a job that repeats this query
    // until it is empty would get b again each time.
    EXPECT_TRUE(claims().empty());
    EXPECT_TRUE(inTransaction([](StorageTransaction& tx) { return tx.nicknameKeyClaimed("playerl*"); }));
    // b still holds its old key, while a's old key "player1" was freed when a moved to the new
    // one.
    EXPECT_TRUE(inTransaction([](StorageTransaction& tx) { return tx.nicknameKeyClaimed("playerl"); }));
    EXPECT_FALSE(inTransaction([](StorageTransaction& tx) { return tx.nicknameKeyClaimed("player1"); }));
}

TEST_P(StorageClaims, AccountCreationsPerAddressStopAtTheLimitAlsoConcurrently) {
    // Each call looks back 100 seconds from its own time and allows 2 creations per address in
    // that window.
    auto admit = [&](const std::string& address, double at) {
        return inTransaction(
            [&](StorageTransaction& tx) { return tx.admitAccountCreation(address, at - 100, at, 2); });
    };
    EXPECT_TRUE(admit("10.0.0.1", 1000));
    EXPECT_TRUE(admit("10.0.0.1", 1010));
    EXPECT_FALSE(admit("10.0.0.1", 1020));
    EXPECT_TRUE(admit("10.0.0.2", 1020));  // per address
    // The window now starts at 1001, so only the creation at 1010 counts. The refused attempt at
    // 1020 must not be counted, or the total would be 2 and this one refused as well.
    EXPECT_TRUE(admit("10.0.0.1", 1101));  // the first has left the window
    // The window starts at 1005 and holds the creations at 1010 and 1101, which is the limit
    // again.
    EXPECT_FALSE(admit("10.0.0.1", 1105));
    EXPECT_EQ(winnersOf(8, [](StorageTransaction& tx,
                              int) { return tx.admitAccountCreation("10.0.0.9", 1900, 2000, 3); }),
              3);
}

TEST_P(StorageClaims, FailuresCountAgainstTheSessionKeyUntilItIsRevoked) {
    const int64_t a = addAccount("1");
    storage->transact([&](StorageTransaction& tx) { tx.setLoginKey(a, 77, 500.0); });
    // Adds n failures and returns the running total for the key, or 0 if the key is not the
    // account's current one.
    auto fail = [&](int32_t key, int n) {
        return inTransaction([&](StorageTransaction& tx) { return tx.addKeyFailures(a, key, n); });
    };
    EXPECT_EQ(fail(77, 3), 3);
    EXPECT_EQ(fail(77, 2), 5);
    EXPECT_EQ(fail(78, 4), 0);  // not the current key: nothing counted
    // Revoking names the key it means, so a late request about an old key cannot end a newer
    // session.
    EXPECT_FALSE(inTransaction([&](StorageTransaction& tx) { return tx.revokeLoginKey(a, 78); }));
    EXPECT_TRUE(inTransaction([&](StorageTransaction& tx) { return tx.revokeLoginKey(a, 77); }));
    Account revoked = inTransaction([](StorageTransaction& tx) { return *tx.findAccountByUserId("u1"); });
    // A revoked key reads as -1, while the time of its last use stays as it was.
    EXPECT_EQ(revoked.loginKey, -1);
    EXPECT_EQ(revoked.keyUsedAt, 500.0);
    // A login starts afresh: a new key, no failures, used now.
    storage->transact([&](StorageTransaction& tx) {
        tx.setLoginKey(a, 79, 900.0);
        tx.markLoginKeyUsed(a, 950.0);
    });
    // The total is 1 and not 6: the five failures counted against key 77 do not carry over to the
    // new key.
    EXPECT_EQ(fail(79, 1), 1);
    EXPECT_EQ(inTransaction([](StorageTransaction& tx) { return tx.findAccountByUserId("u1")->keyUsedAt; }),
              950.0);
}

}  // namespace
}  // namespace storagetest
