// SQLite storage on a real file: the schema is migrated once, a failed request leaves no trace,
// data survives reopening, and requests from many threads at once all land.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <thread>
#include <vector>

#include "server/storage/SqliteMigrations.h"
#include "server/storage/SqliteStorage.h"
#include "server/storage/StorageError.h"

namespace {

// These tests drive SqliteStorage through transact on a real database file and check what later
// transactions can read back. The helper turns a numeric string into a record whose user id,
// identity and friend code all derive from that number, so different numbers never collide: "7"
// gives "u7", "id7" and 10000007. The fixture hands each test a path and deletes the database
// afterwards, so every test starts without a file.
Account account(const std::string& n) {
    Account a;
    a.userId = "u" + n;
    a.identity = "id" + n;
    a.securityCode = "1234";
    a.friendCode = 10000000 + std::stoi(n);
    a.shopBuyState = "0,0";
    return a;
}

class SqliteFile : public ::testing::Test {
  protected:
    // Runs after the test body, when a storage object local to that body is already destroyed.
    // SQLite can leave -wal and -shm files beside the database; std::remove merely returns an
    // error for one that is absent.
    void TearDown() override {
        for (const char* suffix : {"", "-wal", "-shm"}) std::remove((path + suffix).c_str());
    }
    // Tests run as parallel processes: each gets a database file of its own.
    std::string path = ::testing::TempDir() + "server_storage_test_" + std::to_string(getpid()) + ".db";
};

}  // namespace

TEST_F(SqliteFile, MigratesOnceAndKeepsDataAcrossReopening) {
    {
        SqliteStorage storage(path);
        // Takes the last migration as the newest, which holds only while the list stays in
        // ascending version order.
        EXPECT_EQ(storage.schemaVersion(), SqliteMigrations::all().back().version);
        storage.transact([](StorageTransaction& tx) {
            int64_t row = tx.createAccount(account("1"));
            tx.saveProfile(row, ProfileStrings{"a", "b", "c", "d", "e", "f", "g", "h"}, 5.0, 10);
        });
    }
    SqliteStorage reopened(path);
    reopened.transact([](StorageTransaction& tx) {
        auto found = tx.findAccountByIdentity("id1");
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(found->userId, "u1");
        // "e" is the fifth initializer above, so this also depends on the member order of
        // ProfileStrings.
        EXPECT_EQ(tx.latestProfile(found->rowId)->weaponDeck, "e");
    });
}

TEST_F(SqliteFile, AFailedRequestChangesNothing) {
    SqliteStorage storage(path);
    EXPECT_THROW(storage.transact([](StorageTransaction& tx) {
        tx.createAccount(account("1"));
        throw std::runtime_error("refused half-way");
    }),
                 std::runtime_error);
    // A constraint failure (a second account with the same identity) rolls back the whole request.
    storage.transact([](StorageTransaction& tx) { tx.createAccount(account("2")); });
    EXPECT_THROW(storage.transact([](StorageTransaction& tx) {
        // This insert is valid by itself, so the absence of id3 below shows that earlier writes of
        // the failed request are undone too.
        Account other = account("3");
        tx.createAccount(other);
        Account duplicate = account("4");
        // Only the identity collides with account 2; the user id and friend code stay unique.
        duplicate.identity = "id2";
        tx.createAccount(duplicate);
    }),
                 StorageError);
    storage.transact([](StorageTransaction& tx) {
        EXPECT_FALSE(tx.findAccountByIdentity("id1"));
        EXPECT_FALSE(tx.findAccountByIdentity("id3"));
        EXPECT_TRUE(tx.findAccountByIdentity("id2"));
    });
}

TEST_F(SqliteFile, ConcurrentSavesAllLand) {
    SqliteStorage storage(path);
    constexpr int kThreads = 8;
    constexpr int kSaves = 25;
    // Sized before the threads start; each thread then reads only its own element, so no lock is
    // needed.
    std::vector<int64_t> rows(kThreads);
    storage.transact([&](StorageTransaction& tx) {
        for (int t = 0; t < kThreads; ++t) rows[t] = tx.createAccount(account(std::to_string(t + 1)));
    });
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kSaves; ++i) {
                storage.transact([&](StorageTransaction& tx) {
                    ProfileStrings p;
                    p.questValue = std::to_string(i);
                    tx.saveProfile(rows[t], p, i, 100);
                });
            }
        });
    }
    for (auto& thread : threads) thread.join();
    storage.transact([&](StorageTransaction& tx) {
        for (int t = 0; t < kThreads; ++t) {
            std::vector<ProfileVersion> versions = tx.profileVersions(rows[t]);
            ASSERT_EQ(versions.size(), static_cast<size_t>(kSaves));
            // The newest version comes first: a thread saves 0 to 24 in order, so the front holds
            // "24".
            EXPECT_EQ(versions.front().strings.questValue, std::to_string(kSaves - 1));
        }
    });
}

// SQLite can create a missing file but not its missing parent folder, so the constructor throws.
TEST(SqliteStorage, UnopenablePathIsAStorageError) {
    EXPECT_THROW(SqliteStorage("/nonexistent-dir/sub/game.db"), StorageError);
}
