#pragma once
// A fresh, empty database for one test case, on either engine the server supports, and the test
// suites' instantiation for both. PostgreSQL cases each get a database of their own (created on the
// server named by PB_TEST_POSTGRES_URL, or by the file PB_TEST_POSTGRES_URL_FILE names, dropped
// afterwards), so parallel test processes never meet. SQLite cases get a file in a private folder.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "server/storage/Storage.h"

namespace storagetest {

enum class Backend { Sqlite, Postgres };

class TestDatabase {
  public:
    // The PostgreSQL server's URL from the environment, nullopt when none is given.
    static std::optional<std::string> postgresServerUrl();
    // True under ctest: a missing or unreachable server is then a failure, not a skip.
    static bool postgresRequired();

    explicit TestDatabase(Backend backend);
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    // A storage on this database; each call is another "server process" on the same data.
    std::unique_ptr<Storage> open(size_t connections = 4) const;
    // The database URL as the server's --db takes it.
    const std::string& url() const { return url_; }
    Backend backend() const { return backend_; }
    // PostgreSQL: the test database's name.
    const std::string& name() const { return databaseName_; }

  private:
    Backend backend_;
    std::string url_;
    std::string folder_;        // SQLite
    std::string serverUrl_;     // PostgreSQL: the maintenance database the test database is made from
    std::string databaseName_;  // PostgreSQL
};

// Why the backend cannot be tested here (PostgreSQL without a server URL), nullopt when it can.
std::optional<std::string> missingBackend(Backend backend);

inline void PrintTo(Backend backend, std::ostream* out) {
    *out << (backend == Backend::Sqlite ? "sqlite" : "postgresql");
}

inline std::string backendName(const ::testing::TestParamInfo<Backend>& info) {
    return info.param == Backend::Sqlite ? "sqlite" : "postgresql";
}

// Runs the parameterised suite once on SQLite ("Sqlite/...") and once on PostgreSQL ("Postgres/...").
#define PB_ON_BOTH_STORAGES(Suite)                                                                 \
    INSTANTIATE_TEST_SUITE_P(Sqlite, Suite, ::testing::Values(::storagetest::Backend::Sqlite),     \
                             ::storagetest::backendName);                                          \
    INSTANTIATE_TEST_SUITE_P(Postgres, Suite, ::testing::Values(::storagetest::Backend::Postgres), \
                             ::storagetest::backendName)

}  // namespace storagetest
