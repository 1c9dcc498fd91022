/*
 * Holds no state of its own besides the connection, so what one call writes is seen by the next
 * through the database alone. Lookups that may find nothing return an empty optional, and results
 * are returned by value, so they stay usable after the transaction ends.
 */
#pragma once
// The request operations as SQL on an open SQLite connection, inside the transaction SqliteStorage
// has begun.
#include <sqlite3.h>

#include "server/storage/StorageTransaction.h"

class SqliteTransaction : public StorageTransaction {
  public:
    explicit SqliteTransaction(sqlite3* db) : db_(db) {}

    std::optional<Account> findAccountByIdentity(const std::string& identity) override;
    std::optional<Account> findAccountByUserId(const std::string& userId) override;
    bool userIdTaken(const std::string& userId) override;
    bool friendCodeTaken(int32_t friendCode) override;
    int64_t createAccount(const Account& account) override;

    void setLoginKey(int64_t rowId, int32_t loginKey) override;
    void setBan(int64_t rowId, bool banned, const std::string& reason) override;
    void setHackBanUntil(int64_t rowId, double until) override;
    void addHackReport(int64_t rowId, const std::string& kind, double at) override;

    std::optional<ProfileStrings> latestProfile(int64_t rowId) override;
    void saveProfile(int64_t rowId, const ProfileStrings& strings, double savedAt, int keepVersions) override;
    std::vector<ProfileVersion> profileVersions(int64_t rowId) override;

    std::vector<Mail> unclaimedMails(int64_t rowId) override;
    int32_t addMail(int64_t rowId, const Mail& mail) override;

  private:
    // Shared by the lookups by identity and by user id; `column` goes into the SQL text unescaped.
    std::optional<Account> findAccount(const char* column, const std::string& value);

    // Borrowed: this class does not close it, so the connection must outlive the object.
    sqlite3* db_;
};
