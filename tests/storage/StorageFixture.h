#pragma once
// The fixture every storage contract case shares: a fresh database of the case's backend, one
// storage on it, and small helpers to make accounts and read inside a transaction.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "server/storage/StorageError.h"
#include "tests/storage/TestDatabase.h"

namespace storagetest {

// Fails (under ctest) or skips (a hand run) when the backend has no server. Use in SetUp.
#define PB_REQUIRE_BACKEND(backend)                                                  \
    do {                                                                             \
        if (auto missing = ::storagetest::missingBackend(backend)) {                 \
            if (::storagetest::TestDatabase::postgresRequired()) FAIL() << *missing; \
            GTEST_SKIP() << *missing;                                                \
        }                                                                            \
    } while (false)

inline Account makeAccount(const std::string& n) {
    Account a;
    a.userId = "u" + n;
    a.identity = "id" + n;
    a.nickname = "nick" + n;
    a.securityCode = "1234";
    static std::atomic<int32_t> nextCode{10000000};
    a.friendCode = nextCode++;
    a.shopBuyState = "0,0";
    return a;
}

// Runs body(0) .. body(count - 1) on threads of their own, all released at once; an exception in one
// is a test failure, not a crash.
inline void runConcurrently(int count, const std::function<void(int)>& body) {
    std::atomic<int> waiting{count};
    std::vector<std::thread> threads;
    for (int i = 0; i < count; ++i) {
        threads.emplace_back([&, i] {
            --waiting;
            while (waiting.load() > 0) std::this_thread::yield();
            try {
                body(i);
            } catch (const std::exception& failure) {
                ADD_FAILURE() << "thread " << i << ": " << failure.what();
            }
        });
    }
    for (auto& thread : threads) thread.join();
}

class StorageCase : public ::testing::TestWithParam<Backend> {
  protected:
    void SetUp() override {
        PB_REQUIRE_BACKEND(GetParam());
        database = std::make_unique<TestDatabase>(GetParam());
        storage = database->open();
    }
    void TearDown() override {
        storage.reset();
        database.reset();
    }

    int64_t addAccount(const std::string& n) { return addAccount(makeAccount(n)); }
    int64_t addAccount(const Account& account) {
        return storage->transact([&](StorageTransaction& tx) { return tx.createAccount(account); });
    }

    // Runs `read` in a transaction of its own and returns what it returns.
    template <typename Read>
    auto inTransaction(Read read, Storage* on = nullptr) {
        return (on ? *on : *storage).transact(read);
    }

    std::unique_ptr<TestDatabase> database;
    std::unique_ptr<Storage> storage;
};

}  // namespace storagetest
