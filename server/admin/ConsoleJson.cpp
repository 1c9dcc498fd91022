/*
 * Turns the records of the storage and console layers into JSON values, with one overload for each
 * record type. Each call builds a new object from its argument and keeps no state, so calls can
 * run in any order. Nested records are mostly flattened: the inner mail, purchase or pair fields
 * end up beside the outer ones. The key strings are spelled out here and often differ from the C++
 * member names, so renaming one changes what a reader of the JSON must look up.
 */
#include "server/admin/ConsoleJson.h"

namespace console_json {

using nlohmann::json;

json of(const AccountSummary& a) {
    // A braced list in which each element is a pair starting with a string becomes a JSON object;
    // one element of another shape would turn the whole list into an array.
    return {{"userId", a.userId},       {"nickname", a.nickname},      {"friendCode", a.friendCode},
            {"banned", a.banned},       {"banReason", a.banReason},    {"banUntil", a.banUntil},
            {"createdAt", a.createdAt}, {"lastSavedAt", a.lastSavedAt}};
}

// The id is the mail's own unique index. A broadcast id of 0 stands for a mail sent to one
// account, so a broadcast id of 7 gives "toAll" true and 0 gives false.
json of(const MailRecord& m) {
    return {{"id", m.mail.uniqueIndex},   {"from", m.mail.from},   {"sendTime", m.mail.sendTime},
            {"kind", m.mail.mailType},    {"value", m.mail.value}, {"tempValue", m.mail.tempValue},
            {"message", m.mail.message},  {"claimed", m.claimed},  {"claimedAt", m.claimedAt},
            {"toAll", m.broadcastId != 0}};
}

json of(const BroadcastMail& b) {
    return {{"id", b.id},
            {"kind", b.mail.mailType},
            {"value", b.mail.value},
            {"message", b.mail.message},
            {"sentBy", b.sentBy},
            {"sentAt", b.sentAt},
            {"lastAccount", b.lastAccountId}};
}

json of(const HackReport& h) {
    return {{"id", h.id},
            {"userId", h.userId},
            {"nickname", h.nickname},
            {"kind", h.kind},
            {"reportedAt", h.reportedAt}};
}

json of(const PurchaseRecord& p) {
    return {{"orderId", p.purchase.orderId},       {"productId", p.purchase.productId},
            {"shopIndex", p.purchase.shopIndex},   {"jewels", p.purchase.jewels},
            {"creditedAt", p.purchase.creditedAt}, {"userId", p.userId},
            {"refundedBy", p.refundedBy},          {"refundedAt", p.refundedAt}};
}

// The text and reply are stored as given; nlohmann::json checks their UTF-8 only when the value is
// dumped, not here.
json of(const PlayerMessage& m) {
    return {{"id", m.id},         {"userId", m.userId},       {"nickname", m.nickname},   {"text", m.text},
            {"sentAt", m.sentAt}, {"handledBy", m.handledBy}, {"handledAt", m.handledAt}, {"reply", m.reply}};
}

json of(const AuditEntry& e) {
    return {{"id", e.id},         {"operator", e.operatorName}, {"action", e.action},
            {"target", e.target}, {"detail", e.detail},         {"at", e.at}};
}

json of(const RankingBoardView& board) {
    // Starting from an explicit array makes a board without entries give [], where a default json
    // value would give null.
    json entries = json::array();
    for (const RankingEntry& e : board.entries)
        entries.push_back(
            {{"rank", e.rank}, {"userId", e.userId}, {"nickname", e.nickname}, {"score", e.score}});
    json removals = json::array();
    for (const RankingRemoval& r : board.removals)
        removals.push_back({{"userId", r.userId},
                            {"nickname", r.nickname},
                            {"score", r.score},
                            {"removedBy", r.removedBy},
                            {"removedAt", r.removedAt}});
    // The board goes out as the number of its enum value, so reordering that enum changes the
    // JSON.
    return {{"board", static_cast<int>(board.board)},
            {"day", board.day},
            {"entries", entries},
            {"removals", removals}};
}

json of(const Dashboard& d) {
    json days = json::array();
    for (const DailyStats& s : d.days)
        days.push_back({{"day", s.day},
                        {"saves", s.saves},
                        {"active", s.activePlayers},
                        {"new", s.newPlayers},
                        {"purchases", s.purchases},
                        {"jewelsSold", s.jewelsSold}});
    // The totals become top-level keys beside "days", which keeps the order of the input vector.
    const DashboardTotals& t = d.totals;
    return {{"players", t.players},
            {"activeToday", t.activeToday},
            {"activeWeek", t.activeWeek},
            {"newToday", t.newToday},
            {"openMessages", t.openMessages},
            {"hackReportsWeek", t.hackReportsWeek},
            {"days", days}};
}

// Nothing is calculated here: the unexplained amount arrives ready in the flag and travels with
// the figures before and after.
json of(const EconomyFlag& f) {
    return {{"userId", f.pair.userId},
            {"nickname", f.pair.nickname},
            {"version", f.pair.version},
            {"savedAt", f.pair.savedAt},
            {"previousSavedAt", f.pair.previousSavedAt},
            {"jewelsBefore", f.jewelsBefore},
            {"jewelsAfter", f.jewelsAfter},
            {"purchased", f.pair.purchasedJewels},
            {"mailed", f.pair.mailedJewels},
            {"unexplained", f.unexplained}};
}

json of(const ProfileFieldChange& c) {
    return {{"field", c.field}, {"before", c.before}, {"after", c.after}};
}

// The profile strings pass through undecoded. The separate name keeps this function out of the
// overload set that list() calls.
json raw(const ProfileStrings& s) {
    return {{"MyCharInfoState", s.charInfo},      {"PetCurRankState", s.petRank},
            {"PetCurPetCardCntState", s.petCard}, {"InvenItemCntState", s.itemCount},
            {"WeaponDeckState", s.weaponDeck},    {"WeaponInvenState", s.weaponInven},
            {"QuestValue", s.questValue},         {"QuestGetValue", s.questGetValue}};
}

}  // namespace console_json
