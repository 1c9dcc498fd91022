#include "server/core/ChangeNicknameCommand.h"

#include "server/core/CommandError.h"
#include "server/core/NicknameRules.h"
#include "server/core/SessionCheck.h"

Reply ChangeNicknameCommand::run(ServiceContext& context, const Request& request) {
    std::optional<std::string> refusal;
    std::string nickname;
    context.storage.transact([&](StorageTransaction& tx) {
        Account account = SessionCheck::require(tx, request);
        std::optional<std::string_view> typed = request.get("NickName");
        if (!typed) throw CommandError(CommandFailure::Refused, "no NickName");
        nickname = std::string(*typed);
        refusal = NicknameRules::check(nickname, context.settings, context.badWords);
        if (!refusal && !tx.setNickname(account.rowId, nickname, NicknameRules::uniqueKey(nickname)))
            refusal = "The nickname is taken.";
    });
    if (refusal) return Reply::withBody("error", "0", *refusal);
    return Reply::of("changenickname", "1", {{"", nickname}});
}
