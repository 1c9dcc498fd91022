/*
 * Handles a friend code recommendation in a single transaction: it checks the session, resolves
 * the typed code to an account, records the recommendation and adds the reward mails. Wrong codes
 * and repeats come back as outcomes, while a request without the code member throws. The storage
 * call that records the recommendation also decides whether the code's owner is paid.
 */
#include "server/core/RecomFriendCommand.h"

#include <charconv>
#include <cstdio>

#include "game/profile/StateText.h"
#include "server/core/CommandError.h"
#include "server/core/MailTime.h"
#include "server/core/SessionCheck.h"

namespace {

// The code as typed, surrounding blanks allowed; a positive 32-bit decimal.
std::optional<int32_t> parseCode(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    int32_t code = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), code);
    // " 1234 " gives 1234, while "12 34", "0", "-5" and "3000000000" (above the 32-bit limit) give
    // nullopt.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || code <= 0)
        return std::nullopt;
    return code;
}

// The number of normal stages the account has cleared by its newest saved profile: field 16 of the
// character information ("highest stage cleared"), 0 without one.
int32_t clearedStages(StorageTransaction& tx, int64_t rowId) {
    std::optional<ProfileStrings> profile = tx.latestProfile(rowId);
    if (!profile) return 0;
    std::vector<std::string_view> fields = StateText::Split(profile->charInfo, ',');
    constexpr size_t kMaxClearStageField = 16;
    // Fields count from 0, so field 16 exists only with 17 or more; a shorter text counts as no
    // stages cleared, as does an unreadable number.
    if (fields.size() <= kMaxClearStageField) return 0;
    return StateText::ParseInt32(fields[kMaxClearStageField]).value_or(0);
}

// `to` receives the mail and `other` only lends its user id, so the two calls in run() swap the
// accounts.
Mail rewardMail(const Account& to, const Account& other, int32_t jewels, double now) {
    return Mail{0, other.userId, to.userId,           MailTime::at(now), "RecomFriend",
                0, jewels,       "Friend code reward"};
}

}  // namespace

RecommendResult RecomFriendCommand::run(ServiceContext& context, const Request& request) {
    using Outcome = RecommendResult::Outcome;
    const double now = context.now();
    const int32_t jewels = context.settings.recommendJewels;
    const Outcome outcome = context.storage.transact([&](StorageTransaction& tx) {
        Account account = SessionCheck::require(tx, request);
        std::optional<std::string_view> typed = request.get("RecomCode");
        if (!typed) throw CommandError(CommandFailure::Refused, "no RecomCode");
        std::optional<int32_t> code = parseCode(*typed);
        // Text that is no valid code skips the lookup and ends as UnknownCode below.
        std::optional<Account> friendAccount = code ? tx.findAccountByFriendCode(*code) : std::nullopt;
        if (code && *code == account.friendCode) return Outcome::OwnCode;
        if (!friendAccount) return Outcome::UnknownCode;
        // Judged on the recommender's profile, although it only affects the owner's reward.
        const bool played = clearedStages(tx, account.rowId) >= context.settings.recommendMinClearedStage;
        const Recommendation recorded = tx.addRecommendation(account.rowId, friendAccount->rowId, now, played,
                                                             context.settings.recommendOwnerCap);
        // Returning before the mails keeps a repeated recommendation from paying either side.
        if (recorded == Recommendation::RecommendedBefore) return Outcome::RecommendedBefore;
        // The recommender is paid for every result that gets this far; the owner only for
        // OwnerPaid.
        tx.addMail(account.rowId, rewardMail(account, *friendAccount, jewels, now));
        if (recorded == Recommendation::OwnerPaid)
            tx.addMail(friendAccount->rowId, rewardMail(*friendAccount, account, jewels, now));
        return Outcome::Accepted;
    });
    return RecommendResult{outcome, jewels};
}
