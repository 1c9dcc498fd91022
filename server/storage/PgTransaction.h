#pragma once
// The request operations as SQL with bound parameters inside the transaction PgStorage has begun.
// Operations that other server processes may race (claims, purchases, recommendations, reward marks,
// ranking scores, nicknames) are single conditional statements, so READ COMMITTED is enough.
// Accounts, profiles and mails in PgTransaction.cpp; purchases, friends, nicknames, messages and key
// failures in PgTransactionSocial.cpp; rankings in PgTransactionRanking.cpp. Errors are the
// library's exceptions; PgStorage turns them into StorageError.
#include <pqxx/result>
#include <pqxx/transaction>
#include <unordered_map>

#include "server/storage/PgAdminTransaction.h"
#include "server/storage/StorageTransaction.h"

class PgTransaction : public StorageTransaction {
  public:
    explicit PgTransaction(pqxx::work& tx) : tx_(tx), admin_(tx) {}

    std::optional<Account> findAccountByIdentity(const std::string& identity) override;
    std::optional<Account> findAccountByUserId(const std::string& userId) override;
    bool userIdTaken(const std::string& userId) override;
    bool friendCodeTaken(int32_t friendCode) override;
    int64_t createAccount(const Account& account) override;

    void setLoginKey(int64_t rowId, int32_t loginKey, double at) override;
    void markLoginKeyUsed(int64_t rowId, double at) override;
    int addKeyFailures(int64_t rowId, int32_t loginKey, int failures) override;
    bool revokeLoginKey(int64_t rowId, int32_t loginKey) override;
    void setBan(int64_t rowId, bool banned, const std::string& reason) override;
    void setHackBanUntil(int64_t rowId, double until) override;
    void addHackReport(int64_t rowId, const std::string& kind, double at) override;

    std::optional<ProfileStrings> latestProfile(int64_t rowId) override;
    void saveProfile(int64_t rowId, const ProfileStrings& strings, double savedAt, int keepVersions) override;
    std::vector<ProfileVersion> profileVersions(int64_t rowId) override;

    std::vector<Mail> unclaimedMails(int64_t rowId) override;
    int32_t addMail(int64_t rowId, const Mail& mail) override;
    bool claimRewardMail(int64_t rowId, int32_t uniqueIndex, double at) override;

    bool recordPurchase(int64_t rowId, const Purchase& purchase) override;
    void setShopBuyState(int64_t rowId, const std::string& state) override;

    std::optional<Account> findAccountByFriendCode(int32_t friendCode) override;
    Recommendation addRecommendation(int64_t recommender, int64_t recommended, double at, bool ownerEligible,
                                     int ownerCap) override;
    bool setNickname(int64_t rowId, const std::string& nickname, const std::string& uniqueKey,
                     int keyVersion) override;
    bool nicknameKeyClaimed(const std::string& uniqueKey) override;
    std::vector<NicknameClaim> nicknameClaimsBefore(int keyVersion, int limit) override;
    bool rekeyNickname(int64_t rowId, const std::string& uniqueKey, int keyVersion) override;
    void addPlayerMessage(int64_t rowId, const std::string& text, double at) override;

    bool admitAccountCreation(const std::string& address, double since, double at, int limit) override;

    int64_t submitRankingScore(RankingBoard board, int32_t day, int64_t rowId, int64_t score,
                               double at) override;
    std::vector<RankingEntry> rankingTop(RankingBoard board, int32_t day, int limit) override;
    std::optional<RankingEntry> rankingOf(RankingBoard board, int32_t day, int64_t rowId) override;
    std::vector<int32_t> rankingDaysPending(RankingBoard board, int32_t beforeDay) override;
    bool markRankingRewarded(RankingBoard board, int32_t day, int64_t rowId, double at) override;

    AdminTransaction& admin() override { return admin_; }

  private:
    template <typename Key>
    std::optional<Account> findAccount(const char* column, const Key& value);

    pqxx::work& tx_;
    PgAdminTransaction admin_;
    // The login key each account had when this transaction read it: a save re-reads it under the
    // row lock, so a session that an operator's restore ended in the meantime cannot store a stale save.
    std::unordered_map<int64_t, int32_t> keysSeen_;
};
