#include "server/api/CommandReplies.h"

#include <cstdio>
#include <string>

#include "server/core/FieldSeparators.h"
#include "server/core/RankingScore.h"
#include "server/core/ServerLog.h"

namespace {

std::string formatTime(double seconds) {
    char text[48];
    std::snprintf(text, sizeof text, "%.3f", seconds);
    return text;
}

// "login?1&" and the one record of 18 fields in the order the game applies them.
Reply replyTo(std::string_view command, const LoginResult& login) {
    const Account& account = login.account;
    const ProfileStrings& p = login.profile;
    Reply::Record record = {account.nickname,
                            account.userId,
                            account.securityCode,
                            std::to_string(account.loginKey),
                            p.charInfo,
                            p.petRank,
                            p.petCard,
                            p.itemCount,
                            account.shopBuyState,
                            p.weaponDeck,
                            p.weaponInven,
                            formatTime(login.serverTime),
                            std::to_string(login.season.week),
                            std::to_string(login.season.endTime),
                            p.questValue,
                            p.questGetValue,
                            std::to_string(account.friendCode),
                            login.minVersion};
    return Reply::of(command, "1", {record});
}

Reply replyTo(std::string_view command, const ProfileSaved&) {
    return Reply::of(command, "1");
}

Reply replyTo(std::string_view command, const HackReported&) {
    return Reply::of(command, "1");
}

Reply replyTo(std::string_view command, const MailListResult& list) {
    std::vector<Reply::Record> records;
    for (const Mail& mail : list.mails) {
        records.push_back({mail.from, mail.to, mail.sendTime, mail.mailType, std::to_string(mail.tempValue),
                           std::to_string(mail.value), std::to_string(mail.uniqueIndex), mail.message});
    }
    return Reply::of(command, "1", records);
}

// "1" with (product id, jewels, product id, shop row); "3" with the product id: nothing more to credit,
// the game consumes the purchase.
Reply replyTo(std::string_view command, const PurchaseResult& purchase) {
    if (purchase.outcome == PurchaseResult::Outcome::AlreadyCredited)
        return Reply::of(command, "3", {{purchase.productId}});
    return Reply::of(command, "1",
                     {{purchase.productId, std::to_string(purchase.jewels), purchase.productId,
                       std::to_string(purchase.shopIndex)}});
}

// One record (the number granted, their indexes joined by ","), none when nothing was granted.
Reply replyTo(std::string_view command, const MailClaimResult& claim) {
    if (claim.granted.empty()) return Reply::of(command, "1");
    std::string joined;
    for (int32_t index : claim.granted) joined += (joined.empty() ? "" : ",") + std::to_string(index);
    return Reply::of(command, "1", {{std::to_string(claim.granted.size()), joined}});
}

Reply replyTo(std::string_view command, const RecommendResult& recommend) {
    using Outcome = RecommendResult::Outcome;
    switch (recommend.outcome) {
        case Outcome::Accepted:
            return Reply::of(command, "1", {{std::to_string(recommend.jewels)}});
        case Outcome::OwnCode:
            return Reply::of(command, "3");
        case Outcome::RecommendedBefore:
            return Reply::of(command, "5");
        case Outcome::UnknownCode:
            break;
    }
    return Reply::of(command, "6");
}

// Field 1 is the nickname as accepted.
Reply replyTo(std::string_view command, const NicknameResult& change) {
    if (change.refusal) return Reply::withBody("error", "0", *change.refusal);
    return Reply::of(command, "1", {{"", change.nickname}});
}

Reply replyTo(std::string_view command, const MessageResult& message) {
    if (message.refusal) return Reply::withBody("error", "0", *message.refusal);
    return Reply::of(command, "1", {{"1"}});
}

// Field 0 unused (empty), field 1 the rank, field 2 the kept best.
Reply replyTo(std::string_view command, const RankingSubmitResult& submit) {
    return Reply::of(command, "1",
                     {{"", std::to_string(submit.rank), RankingScore::format(submit.board, submit.kept)}});
}

// Nicknames and user ids cannot hold the reply separators (they are refused where they enter), but
// a stored text that does anyway must not break the list: its separators are dropped, and logged.
std::string rankingField(const std::string& text, const RankingEntry& entry) {
    if (!FieldSeparators::within(text)) return text;
    ServerLog::warning("ranking entry of account " + std::to_string(entry.rowId) +
                       " holds a reply separator; sent without it");
    return FieldSeparators::removed(text);
}

// The player's own (value, rank), "0" and "0" without an entry; then (user id, nickname, value) of
// each listed entry in rank order.
Reply replyTo(std::string_view command, const RankingListResult& list) {
    std::vector<Reply::Record> records;
    records.push_back(list.own ? Reply::Record{RankingScore::format(list.board, list.own->score),
                                               std::to_string(list.own->rank)}
                               : Reply::Record{"0", "0"});
    for (const RankingEntry& entry : list.top) {
        records.push_back({rankingField(entry.userId, entry), rankingField(entry.nickname, entry),
                           RankingScore::format(list.board, entry.score)});
    }
    return Reply::of(command, "1", records);
}

}  // namespace

Reply CommandReplies::of(std::string_view command, const CommandResult& result) {
    return std::visit([command](const auto& outcome) { return replyTo(command, outcome); }, result);
}
