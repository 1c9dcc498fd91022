/*
 * Runs the session check, the nickname rules and the write in one storage transaction. A missing
 * field throws CommandError, while a broken rule or a taken name comes back as a refusal in the
 * result.
 */
#include "server/core/ChangeNicknameCommand.h"

#include "server/core/CommandError.h"
#include "server/core/NicknameRules.h"
#include "server/core/SessionCheck.h"

NicknameResult ChangeNicknameCommand::run(ServiceContext& context, const Request& request) {
    return context.storage.transact([&](StorageTransaction& tx) {
        Account account = SessionCheck::require(tx, request);
        std::optional<std::string_view> typed = request.get("NickName");
        if (!typed) throw CommandError(CommandFailure::Refused, "no NickName");
        NicknameRules::Checked checked = NicknameRules::check(*typed, context.settings, context.badWords);
        NicknameResult result{checked.nickname, checked.refusal};
        // The write is attempted only when the rules found nothing, so their refusal is never
        // replaced by this one.
        if (!result.refusal &&
            !tx.setNickname(account.rowId, result.nickname, NicknameRules::uniqueKey(result.nickname),
                            NicknameRules::kKeyVersion))
            result.refusal = "The nickname is taken.";
        return result;
    });
}
