#include "server/core/GameService.h"

#include <stdexcept>

#include "server/core/BuyMoneyItemCommand.h"
#include "server/core/ChangeNicknameCommand.h"
#include "server/core/CommandError.h"
#include "server/core/KeyFailureLimit.h"
#include "server/core/LoginCommand.h"
#include "server/core/MailBoxRewardCommand.h"
#include "server/core/MailListCommand.h"
#include "server/core/RankingListCommand.h"
#include "server/core/RankingSubmitCommand.h"
#include "server/core/RecomFriendCommand.h"
#include "server/core/ReportHackCommand.h"
#include "server/core/SaveUserDataCommand.h"
#include "server/core/SendMessageCommand.h"
#include "server/core/SessionCheck.h"

namespace {

using Runner = Reply (*)(ServiceContext&, const Request&);

struct CommandEntry {
    std::string_view name;
    Runner run;
    bool checksKey = true;  // a command after login: its failed key checks are rate limited
};

constexpr CommandEntry kCommands[] = {
    {"login", &LoginCommand::run, false},
    {"saveuserdata", &SaveUserDataCommand::run},
    {"getmaillist", &MailListCommand::run},
    {"reporthack", &ReportHackCommand::run},
    {"buymoneyitem", &BuyMoneyItemCommand::run},
    {"getmailboxreward", &MailBoxRewardCommand::run},
    {"recomfriend", &RecomFriendCommand::run},
    {"changenickname", &ChangeNicknameCommand::run},
    {"sendmessage", &SendMessageCommand::run},
    {"endinfinitydungeon", &RankingSubmitCommand::runTimeAttack},
    {"endinfinitydungeon2", &RankingSubmitCommand::runInfinity},
    {"infinitydungeonranking", &RankingListCommand::runTimeAttackToday},
    {"infinitydungeonranking_yesterday", &RankingListCommand::runTimeAttackYesterday},
    {"infinitydungeon2ranking", &RankingListCommand::runInfinityToday},
    {"infinitydungeon2ranking_yesterday", &RankingListCommand::runInfinityYesterday},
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

Reply GameService::handle(const Request& request) {
    const CommandEntry* entry = find(request.command());
    if (!entry) throw std::invalid_argument("unknown command");
    if (!entry->checksKey) return entry->run(context_, request);
    Request checked = request;
    checked.setKeyFailureWindow(KeyFailureLimit::window(context_));
    try {
        return entry->run(context_, checked);
    } catch (const KeyChecksPaused&) {
        throw;
    } catch (const CommandError& error) {
        if (error.failure() == CommandFailure::KeyError) KeyFailureLimit::recordFailure(context_, request);
        throw;
    }
}
