/*
 * Claims the listed mails for the account behind the session, in a single storage transaction. The
 * session check comes first and yields the row id, the list is then split into indexes, and the
 * result keeps those that claimRewardMail accepted.
 */
#include "server/core/MailBoxRewardCommand.h"

#include <charconv>

#include "server/core/CommandError.h"
#include "server/core/SessionCheck.h"

namespace {

std::vector<int32_t> readIndexes(std::string_view list) {
    std::vector<int32_t> indexes;
    size_t pieces = 0;
    size_t start = 0;
    while (start <= list.size() && !list.empty()) {
        size_t comma = list.find(',', start);
        if (comma == std::string_view::npos) comma = list.size();
        // Empty and unreadable pieces count too, so a long run of bare commas also reaches the
        // limit.
        if (++pieces > MailBoxRewardCommand::kMaxPieces)
            throw CommandError(CommandFailure::Refused, "too many mails in one claim");
        int32_t index = 0;
        auto [end, error] = std::from_chars(list.data() + start, list.data() + comma, index);
        // The number must fill its whole piece: "5,,7x,9" gives 5 and 9, as from_chars stops at
        // the "x".
        if (comma > start && error == std::errc{} && end == list.data() + comma) indexes.push_back(index);
        start = comma + 1;
    }
    return indexes;
}

}  // namespace

MailClaimResult MailBoxRewardCommand::run(ServiceContext& context, const Request& request) {
    const double now = context.now();
    return context.storage.transact([&](StorageTransaction& tx) {
        Account account = SessionCheck::require(tx, request);
        std::optional<std::string_view> list = request.get("MailUniqueIndexArray");
        if (!list) throw CommandError(CommandFailure::Refused, "no MailUniqueIndexArray");
        MailClaimResult claimed;
        for (int32_t index : readIndexes(*list))
            if (tx.claimRewardMail(account.rowId, index, now)) claimed.granted.push_back(index);
        return claimed;
    });
}
