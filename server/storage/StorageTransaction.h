#pragma once
// The operations one request may perform, all inside one transaction (see Storage::transact).
// Failures throw StorageError.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/storage/Account.h"
#include "server/storage/Mail.h"
#include "server/storage/ProfileStrings.h"

struct ProfileVersion {
    int64_t version = 0;  // increases with every save of the account
    double savedAt = 0;   // seconds since 1970
    ProfileStrings strings;
};

class StorageTransaction {
  public:
    virtual ~StorageTransaction() = default;

    virtual std::optional<Account> findAccountByIdentity(const std::string& identity) = 0;
    virtual std::optional<Account> findAccountByUserId(const std::string& userId) = 0;
    virtual bool userIdTaken(const std::string& userId) = 0;
    virtual bool friendCodeTaken(int32_t friendCode) = 0;
    // Inserts the account (rowId ignored) and returns its rowId.
    virtual int64_t createAccount(const Account& account) = 0;

    virtual void setLoginKey(int64_t rowId, int32_t loginKey) = 0;
    virtual void setBan(int64_t rowId, bool banned, const std::string& reason) = 0;
    virtual void setHackBanUntil(int64_t rowId, double until) = 0;
    virtual void addHackReport(int64_t rowId, const std::string& kind, double at) = 0;

    // The newest saved profile, nullopt before the first save.
    virtual std::optional<ProfileStrings> latestProfile(int64_t rowId) = 0;
    // Adds a version and drops the oldest beyond `keepVersions`.
    virtual void saveProfile(int64_t rowId, const ProfileStrings& strings, double savedAt,
                             int keepVersions) = 0;
    // Every kept version, newest first.
    virtual std::vector<ProfileVersion> profileVersions(int64_t rowId) = 0;

    // Mails not yet claimed, oldest first.
    virtual std::vector<Mail> unclaimedMails(int64_t rowId) = 0;
    // Stores a mail and returns its unique index.
    virtual int32_t addMail(int64_t rowId, const Mail& mail) = 0;
};
