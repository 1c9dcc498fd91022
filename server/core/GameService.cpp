#include "server/core/GameService.h"

#include <stdexcept>

#include "server/core/LoginCommand.h"
#include "server/core/MailListCommand.h"
#include "server/core/ReportHackCommand.h"
#include "server/core/SaveUserDataCommand.h"

namespace {

using Runner = Reply (*)(ServiceContext&, const Request&);

struct CommandEntry {
    std::string_view name;
    Runner run;
};

constexpr CommandEntry kCommands[] = {
    {"login", &LoginCommand::run},
    {"saveuserdata", &SaveUserDataCommand::run},
    {"getmaillist", &MailListCommand::run},
    {"reporthack", &ReportHackCommand::run},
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
    return entry->run(context_, request);
}
