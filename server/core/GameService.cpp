/*
 * Looks the request's command up in a fixed table and runs its function. Login runs on the request
 * as it came; the other commands get a copy carrying the session clock, and a wrong session key
 * they report is counted before the exception travels on.
 */
#include "server/core/GameService.h"

#include <stdexcept>

#include "server/core/CommandError.h"
#include "server/core/SessionCheck.h"

namespace {

using Runner = CommandResult (*)(ServiceContext&, const Request&);

// A command's own run, its result held as a CommandResult.
template <auto run>
CommandResult resultOf(ServiceContext& context, const Request& request) {
    // Each run returns its own result type; converting it to the variant here gives all entries
    // one function pointer type, so they fit in one table.
    return run(context, request);
}

struct CommandEntry {
    std::string_view name;
    Runner run;
    bool checksKey = true;  // a command after login: its key check counts against the budget
};

// Entries that leave out the last field keep checksKey true, so a new command has its key failures
// counted unless it opts out.
constexpr CommandEntry kCommands[] = {
    {"login", &resultOf<&LoginCommand::run>, false},
    {"saveuserdata", &resultOf<&SaveUserDataCommand::run>},
    {"getmaillist", &resultOf<&MailListCommand::run>},
    {"reporthack", &resultOf<&ReportHackCommand::run>},
    {"buymoneyitem", &resultOf<&BuyMoneyItemCommand::run>},
    {"getmailboxreward", &resultOf<&MailBoxRewardCommand::run>},
    {"recomfriend", &resultOf<&RecomFriendCommand::run>},
    {"changenickname", &resultOf<&ChangeNicknameCommand::run>},
    {"sendmessage", &resultOf<&SendMessageCommand::run>},
    {"endinfinitydungeon", &resultOf<&RankingSubmitCommand::runTimeAttack>},
    {"endinfinitydungeon2", &resultOf<&RankingSubmitCommand::runInfinity>},
    {"infinitydungeonranking", &resultOf<&RankingListCommand::runTimeAttackToday>},
    {"infinitydungeonranking_yesterday", &resultOf<&RankingListCommand::runTimeAttackYesterday>},
    {"infinitydungeon2ranking", &resultOf<&RankingListCommand::runInfinityToday>},
    {"infinitydungeon2ranking_yesterday", &resultOf<&RankingListCommand::runInfinityYesterday>},
};

const CommandEntry* find(std::string_view command) {
    for (const CommandEntry& entry : kCommands) {
        if (entry.name == command) return &entry;
    }
    return nullptr;
}

}  // namespace

bool GameService::knows(std::string_view command) {
    return find(command) != nullptr;
}

CommandResult GameService::handle(const Request& request) {
    const CommandEntry* entry = find(request.command());
    // An unknown name is a caller's mistake, not a named command failure; knows() tells
    // beforehand.
    if (!entry) throw std::invalid_argument("unknown command");
    if (!entry->checksKey) return entry->run(context_, request);
    // The caller's request is const, so the clock is set on a copy.
    Request checked = request;
    const double now = context_.now();
    checked.setSessionClock({now, context_.settings.keyIdleSeconds});
    try {
        return entry->run(context_, checked);
    } catch (const WrongSessionKey& wrong) {
        // By now the exception has left the command's own transaction, so the count is stored
        // separately from it.
        context_.keyFailures->recordFailure(context_.storage, wrong.rowId(), wrong.loginKey(), now,
                                            context_.settings.keyFailureBudget);
        throw;
    }
}
