#pragma once
// What the operator console reads and writes beside the game's own data: operators and their
// sessions, the audit log, and the views of players, mails, purchases, messages and rankings it shows.
#include <cstdint>
#include <optional>
#include <string>

#include "server/storage/Mail.h"
#include "server/storage/Purchase.h"

struct Operator {
    int64_t id = 0;
    std::string name;
    std::string role;          // "admin" or "viewer"
    std::string passwordHash;  // libsodium's Argon2id string, never the password
    double createdAt = 0;
};

struct OperatorSession {
    std::string tokenHash;  // the cookie's token is never stored, only its hash
    int64_t operatorId = 0;
    std::string operatorName;
    std::string role;
    std::string csrfToken;
    double expiresAt = 0;
};

struct AuditEntry {
    int64_t id = 0;
    std::string operatorName;
    std::string action;  // "ban", "restore", "mail", ...
    std::string target;  // the user id or object acted on
    std::string detail;
    double at = 0;
};

struct AccountSummary {
    int64_t rowId = 0;
    std::string userId;
    std::string nickname;
    int32_t friendCode = 0;
    bool banned = false;
    std::string banReason;
    double banUntil = 0;  // 0: until lifted
    double createdAt = 0;
    double lastSavedAt = 0;  // 0: never saved
};

struct MailRecord {
    Mail mail;
    bool claimed = false;
    double claimedAt = 0;
    int64_t broadcastId = 0;  // 0: sent to this player alone
};

struct BroadcastMail {
    int64_t id = 0;
    Mail mail;                  // `to` is unused: each player's copy names the player
    int64_t lastAccountId = 0;  // accounts up to this one (those existing when it was sent) get it
    std::string sentBy;
    double sentAt = 0;
};

struct HackReport {
    int64_t id = 0;
    int64_t rowId = 0;
    std::string userId;
    std::string nickname;
    std::string kind;
    double reportedAt = 0;
};

struct PurchaseRecord {
    Purchase purchase;
    int64_t rowId = 0;
    std::string userId;
    std::string refundedBy;  // empty: not refunded
    double refundedAt = 0;
};

struct PlayerMessage {
    int64_t id = 0;
    int64_t rowId = 0;
    std::string userId;
    std::string nickname;
    std::string text;
    double sentAt = 0;
    std::string handledBy;  // empty: open
    double handledAt = 0;
    std::string reply;
};

struct RankingRemoval {
    int32_t board = 0;
    int32_t day = 0;
    int64_t rowId = 0;
    std::string userId;
    std::string nickname;
    int64_t score = 0;
    std::string removedBy;
    double removedAt = 0;
};

// One day (UTC) of the dashboard's series.
struct DailyStats {
    int32_t day = 0;  // days since 1970-01-01 UTC
    int64_t saves = 0;
    int64_t activePlayers = 0;  // accounts that saved that day
    int64_t newPlayers = 0;
    int64_t purchases = 0;
    int64_t jewelsSold = 0;
};

struct DashboardTotals {
    int64_t players = 0;
    int64_t activeToday = 0;
    int64_t activeWeek = 0;  // the last 7 days, today included
    int64_t newToday = 0;
    int64_t openMessages = 0;
    int64_t hackReportsWeek = 0;
};

// Two consecutive saved versions of one account and what came in between them: the economy watch
// compares the jewels' rise with what purchases and claimed jewel mails explain.
struct SavePair {
    int64_t rowId = 0;
    std::string userId;
    std::string nickname;
    int64_t version = 0;
    double savedAt = 0;
    std::string charInfo;
    double previousSavedAt = 0;
    std::string previousCharInfo;
    int64_t purchasedJewels = 0;  // purchases credited in (previousSavedAt, savedAt]
    int64_t mailedJewels = 0;     // jewel mails claimed in (previousSavedAt, savedAt]
};
