// Accounts, sessions and profile versions on both storages, and transactions that commit whole or
// not at all.
#include <stdexcept>
#include <vector>

#include "server/storage/SqliteMigrations.h"
#include "server/storage/StorageFactory.h"
#include "tests/storage/StorageFixture.h"

namespace storagetest {
namespace {

class StorageAccounts : public StorageCase {};
PB_ON_BOTH_STORAGES(StorageAccounts);

TEST_P(StorageAccounts, CreatedAccountIsFoundByEachKeyWithEveryField) {
    Account made = makeAccount("1");
    made.loginKey = 77;
    made.banned = true;
    made.banReason = "chargeback";
    // A quarter second is exact in binary, so a storage that rounds to whole seconds, or keeps
    // only single precision, fails the comparison below.
    made.hackBanUntil = 1700000123.25;
    // Text outside ASCII and a single quote must both come back unchanged, which fails if the name
    // is re-encoded or pasted unescaped into SQL.
    made.nickname = "名前 with ' quote";
    const int64_t row = addAccount(made);
    made.rowId = row;
    storage->transact([&](StorageTransaction& tx) {
        // All three lookups run before the first check, each by a different key, and have to
        // return the same row in full.
        for (const std::optional<Account>& found :
             {tx.findAccountByIdentity("id1"), tx.findAccountByUserId("u1"),
              tx.findAccountByFriendCode(made.friendCode)}) {
            ASSERT_TRUE(found.has_value());
            EXPECT_EQ(found->rowId, row);
            EXPECT_EQ(found->userId, made.userId);
            EXPECT_EQ(found->identity, made.identity);
            EXPECT_EQ(found->nickname, made.nickname);
            EXPECT_EQ(found->securityCode, made.securityCode);
            EXPECT_EQ(found->friendCode, made.friendCode);
            EXPECT_EQ(found->loginKey, 77);
            EXPECT_EQ(found->shopBuyState, made.shopBuyState);
            EXPECT_TRUE(found->banned);
            EXPECT_EQ(found->banReason, "chargeback");
            EXPECT_DOUBLE_EQ(found->hackBanUntil, 1700000123.25);
        }
        EXPECT_TRUE(tx.userIdTaken("u1"));
        EXPECT_FALSE(tx.userIdTaken("u2"));
        EXPECT_TRUE(tx.friendCodeTaken(made.friendCode));
        EXPECT_FALSE(tx.friendCodeTaken(made.friendCode + 1));
        EXPECT_FALSE(tx.findAccountByIdentity("u1"));  // the user id is not an identity
        EXPECT_FALSE(tx.findAccountByFriendCode(made.friendCode + 1));
    });
}

TEST_P(StorageAccounts, SessionBanAndShopChangesTouchOnlyTheirAccount) {
    const int64_t mine = addAccount("1");
    const int64_t other = addAccount("2");
    storage->transact([&](StorageTransaction& tx) {
        tx.setLoginKey(mine, 123456, 1.0);
        tx.setBan(mine, true, "reason");
        tx.setHackBanUntil(mine, 1800000000.5);
        tx.setShopBuyState(mine, "1,2,3");
        // The report itself is not read back here; it is written to show that it disturbs neither
        // account's other fields.
        tx.addHackReport(mine, "speed", 5.0);
    });
    // Reading in new transactions checks what was committed, not what the writing transaction
    // could see of its own changes.
    Account a = inTransaction([](StorageTransaction& tx) { return *tx.findAccountByUserId("u1"); });
    Account b = inTransaction([](StorageTransaction& tx) { return *tx.findAccountByUserId("u2"); });
    EXPECT_EQ(a.rowId, mine);
    EXPECT_EQ(a.loginKey, 123456);
    EXPECT_TRUE(a.banned);
    EXPECT_EQ(a.banReason, "reason");
    EXPECT_DOUBLE_EQ(a.hackBanUntil, 1800000000.5);
    EXPECT_EQ(a.shopBuyState, "1,2,3");
    EXPECT_EQ(b.rowId, other);
    // Account 2 was never written to, so an update that missed its row condition would show here
    // as 123456 in place of -1.
    EXPECT_EQ(b.loginKey, -1);
    EXPECT_FALSE(b.banned);
    EXPECT_EQ(b.shopBuyState, "0,0");
    storage->transact([&](StorageTransaction& tx) { tx.setBan(mine, false, ""); });
    EXPECT_FALSE(inTransaction([](StorageTransaction& tx) { return tx.findAccountByUserId("u1")->banned; }));
}

TEST_P(StorageAccounts, ProfileVersionsKeepTheNewestAndPruneTheRest) {
    const int64_t row = addAccount("1");
    const int64_t other = addAccount("2");
    // An account that has never saved gives no profile at all, which callers can tell apart from a
    // saved profile of empty strings.
    EXPECT_FALSE(inTransaction([&](StorageTransaction& tx) { return tx.latestProfile(row); }));
    for (int i = 1; i <= 5; ++i) {
        storage->transact([&](StorageTransaction& tx) {
            ProfileStrings p{"c" + std::to_string(i), "r", "p", "i", "d", "w", "q", "g"};
            // The last argument is how many versions to keep. With 3, the fourth save drops
            // version 1 and the fifth drops version 2, leaving 5, 4 and 3.
            tx.saveProfile(row, p, 1766443552.123457 + i, 3);
        });
    }
    // One save on another account shows that numbering and pruning are per account: it must
    // neither push out a version of the first account nor be pruned along with them.
    storage->transact([&](StorageTransaction& tx) { tx.saveProfile(other, ProfileStrings{}, 1.0, 3); });
    std::vector<ProfileVersion> versions =
        inTransaction([&](StorageTransaction& tx) { return tx.profileVersions(row); });
    ASSERT_EQ(versions.size(), 3u);
    for (size_t i = 0; i < versions.size(); ++i) {
        // Versions come newest first: index 0 is save 5 and index 2 is save 3. Pruning does not
        // renumber the ones that stay.
        const int saved = 5 - static_cast<int>(i);
        EXPECT_EQ(versions[i].version, saved);
        EXPECT_DOUBLE_EQ(versions[i].savedAt, 1766443552.123457 + saved);
        EXPECT_EQ(versions[i].strings.charInfo, "c" + std::to_string(saved));
    }
    // Each of the eight strings has a different value, so two columns swapped between writing and
    // reading would show.
    EXPECT_EQ(versions[0].strings, (ProfileStrings{"c5", "r", "p", "i", "d", "w", "q", "g"}));
    EXPECT_EQ(inTransaction([&](StorageTransaction& tx) { return tx.latestProfile(row); })->charInfo, "c5");
    EXPECT_EQ(inTransaction([&](StorageTransaction& tx) { return tx.profileVersions(other); }).size(), 1u);
}

TEST_P(StorageAccounts, ConcurrentSavesFromTwoProcessesAllLandWithDistinctVersions) {
    const int64_t row = addAccount("1");
    // A second Storage on the same database stands in for another server process. Threads 1, 3 and
    // 5 save through it and threads 0, 2 and 4 through the fixture's own, so locking inside one
    // object is not enough to order the saves.
    std::unique_ptr<Storage> second = database->open();
    constexpr int kThreads = 6, kSaves = 15;
    runConcurrently(kThreads, [&](int t) {
        Storage& on = t % 2 ? *second : *storage;
        for (int i = 0; i < kSaves; ++i) {
            on.transact([&](StorageTransaction& tx) {
                ProfileStrings p;
                p.questValue = std::to_string(t) + ":" + std::to_string(i);
                // The limit of 1000 is far above the 90 saves made, so nothing is pruned and a
                // missing version means a lost save. The save time is just i and repeats across
                // threads, so it cannot supply the order checked below.
                tx.saveProfile(row, p, i, 1000);
            });
        }
    });
    std::vector<ProfileVersion> versions =
        inTransaction([&](StorageTransaction& tx) { return tx.profileVersions(row); });
    ASSERT_EQ(versions.size(), static_cast<size_t>(kThreads * kSaves));
    // The versions must run from 90 down to 1 without a gap or a repeat. Two saves that both took
    // the same newest number as their base would break the run.
    for (size_t i = 0; i < versions.size(); ++i)
        EXPECT_EQ(versions[i].version, kThreads * kSaves - static_cast<int64_t>(i));
}

class StorageTransactions : public StorageCase {};
PB_ON_BOTH_STORAGES(StorageTransactions);

TEST_P(StorageTransactions, WorkThatThrowsLeavesNoTraceAndTheErrorPropagates) {
    const int64_t row = addAccount("1");
    // The work writes an account, a profile, a mail and a login key before it throws, so the
    // rollback is checked for each kind of change.
    EXPECT_THROW(storage->transact([&](StorageTransaction& tx) {
        tx.createAccount(makeAccount("2"));
        tx.saveProfile(row, ProfileStrings{}, 1.0, 5);
        tx.addMail(row, Mail{0, "op", "u1", "t", "Jewel", 0, 5, "m"});
        tx.setLoginKey(row, 99, 1.0);
        // This error comes from the work and not from the database, and it has to reach the caller
        // still catchable as std::logic_error.
        throw std::logic_error("refused half-way");
    }),
                 std::logic_error);
    storage->transact([&](StorageTransaction& tx) {
        EXPECT_FALSE(tx.findAccountByIdentity("id2"));
        EXPECT_FALSE(tx.latestProfile(row));
        EXPECT_TRUE(tx.unclaimedMails(row).empty());
        EXPECT_EQ(tx.findAccountByUserId("u1")->loginKey, -1);
    });
}

TEST_P(StorageTransactions, ABrokenConstraintIsAStorageErrorAndRollsBackTheWholeRequest) {
    addAccount("1");
    const Account first = inTransaction([](StorageTransaction& tx) { return *tx.findAccountByUserId("u1"); });
    // Each case copies a single key from the stored account into an otherwise new one, so exactly
    // one uniqueness rule is broken and a failure names it. The lambdas capture nothing, which
    // lets them convert to plain function pointers.
    struct Case {
        const char* name;
        void (*copyKey)(Account& duplicate, const Account& first);
    } cases[] = {
        {"same identity", [](Account& a, const Account& f) { a.identity = f.identity; }},
        {"same user id", [](Account& a, const Account& f) { a.userId = f.userId; }},
        {"same friend code", [](Account& a, const Account& f) { a.friendCode = f.friendCode; }},
    };
    for (const Case& c : cases) {
        Account duplicate = makeAccount("9");
        c.copyKey(duplicate, first);
        EXPECT_THROW(storage->transact([&](StorageTransaction& tx) {
            // This account is valid and goes in before the duplicate. Finding id3 afterwards would
            // mean that only the failing statement was undone and not the whole transaction.
            tx.createAccount(makeAccount("3"));
            tx.createAccount(duplicate);
        }),
                     StorageError)
            << c.name;
        EXPECT_FALSE(inTransaction([](StorageTransaction& tx) { return tx.findAccountByIdentity("id3"); }))
            << c.name;
    }
    // The storage still serves requests after the failures.
    EXPECT_GT(addAccount("4"), 0);
}

TEST_P(StorageTransactions, WorkThatStartsAnotherTransactionIsRefusedAndRolledBack) {
    EXPECT_THROW(storage->transact([&](StorageTransaction& tx) {
        tx.createAccount(makeAccount("1"));
        // The inner call is refused with a StorageError that the outer work does not catch, so it
        // ends the outer transaction too. That is why id1, created before the inner call, must be
        // gone as well as id2.
        storage->transact([](StorageTransaction& inner) { inner.createAccount(makeAccount("2")); });
    }),
                 StorageError);
    EXPECT_FALSE(inTransaction([](StorageTransaction& tx) { return tx.findAccountByIdentity("id1"); }));
    EXPECT_FALSE(inTransaction([](StorageTransaction& tx) { return tx.findAccountByIdentity("id2"); }));
}

TEST_P(StorageTransactions, ReopeningMigratesNothingAndKeepsTheData) {
    const int64_t row = addAccount("1");
    // The fixture's storage is closed first, so the data has to come from the database itself.
    // From here on storage is empty, and the read below must be given the reopened one.
    storage.reset();
    OpenedStorage reopened = StorageFactory::open(database->url());
    // The newest SQLite migration number is expected whichever storage the test runs on, so both
    // schemas must report the same version.
    EXPECT_EQ(reopened.schemaVersion, SqliteMigrations::all().back().version);
    EXPECT_EQ(inTransaction([](StorageTransaction& tx) { return tx.findAccountByIdentity("id1")->rowId; },
                            reopened.storage.get()),
              row);
}

}  // namespace
}  // namespace storagetest
