#include "server/core/ChangeNicknameCommand.h"

#include "server/core/CommandError.h"
#include "server/core/NicknameRules.h"
#include "server/core/SessionCheck.h"

Reply ChangeNicknameCommand::run(ServiceContext& context, const Request& request) {
    struct Change {
        std::string nickname;
        std::optional<std::string> refusal;
    };
    Change change = context.storage.transact([&](StorageTransaction& tx) {
        Account account = SessionCheck::require(tx, request);
        std::optional<std::string_view> typed = request.get("NickName");
        if (!typed) throw CommandError(CommandFailure::Refused, "no NickName");
        Change tried{std::string(*typed), std::nullopt};
        tried.refusal = NicknameRules::check(tried.nickname, context.settings, context.badWords);
        if (!tried.refusal &&
            !tx.setNickname(account.rowId, tried.nickname, NicknameRules::uniqueKey(tried.nickname)))
            tried.refusal = "The nickname is taken.";
        return tried;
    });
    if (change.refusal) return Reply::withBody("error", "0", *change.refusal);
    return Reply::of("changenickname", "1", {{"", change.nickname}});
}
