// Group commit on an SQLite file: many callers' transactions land, a failing one in a batch is undone
// alone, nested use is refused, read-only work runs beside a busy writer, and closing waits for the
// work in flight.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "server/core/ServerLog.h"
#include "server/storage/SqliteStorage.h"
#include "server/storage/StorageError.h"

namespace {

Account account(const std::string& name) {
    static std::atomic<int32_t> friendCodes{10000000};
    Account a;
    a.userId = "u-" + name;
    a.identity = "id-" + name;
    a.securityCode = "1234";
    a.friendCode = friendCodes++;
    a.shopBuyState = "0";
    return a;
}

// A gate a work can wait at, holding the writer (or a reader) until the test opens it.
class Gate {
  public:
    void wait() { opened_.get_future().share().wait(); }
    void open() { opened_.set_value(); }

  private:
    std::promise<void> opened_;
};

class SqliteGroupCommit : public ::testing::Test {
  protected:
    SqliteGroupCommit() {
        ServerLog::setQuiet(true);
        char pattern[] = "/tmp/group_commit_test_XXXXXX";
        folder = mkdtemp(pattern);
        path = folder + "/game.db";
        storage = std::make_unique<SqliteStorage>(path);
    }
    ~SqliteGroupCommit() override {
        storage.reset();
        std::filesystem::remove_all(folder);
        ServerLog::setQuiet(false);
    }

    // Starts a transaction that creates `name` and then waits at `gate`, and returns once the writer
    // runs it (every later write queues behind it).
    std::thread holdWriter(const std::string& name, Gate& gate) {
        std::promise<void> running;
        std::thread holder([&, name] {
            storage->transact([&](StorageTransaction& tx) {
                tx.createAccount(account(name));
                running.set_value();
                gate.wait();
            });
        });
        running.get_future().wait();
        return holder;
    }

    void waitForQueuedWrites(size_t count) {
        for (int i = 0; i < 5000 && storage->waitingWrites() < count; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_EQ(storage->waitingWrites(), count);
    }

    bool exists(Storage& in, const std::string& name) {
        bool found = false;
        in.transact(
            [&](StorageTransaction& tx) { found = tx.findAccountByIdentity("id-" + name).has_value(); });
        return found;
    }

    std::string folder;
    std::string path;
    std::unique_ptr<SqliteStorage> storage;
};

}  // namespace

TEST_F(SqliteGroupCommit, EveryThreadsTransactionsAreCommittedAndSurviveReopening) {
    constexpr int kThreads = 16;
    constexpr int kEach = 20;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) {
                storage->transact([&](StorageTransaction& tx) {
                    int64_t row = tx.createAccount(account(std::to_string(t) + "-" + std::to_string(i)));
                    tx.saveProfile(row, ProfileStrings{"c", "r", "p", "i", "d", "w", "q", "g"}, i, 10);
                });
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    storage.reset();
    SqliteStorage reopened(path);
    int found = 0;
    reopened.transact([&](StorageTransaction& tx) {
        for (int t = 0; t < kThreads; ++t) {
            for (int i = 0; i < kEach; ++i) {
                auto a = tx.findAccountByIdentity("id-" + std::to_string(t) + "-" + std::to_string(i));
                if (a && tx.latestProfile(a->rowId)) ++found;
            }
        }
    });
    EXPECT_EQ(found, kThreads * kEach);
}

TEST_F(SqliteGroupCommit, AFailingTransactionIsUndoneAloneAndItsCallerGetsTheException) {
    Gate gate;
    std::thread holder = holdWriter("holder", gate);
    // Queued behind the holder, these run in one batch: two good ones, one that throws after writing
    // and one that breaks a unique constraint after writing.
    auto good = [&](const std::string& name) {
        return std::async(std::launch::async, [&, name] {
            storage->transact([&](StorageTransaction& tx) { tx.createAccount(account(name)); });
        });
    };
    std::future<void> first = good("first");
    std::future<void> thrower = std::async(std::launch::async, [&] {
        storage->transact([&](StorageTransaction& tx) {
            tx.createAccount(account("thrower"));
            throw std::runtime_error("refused half-way");
        });
    });
    std::future<void> duplicate = std::async(std::launch::async, [&] {
        storage->transact([&](StorageTransaction& tx) {
            tx.createAccount(account("duplicate"));
            Account again = account("other");
            tx.createAccount(again);
            tx.createAccount(again);
        });
    });
    std::future<void> second = good("second");
    waitForQueuedWrites(4);
    gate.open();
    holder.join();

    EXPECT_NO_THROW(first.get());
    EXPECT_NO_THROW(second.get());
    EXPECT_THROW(
        {
            try {
                thrower.get();
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "refused half-way");
                throw;
            }
        },
        std::runtime_error);
    EXPECT_THROW(duplicate.get(), StorageError);
    for (const char* kept : {"holder", "first", "second"}) EXPECT_TRUE(exists(*storage, kept)) << kept;
    for (const char* undone : {"thrower", "duplicate", "other"})
        EXPECT_FALSE(exists(*storage, undone)) << undone;
}

TEST_F(SqliteGroupCommit, NestedUseIsRefusedAndTheOuterTransactionGoesOn) {
    struct Case {
        const char* name;
        bool outerWrites;  // a writing work runs on the writer, a reading one beside it
    };
    for (const Case& c : {Case{"reading", false}, Case{"writing", true}}) {
        bool refused = false;
        storage->transact([&](StorageTransaction& tx) {
            if (c.outerWrites) tx.createAccount(account(std::string("outer-") + c.name));
            try {
                storage->transact([&](StorageTransaction& inner) { inner.createAccount(account("inner")); });
            } catch (const StorageError&) {
                refused = true;
            }
        });
        EXPECT_TRUE(refused) << c.name;
        EXPECT_FALSE(exists(*storage, "inner")) << c.name;
    }
    EXPECT_TRUE(exists(*storage, "outer-writing"));
}

TEST_F(SqliteGroupCommit, ReadingWorkRunsBesideABusyWriterAndSeesOnlyCommittedData) {
    storage->transact([&](StorageTransaction& tx) { tx.createAccount(account("committed")); });
    Gate gate;
    std::thread holder = holdWriter("uncommitted", gate);
    // Both reads finish while the writer is still held; the held work's account is not visible yet.
    EXPECT_TRUE(exists(*storage, "committed"));
    EXPECT_FALSE(exists(*storage, "uncommitted"));
    gate.open();
    holder.join();
    EXPECT_TRUE(exists(*storage, "uncommitted"));
}

TEST_F(SqliteGroupCommit, AWriteWhoseFirstTryWasSwallowedStillLandsWithTheWritersResult) {
    // A work that catches its own write's failure must not be taken for a read-only one, and what its
    // refused try on a reader returned is dropped for what its run on the writer returned.
    struct Try {
        int number = 0;
        bool created = true;
    };
    int tries = 0;
    Try kept = storage->transact([&](StorageTransaction& tx) {
        Try attempt{++tries};
        try {
            tx.createAccount(account("caught"));
        } catch (const StorageError&) {
            attempt.created = false;
        }
        return attempt;
    });
    EXPECT_TRUE(exists(*storage, "caught"));
    EXPECT_EQ(tries, 2);  // refused on the reader, then run on the writer
    EXPECT_EQ(kept.number, tries);
    EXPECT_TRUE(kept.created);
}

TEST_F(SqliteGroupCommit, ClosingRunsTheWorkInFlightAndRefusesNewWork) {
    Gate gate;
    std::thread holder = holdWriter("holder", gate);
    constexpr int kQueued = 6;
    std::vector<std::future<void>> queued;
    for (int i = 0; i < kQueued; ++i) {
        queued.push_back(std::async(std::launch::async, [&, i] {
            storage->transact(
                [&](StorageTransaction& tx) { tx.createAccount(account("queued" + std::to_string(i))); });
        }));
    }
    waitForQueuedWrites(kQueued);
    SqliteStorage* closing = storage.release();
    std::thread closer([closing] { delete closing; });
    // The storage lives until the held work ends; meanwhile, once closing has begun, new work is refused.
    bool refused = false;
    for (int i = 0; i < 5000 && !refused; ++i) {
        try {
            closing->transact([](StorageTransaction&) {});
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        } catch (const StorageError&) {
            refused = true;
        }
    }
    EXPECT_TRUE(refused);
    gate.open();
    holder.join();
    closer.join();
    for (std::future<void>& work : queued) EXPECT_NO_THROW(work.get());
    SqliteStorage reopened(path);
    EXPECT_TRUE(exists(reopened, "holder"));
    for (int i = 0; i < kQueued; ++i) EXPECT_TRUE(exists(reopened, "queued" + std::to_string(i))) << i;
}
