// What only the PostgreSQL storage has: migrations shared by processes that start together, a
// bounded pool, reconnecting after the server drops a connection, running a transaction again
// after a deadlock; and the storage factory's URL handling.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <pqxx/connection>
#include <pqxx/nontransaction>
#include <thread>

#include "server/core/ServerLog.h"
#include "server/storage/PgMigrations.h"
#include "server/storage/PgStorage.h"
#include "server/storage/StorageFactory.h"
#include "tests/storage/StorageFixture.h"

namespace storagetest {
namespace {

class PostgresStorage : public ::testing::Test {
  protected:
    void SetUp() override {
        PB_REQUIRE_BACKEND(Backend::Postgres);
        ServerLog::setQuiet(true);
        database = std::make_unique<TestDatabase>(Backend::Postgres);
    }
    void TearDown() override {
        database.reset();
        ServerLog::setQuiet(false);
    }
    // A statement on the test database outside any storage.
    pqxx::result direct(const std::string& sql) {
        pqxx::connection connection(database->url());
        pqxx::nontransaction tx(connection);
        return tx.exec(sql);
    }

    std::unique_ptr<TestDatabase> database;
};

TEST_F(PostgresStorage, SeveralProcessesStartingAtOnceMigrateOnce) {
    constexpr int kProcesses = 6;
    std::vector<int> versions(kProcesses);
    runConcurrently(kProcesses, [&](int i) { versions[i] = PgStorage(database->url(), 1).schemaVersion(); });
    for (int version : versions) EXPECT_EQ(version, PgMigrations::all().back().version);
    EXPECT_EQ(direct("SELECT COUNT(*) FROM schema_migrations")[0][0].as<int>(),
              static_cast<int>(PgMigrations::all().size()));
}

TEST_F(PostgresStorage, TransactionsBeyondThePoolWaitForAConnection) {
    PgStorage storage(database->url(), 2);
    std::atomic<int> inside{0}, most{0};
    runConcurrently(8, [&](int i) {
        storage.transact([&](StorageTransaction& tx) {
            int now = ++inside;
            int seen = most.load();
            while (now > seen && !most.compare_exchange_weak(seen, now)) {
            }
            tx.createAccount(makeAccount("pool" + std::to_string(i)));
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            --inside;
        });
    });
    EXPECT_LE(most.load(), 2);
    EXPECT_EQ(direct("SELECT COUNT(*) FROM accounts")[0][0].as<int>(), 8);
}

TEST_F(PostgresStorage, ReconnectsAfterTheServerDropsItsConnections) {
    PgStorage storage(database->url(), 2);
    storage.transact([](StorageTransaction& tx) { tx.createAccount(makeAccount("1")); });
    // An operator restart or a failover: every session of this database is cut.
    direct(
        "SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = current_database() AND "
        "pid <> pg_backend_pid()");
    std::optional<Account> found;
    storage.transact([&](StorageTransaction& tx) { found = tx.findAccountByIdentity("id1"); });
    EXPECT_TRUE(found.has_value());
}

TEST_F(PostgresStorage, ADatabaseThatGoesAwayFailsEachRequestWithoutHoldingThePool) {
    PgStorage storage(database->url(), 1);
    storage.transact([](StorageTransaction& tx) { tx.createAccount(makeAccount("1")); });
    pqxx::connection server(*TestDatabase::postgresServerUrl());
    pqxx::nontransaction(server).exec("DROP DATABASE " + server.quote_name(database->name()) +
                                      " WITH (FORCE)");
    // A one-connection pool that kept a failed connection's place would hang the second request.
    for (int request = 0; request < 3; ++request) {
        EXPECT_THROW(storage.transact([](StorageTransaction& tx) { tx.findAccountByIdentity("id1"); }),
                     StorageError);
    }
}

TEST_F(PostgresStorage, ADeadlockedTransactionRunsAgainAndBothLand) {
    PgStorage storage(database->url(), 2);
    int64_t a = 0, b = 0;
    storage.transact([&](StorageTransaction& tx) {
        a = tx.createAccount(makeAccount("1"));
        b = tx.createAccount(makeAccount("2"));
    });
    std::atomic<int> attempts{0}, holding{0};
    // Each takes one row, waits (on its first attempt) until the other holds the other row, then
    // takes that one too: the server aborts one of them, which must run again and succeed.
    // Each transact returns what its committing run returned: the aborted attempt's value is dropped.
    runConcurrently(2, [&](int i) {
        const int64_t first = i ? b : a, second = i ? a : b;
        bool firstAttempt = true;
        int runs = 0;
        const int committedRun = storage.transact([&](StorageTransaction& tx) {
            ++attempts;
            const int run = ++runs;
            tx.setLoginKey(first, 10 + i, 1.0);
            if (firstAttempt) {
                firstAttempt = false;
                ++holding;
                auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
                while (holding.load() < 2 && std::chrono::steady_clock::now() < giveUp)
                    std::this_thread::yield();
            }
            tx.setLoginKey(second, 10 + i, 1.0);
            return run;
        });
        EXPECT_EQ(committedRun, runs) << "thread " << i;
    });
    // At least one run was aborted and ran again. Which runs the server aborts is its choice: in one
    // full run on a quiet machine both transactions needed a second run (4 runs in all).
    EXPECT_GE(attempts.load(), 3);
    EXPECT_LE(attempts.load(), 4);
    pqxx::result keys = direct("SELECT DISTINCT login_key FROM accounts");
    EXPECT_EQ(keys.size(), 1u);  // the one that ran last set both rows
}

TEST(PostgresSchema, HasEveryMigrationTheSqliteSchemaHas) {
    std::vector<int> postgres, sqlite;
    for (const Migration& m : PgMigrations::all()) postgres.push_back(m.version);
    for (const Migration& m : SqliteMigrations::all()) sqlite.push_back(m.version);
    EXPECT_EQ(postgres, sqlite);
}

TEST(StorageFactory, LogsDatabaseUrlsWithoutTheirPasswords) {
    const std::pair<const char*, const char*> cases[] = {
        {"postgresql://game:s3cret@db.local:5432/game", "postgresql://game:***@db.local:5432/game"},
        {"postgres://game:p%40ss@db.local/game?sslmode=require",
         "postgres://game:***@db.local/game?sslmode=require"},
        {"postgresql://db.local/game?user=game&password=s3cret&sslmode=require",
         "postgresql://db.local/game?user=game&password=***&sslmode=require"},
        {"postgresql://game@db.local/game", "postgresql://game@db.local/game"},
        {"sqlite:/var/lib/game/game.db", "sqlite:/var/lib/game/game.db"},
    };
    for (const auto& [url, logged] : cases) EXPECT_EQ(StorageFactory::redacted(url), logged);
}

TEST(StorageFactory, AnUnknownOrUnreachableDatabaseIsAStorageErrorThatHidesThePassword) {
    const char* cases[] = {
        "mysql://game:s3cret@127.0.0.1/game",
        "postgresql://game:s3cret@127.0.0.1:1/game",  // nothing listens on port 1
        "postgresql://game:s3cret@127.0.0.1:1/game?connect_timeout=x",
        "sqlite:/nonexistent-dir/sub/game.db",
    };
    for (const char* url : cases) {
        try {
            StorageFactory::open(url);
            ADD_FAILURE() << url << " opened";
        } catch (const StorageError& failure) {
            EXPECT_EQ(std::string(failure.what()).find("s3cret"), std::string::npos) << failure.what();
        }
    }
    EXPECT_TRUE(StorageFactory::recognises("postgresql://h/db"));
    EXPECT_TRUE(StorageFactory::recognises("sqlite:g.db"));
    EXPECT_FALSE(StorageFactory::recognises("sqlite:"));
    EXPECT_FALSE(StorageFactory::recognises("mysql://h/db"));
}

}  // namespace
}  // namespace storagetest
