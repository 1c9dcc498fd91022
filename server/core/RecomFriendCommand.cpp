#include "server/core/RecomFriendCommand.h"

#include <charconv>
#include <cstdio>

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
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || code <= 0)
        return std::nullopt;
    return code;
}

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
        std::optional<Account> friendAccount = code ? tx.findAccountByFriendCode(*code) : std::nullopt;
        if (code && *code == account.friendCode) return Outcome::OwnCode;
        if (!friendAccount) return Outcome::UnknownCode;
        if (!tx.addRecommendation(account.rowId, friendAccount->rowId, now))
            return Outcome::RecommendedBefore;
        tx.addMail(account.rowId, rewardMail(account, *friendAccount, jewels, now));
        tx.addMail(friendAccount->rowId, rewardMail(*friendAccount, account, jewels, now));
        return Outcome::Accepted;
    });
    return RecommendResult{outcome, jewels};
}
