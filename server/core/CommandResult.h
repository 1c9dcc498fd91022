#pragma once
// What a command that succeeded hands back: one result type per command (the ranking lists and the
// two end-of-run reports share theirs). The api layer turns each into its reply; a command's named
// failures travel as CommandError instead.
#include <variant>

#include "server/core/BuyMoneyItemCommand.h"
#include "server/core/ChangeNicknameCommand.h"
#include "server/core/LoginCommand.h"
#include "server/core/MailBoxRewardCommand.h"
#include "server/core/MailListCommand.h"
#include "server/core/RankingListCommand.h"
#include "server/core/RankingSubmitCommand.h"
#include "server/core/RecomFriendCommand.h"
#include "server/core/ReportHackCommand.h"
#include "server/core/SaveUserDataCommand.h"
#include "server/core/SendMessageCommand.h"

using CommandResult =
    std::variant<LoginResult, ProfileSaved, MailListResult, HackReported, PurchaseResult, MailClaimResult,
                 RecommendResult, NicknameResult, MessageResult, RankingSubmitResult, RankingListResult>;
