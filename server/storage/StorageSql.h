#pragma once
// SQL text that the SQLite and PostgreSQL storages share: the column lists they read and the order
// that ranks a board.
#include <cstdint>
#include <string>

#include "server/storage/Ranking.h"

namespace storage_sql {

inline constexpr const char* kAccountColumns =
    "id, user_id, identity, nickname, security_code, friend_code, login_key, shop_buy_state, banned, "
    "ban_reason, hack_ban_until, key_used_at";

inline constexpr const char* kProfileColumns =
    "char_info, pet_rank, pet_card, item_count, weapon_deck, weapon_inven, quest_value, quest_get_value";

inline bool lowerIsBetter(RankingBoard board) {
    return board == RankingBoard::TimeAttack;
}

// The comparison that makes a score better than another on the board.
inline const char* betterThan(RankingBoard board) {
    return lowerIsBetter(board) ? "<" : ">";
}

// ORDER BY terms of ranking_scores aliased "r": best score, then whoever reached it first.
inline std::string rankOrder(RankingBoard board) {
    return lowerIsBetter(board) ? "r.score ASC, r.reached_at ASC, r.account_id ASC"
                                : "r.score DESC, r.reached_at ASC, r.account_id ASC";
}

inline int32_t boardId(RankingBoard board) {
    return static_cast<int32_t>(board);
}

}  // namespace storage_sql
