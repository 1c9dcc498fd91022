// The operator console's records on both storages: operators and sessions, the player search,
// mails to everyone, removed ranking entries, the dashboard's counts, bans with an end, handled
// messages and refunds, and the save pairs of the economy watch.
#include <algorithm>
#include <atomic>
#include <ctime>

#include "tests/storage/StorageFixture.h"

namespace storagetest {
namespace {

// Days are numbered in whole days since the Unix epoch, so day 20445 in the statistics calls below
// starts exactly at this time.
constexpr double kDayStart = 20445.0 * 86400;  // 2025-12-23 00:00 UTC

// The recipient is left empty, since a mail to all has no single one; the test of such mails
// checks that each copy names its own.
Mail gift(const std::string& type, int32_t value) {
    return Mail{0, "Operator", "", "2025-12-23 10:00", type, 0, value, "compensation"};
}

// Puts the jewels in the second of the comma-separated fields and keeps the others fixed, so two
// profiles differ by this number alone and a stored one can be recognised by it.
ProfileStrings withJewels(int64_t jewels) {
    ProfileStrings p;
    p.charInfo = "0," + std::to_string(jewels) + ",0,0,0,-1,-1,-1,-1,-1,0,0,1,0,0";
    return p;
}

// Shortcuts for the tests below, each of which opens a transaction of its own. Steps that must
// commit together therefore call transact directly.
class StorageConsole : public StorageCase {
  protected:
    // Runs work on the console's side of one transaction and returns its result. The reference
    // handed to work is good only during the call, so work should return values and not keep it.
    template <typename Work>
    auto admin(Work work) {
        return storage->transact([&](StorageTransaction& tx) { return work(tx.admin()); });
    }
    // Takes the time as an argument, so a test decides on which day, or between which events, a
    // save falls.
    void save(int64_t row, const ProfileStrings& p, double at) {
        storage->transact([&](StorageTransaction& tx) { tx.saveProfile(row, p, at, 10); });
    }
    // Keeps the order in which the search returned the accounts, so comparing with an expected
    // list checks the order too.
    std::vector<std::string> userIdsFound(const std::string& text) {
        std::vector<std::string> ids;
        for (const AccountSummary& a : admin([&](AdminTransaction& t) { return t.searchAccounts(text, 50); }))
            ids.push_back(a.userId);
        return ids;
    }
};
PB_ON_BOTH_STORAGES(StorageConsole);

TEST_P(StorageConsole, OperatorsHaveUniqueNamesAndSessionsEndWithExpiryOrRemoval) {
    // The id 0 is a placeholder; the session below takes the real one from findOperator.
    Operator alice{0, "alice", "admin", "$argon2id$hash", 1.0};
    EXPECT_TRUE(admin([&](AdminTransaction& t) { return t.addOperator(alice); }));
    EXPECT_FALSE(admin([&](AdminTransaction& t) { return t.addOperator(alice); })) << "a name is taken once";
    const std::optional<Operator> found = admin([](AdminTransaction& t) { return t.findOperator("alice"); });
    ASSERT_TRUE(found);
    EXPECT_EQ(found->passwordHash, "$argon2id$hash");

    // Name and role are left empty because findSession fills them in from the operator the id
    // points to, as the check on the live session shows.
    OperatorSession session{"hash1", found->id, "", "", "csrf1", 100.0};
    admin([&](AdminTransaction& t) {
        // The second argument is the current time, 50, well before the session's end at 100.
        t.addSession(session, 50.0);
        return 0;
    });
    std::optional<OperatorSession> live =
        admin([](AdminTransaction& t) { return t.findSession("hash1", 99.0); });
    ASSERT_TRUE(live);
    EXPECT_EQ(std::tie(live->operatorName, live->role, live->csrfToken),
              std::make_tuple(alice.name, alice.role, session.csrfToken));
    // The end itself no longer counts as live: 99 finds the session, 100 does not.
    EXPECT_FALSE(admin([](AdminTransaction& t) { return t.findSession("hash1", 100.0); }))
        << "expired at its end";
    EXPECT_EQ(admin([](AdminTransaction& t) { return t.countSessions(99.0); }), 1);

    EXPECT_TRUE(admin([](AdminTransaction& t) { return t.removeOperator("alice"); }));
    // Asks for time 60, long before the session would expire, so only the operator's removal can
    // explain the empty result.
    EXPECT_FALSE(admin([](AdminTransaction& t) { return t.findSession("hash1", 60.0); }))
        << "removal ends sessions";
    EXPECT_FALSE(admin([](AdminTransaction& t) { return t.removeOperator("alice"); }));
}

TEST_P(StorageConsole, LoginFailuresAreCountedPerNameAndPerAddressWithinTheWindow) {
    admin([](AdminTransaction& t) {
        t.addLoginFailure("alice", "10.0.0.1", 10);
        t.addLoginFailure("alice", "10.0.0.2", 20);
        t.addLoginFailure("bob", "10.0.0.1", 30);
        return 0;
    });
    EXPECT_EQ(admin([](AdminTransaction& t) { return t.countLoginFailuresByName("alice", 0); }), 2);
    // One failure by alice and one by bob share this address, so it counts 2 although neither name
    // failed there twice.
    EXPECT_EQ(admin([](AdminTransaction& t) { return t.countLoginFailuresByAddress("10.0.0.1", 0); }), 2);
    // Only the failure at 20 lies after 15; the one at 10 has left the window.
    EXPECT_EQ(admin([](AdminTransaction& t) { return t.countLoginFailuresByName("alice", 15); }), 1);
    admin([](AdminTransaction& t) {
        t.pruneLoginFailures(25);
        return 0;
    });
    // Pruning at 25 drops the failures at 10 and 20, which leaves bob's at 30 for this address.
    EXPECT_EQ(admin([](AdminTransaction& t) { return t.countLoginFailuresByAddress("10.0.0.1", 0); }), 1);
}

TEST_P(StorageConsole, SearchFindsExactIdsAndCodesAndNicknamesByPartWithoutCase) {
    Account rowan = makeAccount("101");
    rowan.nickname = "RowanBlade";
    Account percent = makeAccount("102");
    percent.nickname = "100%_sure";
    Account other = makeAccount("103");
    // Differs from the name above only in having x in place of the percent sign, so it tells a
    // literal search from a pattern search.
    other.nickname = "100x_sure";
    for (const Account& a : {rowan, percent, other}) addAccount(a);

    struct Case {
        std::string text;
        std::vector<std::string> expected;
    };
    // Read as an SQL LIKE pattern, "%_" would match any name that is not empty and so find all
    // three accounts. Only u102 contains the two characters themselves.
    for (const Case& c : std::vector<Case>{{"owanbl", {"u101"}},
                                           {"ROWAN", {"u101"}},
                                           {"u102", {"u102"}},
                                           {std::to_string(other.friendCode), {"u103"}},
                                           {"%_", {"u102"}},  // taken literally, not as a pattern
                                           {"_sure", {"u102", "u103"}},
                                           {"nobody", {}}}) {
        EXPECT_EQ(userIdsFound(c.text), c.expected) << "search \"" << c.text << "\"";
    }
}

TEST_P(StorageConsole, AMailToAllReachesEachExistingAccountOnceAndNoLaterOne) {
    const int64_t first = addAccount("1");
    const int64_t second = addAccount("2");
    const int64_t id =
        admin([](AdminTransaction& t) { return t.addBroadcast(gift("EventReward", 50), "alice", 5); });
    // Created after the mail was sent, so it must never receive a copy, not even on its first
    // listing.
    const int64_t late = addAccount("3");

    std::unique_ptr<Storage> otherProcess = database->open();
    std::atomic<int> copies{0};
    // Six listings of the same account at once, three on each storage. A listing counts only if it
    // shows exactly one mail, so a duplicate and a missing copy both bring the total below 6.
    runConcurrently(6, [&](int i) {
        Storage& on = i % 2 ? *otherProcess : *storage;
        std::vector<Mail> mails =
            on.transact([&](StorageTransaction& tx) { return tx.unclaimedMails(first); });
        if (mails.size() == 1) ++copies;
    });
    EXPECT_EQ(copies.load(), 6) << "every listing shows the one copy, however many race";
    // Read again once the race is over, because a duplicate committed by a late thread could have
    // escaped the listings made during it.
    std::vector<Mail> mine = inTransaction([&](StorageTransaction& tx) { return tx.unclaimedMails(first); });
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_EQ(std::tie(mine[0].mailType, mine[0].value, mine[0].to),
              std::make_tuple("EventReward", 50, "u1"));
    // The claim uses the copy's own index and not the id of the mail to all, so it touches this
    // account's copy alone; the second account still has its own below.
    EXPECT_TRUE(storage->transact(
        [&](StorageTransaction& tx) { return tx.claimRewardMail(first, mine[0].uniqueIndex, 9); }));
    EXPECT_TRUE(inTransaction([&](StorageTransaction& tx) { return tx.unclaimedMails(first); }).empty())
        << "a claimed copy is not handed out again";

    EXPECT_EQ(inTransaction([&](StorageTransaction& tx) { return tx.unclaimedMails(second); }).size(), 1u);
    EXPECT_TRUE(inTransaction([&](StorageTransaction& tx) { return tx.unclaimedMails(late); }).empty());
    // The console's list keeps claimed mails, unlike the player's, and each copy carries the id of
    // the mail to all that it came from.
    std::vector<MailRecord> record = admin([&](AdminTransaction& t) { return t.mailsOf(first, 10); });
    ASSERT_EQ(record.size(), 1u);
    EXPECT_EQ(record[0].broadcastId, id);
    EXPECT_TRUE(record[0].claimed);
}

TEST_P(StorageConsole, ARemovedRankingEntryLeavesTheListTheRewardsAndStaysOutThatDay) {
    const int64_t cheat = addAccount("1");
    const int64_t honest = addAccount("2");
    const RankingBoard board = RankingBoard::Infinity;
    storage->transact([&](StorageTransaction& tx) {
        tx.submitRankingScore(board, 7, cheat, 999999, 1);
        tx.submitRankingScore(board, 7, honest, 10, 2);
    });
    EXPECT_TRUE(
        admin([&](AdminTransaction& t) { return t.removeRankingEntry(board, 7, cheat, "alice", 3); }));
    // A second removal reports false, since the entry is already gone.
    EXPECT_FALSE(
        admin([&](AdminTransaction& t) { return t.removeRankingEntry(board, 7, cheat, "alice", 3); }));
    // A score even higher than the removed one must not bring the account back on day 7.
    storage->transact([&](StorageTransaction& tx) { tx.submitRankingScore(board, 7, cheat, 1000000, 4); });

    std::vector<RankingEntry> top =
        inTransaction([&](StorageTransaction& tx) { return tx.rankingTop(board, 7, 10); });
    ASSERT_EQ(top.size(), 1u);
    EXPECT_EQ(top[0].rowId, honest);
    EXPECT_FALSE(inTransaction([&](StorageTransaction& tx) { return tx.rankingOf(board, 7, cheat); }));
    // Rewards the one entry left. If the removed entry still counted as unrewarded, day 7 would
    // stay pending for good.
    storage->transact([&](StorageTransaction& tx) { tx.markRankingRewarded(board, 7, honest, 5); });
    EXPECT_TRUE(
        inTransaction([&](StorageTransaction& tx) { return tx.rankingDaysPending(board, 8); }).empty())
        << "the removed entry is owed no reward";
    std::vector<RankingRemoval> removed =
        admin([&](AdminTransaction& t) { return t.rankingRemovals(board, 7); });
    ASSERT_EQ(removed.size(), 1u);
    // The record holds the score at the time of removal, 999999, and not the 1000000 sent in
    // afterwards.
    EXPECT_EQ(std::tie(removed[0].userId, removed[0].score, removed[0].removedBy),
              std::make_tuple("u1", 999999, "alice"));
    // The removal bars the account for one day of the board, not from the board as a whole.
    storage->transact([&](StorageTransaction& tx) { tx.submitRankingScore(board, 8, cheat, 5, 6); });
    EXPECT_EQ(inTransaction([&](StorageTransaction& tx) { return tx.rankingTop(board, 8, 10); }).size(), 1u)
        << "the next day the account ranks again";
}

TEST_P(StorageConsole, DailyFiguresCountSavesActivePlayersAndPurchasesPerDay) {
    const int64_t a = addAccount("1");
    const int64_t b = addAccount("2");
    save(a, withJewels(1), kDayStart + 10);
    save(a, withJewels(2), kDayStart + 20);
    save(b, withJewels(3), kDayStart + 30);
    save(b, withJewels(4), kDayStart + 86400 + 5);
    storage->transact([&](StorageTransaction& tx) {
        // The last field decides the day; the one before it, here 1, would put the purchase in
        // 1970.
        tx.recordPurchase(a, Purchase{"order-1", "jpcd_5000", 3, 5750, 1, kDayStart + 40});
    });
    std::vector<DailyStats> days = admin([](AdminTransaction& t) { return t.dailyStats(20445, 20446); });
    ASSERT_EQ(days.size(), 2u);
    // Three saves by two players: a saved twice but is one active player. The jewels sold are the
    // 5750 of the purchase as it stands, not multiplied by the 3 before it.
    EXPECT_EQ(std::tie(days[0].saves, days[0].activePlayers, days[0].purchases, days[0].jewelsSold),
              std::make_tuple(3, 2, 1, 5750));
    EXPECT_EQ(std::tie(days[1].saves, days[1].activePlayers, days[1].purchases), std::make_tuple(1, 1, 0));
    DashboardTotals totals = admin([](AdminTransaction& t) { return t.totals(20446); });
    // On day 20446 only b has saved, but a's saves the day before still fall within the week.
    EXPECT_EQ(std::tie(totals.players, totals.activeToday, totals.activeWeek), std::make_tuple(2, 1, 2));
    EXPECT_EQ(totals.newToday, 0);
    // Creation times come from the real clock and not from the test's fixed days, so new accounts
    // have to be looked for under the real day number.
    const int32_t today = static_cast<int32_t>(std::time(nullptr) / 86400);
    EXPECT_EQ(admin([&](AdminTransaction& t) { return t.totals(today); }).newToday, 2)
        << "accounts are stamped with the wall clock's time at creation";
}

TEST_P(StorageConsole, BansWithAnEndAreLiftedOnceTheEndHasPassed) {
    const int64_t until = addAccount("1");
    const int64_t forever = addAccount("2");
    storage->transact([&](StorageTransaction& tx) {
        tx.setBan(until, true, "bot");
        // The end is set in the same transaction as the ban, so no other process can see the ban
        // without it.
        tx.admin().setBanUntil(until, 100);
        tx.setBan(forever, true, "fraud");
    });
    EXPECT_TRUE(admin([](AdminTransaction& t) { return t.liftExpiredBans(99); }).empty());
    // At 99 nothing is lifted, at 100 the ban is: the end itself counts as passed. The account
    // banned without an end must not appear, so a missing end may not be treated as one long past.
    std::vector<AccountSummary> lifted = admin([](AdminTransaction& t) { return t.liftExpiredBans(100); });
    ASSERT_EQ(lifted.size(), 1u);
    EXPECT_EQ(lifted[0].userId, "u1");
    EXPECT_FALSE(inTransaction([](StorageTransaction& tx) { return tx.findAccountByUserId("u1"); })->banned);
    EXPECT_TRUE(inTransaction([](StorageTransaction& tx) { return tx.findAccountByUserId("u2"); })->banned);
}

TEST_P(StorageConsole, MessagesAreHandledAndPurchasesRefundedOnce) {
    const int64_t row = addAccount("1");
    storage->transact([&](StorageTransaction& tx) {
        tx.addPlayerMessage(row, "<img src=x onerror=alert(1)>", 1);
        tx.addPlayerMessage(row, "second", 2);
        tx.recordPurchase(row, Purchase{"order-1", "jpcd_5000", 3, 5750, 1, 3});
    });
    // With true only open messages are listed, which is why the same call returns one fewer after
    // the first is handled.
    std::vector<PlayerMessage> open = admin([](AdminTransaction& t) { return t.playerMessages(true, 10); });
    ASSERT_EQ(open.size(), 2u);
    EXPECT_EQ(open[0].text, "second") << "newest first";
    // Storage neither strips nor escapes the text, so a page that shows it has to do the escaping.
    EXPECT_EQ(open[1].text, "<img src=x onerror=alert(1)>") << "stored as sent";
    EXPECT_TRUE(
        admin([&](AdminTransaction& t) { return t.markMessageHandled(open[1].id, "alice", "thanks", 4); }));
    // The second operator is refused and must not overwrite the first; the lookup by id below
    // still finds the handled message under alice's name.
    EXPECT_FALSE(admin([&](AdminTransaction& t) { return t.markMessageHandled(open[1].id, "bob", "", 5); }));
    EXPECT_EQ(admin([](AdminTransaction& t) { return t.playerMessages(true, 10); }).size(), 1u);
    EXPECT_EQ(admin([&](AdminTransaction& t) { return t.playerMessage(open[1].id); })->handledBy, "alice");

    EXPECT_TRUE(admin([](AdminTransaction& t) { return t.markRefund("order-1", "alice", 6); }));
    EXPECT_FALSE(admin([](AdminTransaction& t) { return t.markRefund("order-1", "alice", 7); }));
    // An unknown order and one already refunded both give false, so the result alone does not tell
    // a caller which it was.
    EXPECT_FALSE(admin([](AdminTransaction& t) { return t.markRefund("no-such-order", "alice", 7); }));
    EXPECT_EQ(admin([&](AdminTransaction& t) { return t.purchases(row, 10); })[0].refundedBy, "alice");
}

TEST_P(StorageConsole, SavePairsCarryThePurchasesAndJewelMailsClaimedBetweenThem) {
    const int64_t row = addAccount("1");
    // The opening save has none before it, so it only serves as the earlier half of the pair that
    // the save at 2000 completes.
    save(row, withJewels(100), 1000);
    int32_t mail = 0;
    storage->transact([&](StorageTransaction& tx) {
        tx.recordPurchase(row, Purchase{"order-1", "jpcd_5000", 3, 500, 1, 1500});
        mail = tx.addMail(row, gift("EventReward", 30));
        tx.addMail(row, gift("InfinityReward", 7));  // items, not jewels
    });
    storage->transact([&](StorageTransaction& tx) {
        // Claims both mails at 1600, between the saves at 1000 and 2000. The listing is a separate
        // vector, so claiming during the loop does not disturb it.
        for (const Mail& m : tx.unclaimedMails(row)) tx.claimRewardMail(row, m.uniqueIndex, 1600);
    });
    save(row, withJewels(900), 2000);
    std::vector<SavePair> pairs = admin([](AdminTransaction& t) { return t.savePairs(0, 10); });
    ASSERT_EQ(pairs.size(), 1u) << "the first save has no pair";
    // The mailed jewels are 30 and not 37, because the InfinityReward of 7 is left out. Purchases
    // and mails explain 530 of the rise from 100 to 900; the pair reports these figures and leaves
    // any judgement to its reader.
    EXPECT_EQ(
        std::tie(pairs[0].previousSavedAt, pairs[0].savedAt, pairs[0].purchasedJewels, pairs[0].mailedJewels),
        std::make_tuple(1000.0, 2000.0, 500, 30));
    EXPECT_EQ(pairs[0].previousCharInfo, withJewels(100).charInfo);
    EXPECT_NE(mail, 0);
}

TEST_P(StorageConsole, TheAuditLogPagesNewestFirst) {
    admin([](AdminTransaction& t) {
        // The targets u1 to u5 are added in order, so the newest entry is u5.
        for (int i = 1; i <= 5; ++i) t.addAudit({0, "alice", "ban", "u" + std::to_string(i), "", double(i)});
        return 0;
    });
    std::vector<AuditEntry> page = admin([](AdminTransaction& t) { return t.auditLog(0, 2); });
    ASSERT_EQ(page.size(), 2u);
    EXPECT_EQ(page[0].target, "u5");
    // The first argument is the id to continue below, with 0 for the start. The first page held u5
    // and u4; passing u4's id gives u3, u2 and u1, without repeating u4.
    std::vector<AuditEntry> older = admin([&](AdminTransaction& t) { return t.auditLog(page[1].id, 10); });
    ASSERT_EQ(older.size(), 3u);
    EXPECT_EQ(older[0].target, "u3");
}

}  // namespace
}  // namespace storagetest

namespace storagetest {
namespace {

// A save checks the session's key, then stores. When an operator's restore (a new version and a
// fresh key) commits in between, the save must not land on top of the restore: its transaction
// runs again, sees the new key and refuses.
TEST_P(StorageConsole, ASaveWhoseSessionEndedMeanwhileRunsAgainAndSeesTheNewKey) {
    Account account = makeAccount("1");
    account.loginKey = 111;
    const int64_t row = addAccount(account);
    std::unique_ptr<Storage> operatorProcess = database->open();
    // The two flags force one fixed order: the save reads the key, the restore commits, and only
    // then does the save go on to write.
    std::atomic<bool> checked{false}, restored{false};
    std::atomic<int> runs{0};
    std::thread restore([&] {
        while (!checked) std::this_thread::yield();
        // Commits while the first run of the save is still open and waiting, so this needs
        // storages whose transactions do not shut each other out from start to end.
        operatorProcess->transact([&](StorageTransaction& tx) {
            tx.saveProfile(row, withJewels(7), 10, 10);
            tx.setLoginKey(row, 222, 1.0);
        });
        // Set after transact has returned, so whoever sees the flag knows that the restore is
        // committed.
        restored = true;
    });
    // The first run reads key 111, waits for the restore and writes 999 jewels, but its commit
    // must not succeed because the key it read has changed. The next run reads 222 and returns
    // false without writing.
    const bool saved = storage->transact([&](StorageTransaction& tx) {
        ++runs;
        // The key must be read before checked is set. Otherwise the restore could commit first,
        // the first run would already see 222, and no conflict would be tested.
        const bool keyGood = tx.findAccountByUserId("u1")->loginKey == 111;
        // exchange returns the old value, so only the first run signals and waits; later runs go
        // straight on.
        if (!checked.exchange(true)) {
            while (!restored) std::this_thread::yield();
        }
        if (!keyGood) return false;
        tx.saveProfile(row, withJewels(999), 11, 10);
        return true;
    });
    // The thread uses this function's locals by reference, so it has to end before they do.
    restore.join();
    EXPECT_FALSE(saved) << "the stale session's save was stored";
    // At least 2 and not exactly 2, since a storage may rerun the transaction more often than this
    // conflict requires.
    EXPECT_GE(runs.load(), 2);
    EXPECT_EQ(inTransaction([&](StorageTransaction& tx) { return tx.latestProfile(row); })->charInfo,
              withJewels(7).charInfo);
}

}  // namespace
}  // namespace storagetest
