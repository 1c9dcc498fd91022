/*
 * Answers each storage call with a fixed value or an echo of its arguments, so the code above the
 * storage runs without any database work. Lookups by user id succeed for any id, while those by
 * identity or friend code find nothing. No call changes what a later one returns: a saved profile
 * is not found again, and a created account leaves no trace.
 */
#include "bench/server/NullStorage.h"

#include <limits>

namespace {

class NullTransaction : public StorageTransaction {
  public:
    std::optional<Account> findAccountByIdentity(const std::string&) override { return std::nullopt; }
    // Echoes the requested id back with the fixed row id and login key, so a request carrying
    // kLoginKey matches without a login before it.
    std::optional<Account> findAccountByUserId(const std::string& userId) override {
        Account account;
        account.rowId = 1;
        account.userId = userId;
        account.loginKey = NullStorage::kLoginKey;
        // A key in use right now, whatever the clock says: never expired, never marked used again.
        account.keyUsedAt = std::numeric_limits<double>::max();
        return account;
    }
    // No user id or friend code counts as taken, so the first candidate a caller tries is free.
    bool userIdTaken(const std::string&) override { return false; }
    bool friendCodeTaken(int32_t) override { return false; }
    // The same row id as the one findAccountByUserId reports.
    int64_t createAccount(const Account&) override { return 1; }

    void setLoginKey(int64_t, int32_t, double) override {}
    void markLoginKeyUsed(int64_t, double) override {}
    int addKeyFailures(int64_t, int32_t, int) override { return 0; }
    bool revokeLoginKey(int64_t, int32_t) override { return false; }
    void setBan(int64_t, bool, const std::string&) override {}
    void setHackBanUntil(int64_t, double) override {}
    void addHackReport(int64_t, const std::string&, double) override {}

    std::optional<ProfileStrings> latestProfile(int64_t) override { return std::nullopt; }
    void saveProfile(int64_t, const ProfileStrings&, double, int) override {}
    std::vector<ProfileVersion> profileVersions(int64_t) override { return {}; }

    std::vector<Mail> unclaimedMails(int64_t) override { return {}; }
    int32_t addMail(int64_t, const Mail&) override { return 1; }
    // Claims are refused, in line with the empty mail list, whereas purchases below are reported
    // as recorded.
    bool claimRewardMail(int64_t, int32_t, double) override { return false; }

    bool recordPurchase(int64_t, const Purchase&) override { return true; }
    void setShopBuyState(int64_t, const std::string&) override {}

    std::optional<Account> findAccountByFriendCode(int32_t) override { return std::nullopt; }
    Recommendation addRecommendation(int64_t, int64_t, double, bool, int) override {
        return Recommendation::RecommendedBefore;
    }
    bool setNickname(int64_t, const std::string&, const std::string&, int) override { return true; }
    bool nicknameKeyClaimed(const std::string&) override { return false; }
    std::vector<NicknameClaim> nicknameClaimsBefore(int, int) override { return {}; }
    bool rekeyNickname(int64_t, const std::string&, int) override { return true; }
    void addPlayerMessage(int64_t, const std::string&, double) override {}

    bool admitAccountCreation(const std::string&, double, double, int) override { return true; }

    // Returns the score just submitted, even if an earlier one for the same account was higher, as
    // no board is kept.
    int64_t submitRankingScore(RankingBoard, int32_t, int64_t, int64_t score, double) override {
        return score;
    }
    std::vector<RankingEntry> rankingTop(RankingBoard, int32_t, int) override { return {}; }
    std::optional<RankingEntry> rankingOf(RankingBoard, int32_t, int64_t) override { return std::nullopt; }
    std::vector<int32_t> rankingDaysPending(RankingBoard, int32_t) override { return {}; }
    bool markRankingRewarded(RankingBoard, int32_t, int64_t, double) override { return false; }
};

}  // namespace

// The transaction lives on the stack and has no fields, so concurrent calls share nothing. There
// is no commit or rollback, and an exception from the work passes straight to the caller.
void NullStorage::runTransaction(const TransactionWork& work) {
    NullTransaction transaction;
    work.run(transaction);
}
