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

enum class Recommendation { RecommendedBefore, OwnerPaid, OwnerNotPaid };

struct NicknameClaim {
    int64_t rowId = 0;
    std::string nickname;
};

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

    // Starts a session: the key becomes the account's, its failure count 0 and its last use `at`.
    virtual void setLoginKey(int64_t rowId, int32_t loginKey, double at) = 0;
    // Records that the session key passed a key check at `at`.
    virtual void markLoginKeyUsed(int64_t rowId, double at) = 0;
    // Adds `failures` failed key checks against the session key `loginKey` and returns the count
    // since that key was issued; 0, changing nothing, when `loginKey` is no longer the account's.
    virtual int addKeyFailures(int64_t rowId, int32_t loginKey, int failures) = 0;
    // Ends the session `loginKey` (the account has none until its next login); false, changing
    // nothing, when it is no longer the account's.
    virtual bool revokeLoginKey(int64_t rowId, int32_t loginKey) = 0;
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
    // Records that `recommender` named `recommended`'s friend code. The code's owner is paid for it
    // when `ownerEligible` and fewer than `ownerCap` earlier recommendations of the code paid it,
    // counted and recorded at once (also against other server processes). RecommendedBefore,
    // changing nothing, when the recommender has recommended someone before (each account
    // recommends once).
    virtual Recommendation addRecommendation(int64_t recommender, int64_t recommended, double at,
                                             bool ownerEligible, int ownerCap) = 0;

    // Gives the account the nickname. `uniqueKey` is the nickname's folded form, made by the key
    // function of `keyVersion`: false, changing nothing, when another account holds the same key.
    virtual bool setNickname(int64_t rowId, const std::string& nickname, const std::string& uniqueKey,
                             int keyVersion) = 0;
    // True when some account's chosen nickname holds the key.
    virtual bool nicknameKeyClaimed(const std::string& uniqueKey) = 0;
    // Up to `limit` claims whose key was made by a key function older than `keyVersion`.
    virtual std::vector<NicknameClaim> nicknameClaimsBefore(int keyVersion, int limit) = 0;
    // Gives the account's claim the key of `keyVersion`; when another account holds that key the
    // claim keeps its old key (it is only marked as of `keyVersion`) and the result is false.
    virtual bool rekeyNickname(int64_t rowId, const std::string& uniqueKey, int keyVersion) = 0;
    // Stores a player's message for the operators.
    virtual void addPlayerMessage(int64_t rowId, const std::string& text, double at) = 0;

    // Records an account creation from `address` at `at` unless `limit` creations from it are
    // recorded since `since`; false, recording nothing, at the limit. Creations before `since` are
    // forgotten.
    virtual bool admitAccountCreation(const std::string& address, double since, double at, int limit) = 0;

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
