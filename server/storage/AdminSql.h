#pragma once
// SQL text and helpers the SQLite and PostgreSQL console operations share.
#include <string>

namespace admin_sql {

// Columns of an AccountSummary from accounts aliased "a".
inline constexpr const char* kSummaryColumns =
    "a.id, a.user_id, a.nickname, a.friend_code, a.banned, a.ban_reason, a.ban_until, a.created_at, "
    "COALESCE((SELECT MAX(v.saved_at) FROM profile_versions v WHERE v.account_id = a.id), 0)";

// `text` as a LIKE pattern that matches it anywhere, its own "%", "_" and "\" taken literally
// (with ESCAPE '\').
inline std::string containsPattern(const std::string& text) {
    std::string pattern = "%";
    for (char c : text) {
        if (c == '%' || c == '_' || c == '\\') pattern += '\\';
        pattern += c;
    }
    return pattern + "%";
}

// Mail kinds whose claim credits jewels (the others credit items or nothing).
inline constexpr const char* kJewelMailKinds = "('RecomFriend', 'EventReward')";

}  // namespace admin_sql
