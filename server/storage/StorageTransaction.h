#pragma once
// The operations one request may perform, all inside one transaction (see Storage::transact).
// Failures throw StorageError.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/storage/Account.h"
#include "server/storage/AdminTransaction.h"
#include "server/storage/Mail.h"
#include "server/storage/ProfileStrings.h"
#include "server/storage/Purchase.h"
#include "server/storage/Ranking.h"
#include "server/storage/StorageError.h"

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
    // Marks the mail claimed when it is the account's own, not yet claimed and of a reward kind
    // (any kind but "Mail"). True only for the call that claimed it, also under concurrent claims.
    virtual bool claimRewardMail(int64_t rowId, int32_t uniqueIndex, double at) = 0;

    // Records the purchase; false, changing nothing, when its order id was recorded before.
    virtual bool recordPurchase(int64_t rowId, const Purchase& purchase) = 0;
    virtual void setShopBuyState(int64_t rowId, const std::string& state) = 0;

    virtual std::optional<Account> findAccountByFriendCode(int32_t friendCode) = 0;
    // Records that `recommender` named `recommended`'s friend code; false, changing nothing, when
    // the recommender has recommended someone before (each account recommends once).
    virtual bool addRecommendation(int64_t recommender, int64_t recommended, double at) = 0;

    // Gives the account the nickname. `uniqueKey` is the nickname's normalised form: false,
    // changing nothing, when another account holds a nickname with the same key.
    virtual bool setNickname(int64_t rowId, const std::string& nickname, const std::string& uniqueKey) = 0;
    // Stores a player's message for the operators.
    virtual void addPlayerMessage(int64_t rowId, const std::string& text, double at) = 0;

    // Failed key checks, per claimed user id and client address, for rate limiting. Failures older
    // than `before` are dropped by pruneKeyFailures.
    virtual void addKeyFailure(const std::string& userId, const std::string& address, double at) = 0;
    virtual int countKeyFailures(const std::string& userId, const std::string& address, double since) = 0;
    virtual void pruneKeyFailures(double before) = 0;

    // Keeps the better of the stored and the given score of the account on the board's day (see
    // RankingBoard); the time it was first reached breaks ties. Returns the score kept.
    virtual int64_t submitRankingScore(RankingBoard board, int32_t day, int64_t rowId, int64_t score,
                                       double at) = 0;
    // The day's best `limit` entries in rank order.
    virtual std::vector<RankingEntry> rankingTop(RankingBoard board, int32_t day, int limit) = 0;
    // The account's entry on the board's day, nullopt when it has none.
    virtual std::optional<RankingEntry> rankingOf(RankingBoard board, int32_t day, int64_t rowId) = 0;
    // Days before `beforeDay` that have an entry whose reward has not been marked, oldest first.
    virtual std::vector<int32_t> rankingDaysPending(RankingBoard board, int32_t beforeDay) = 0;
    // Marks the account's reward for the board's day; false when it was marked before (by this or
    // another server process).
    virtual bool markRankingRewarded(RankingBoard board, int32_t day, int64_t rowId, double at) = 0;

    // The operator console's operations in this same transaction. A storage without them (a
    // benchmark's stand-in) refuses.
    virtual AdminTransaction& admin() { throw StorageError("this storage keeps no operator data"); }
};
