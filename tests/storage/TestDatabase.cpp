#include "tests/storage/TestDatabase.h"

#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <pqxx/connection>
#include <pqxx/nontransaction>
#include <random>

#include "server/storage/StorageFactory.h"

namespace storagetest {

namespace {

std::string trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    return text;
}

std::string uniqueDatabaseName() {
    static std::atomic<int> counter{0};
    std::random_device random;
    return "pb_test_" + std::to_string(getpid()) + "_" + std::to_string(++counter) + "_" +
           std::to_string(random() % 1000000);
}

std::string withDatabase(const std::string& serverUrl, const std::string& name) {
    return serverUrl + (serverUrl.find('?') == std::string::npos ? "?" : "&") + "dbname=" + name;
}

void runOnServer(const std::string& serverUrl, const std::string& sql) {
    pqxx::connection connection(serverUrl);
    pqxx::nontransaction tx(connection);
    tx.exec(sql);
}

}  // namespace

std::optional<std::string> TestDatabase::postgresServerUrl() {
    if (const char* url = std::getenv("PB_TEST_POSTGRES_URL"); url && *url) return std::string(url);
    const char* file = std::getenv("PB_TEST_POSTGRES_URL_FILE");
    if (!file || !*file) return std::nullopt;
    std::ifstream in(file);
    std::string url;
    if (!in || !std::getline(in, url) || trimmed(url).empty()) return std::nullopt;
    return trimmed(url);
}

bool TestDatabase::postgresRequired() {
    const char* required = std::getenv("PB_TEST_POSTGRES_REQUIRED");
    return required && std::string(required) == "1";
}

TestDatabase::TestDatabase(Backend backend) : backend_(backend) {
    if (backend == Backend::Sqlite) {
        std::string pattern = (std::filesystem::temp_directory_path() / "pb-storage-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        folder_ = pattern;
        url_ = "sqlite:" + folder_ + "/game.db";
        return;
    }
    serverUrl_ = postgresServerUrl().value_or("");
    databaseName_ = uniqueDatabaseName();
    runOnServer(serverUrl_, "CREATE DATABASE " + databaseName_);
    url_ = withDatabase(serverUrl_, databaseName_);
}

TestDatabase::~TestDatabase() {
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
    if (databaseName_.empty()) return;
    try {
        runOnServer(serverUrl_, "DROP DATABASE IF EXISTS " + databaseName_ + " WITH (FORCE)");
    } catch (const std::exception& failure) {
        ADD_FAILURE() << "cannot drop the test database " << databaseName_ << ": " << failure.what();
    }
}

std::unique_ptr<Storage> TestDatabase::open(size_t connections) const {
    return StorageFactory::open(url_, connections).storage;
}

std::optional<std::string> missingBackend(Backend backend) {
    if (backend == Backend::Sqlite || TestDatabase::postgresServerUrl()) return std::nullopt;
    return "no PostgreSQL server: set PB_TEST_POSTGRES_URL (or PB_TEST_POSTGRES_URL_FILE), e.g. to what "
           "tools/postgres-test-server.sh start FILE prints";
}

}  // namespace storagetest
