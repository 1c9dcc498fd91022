// Purchases, friend recommendations, nicknames, player messages and failed key checks.
#include <string>

#include "server/storage/SqliteStatement.h"
#include "server/storage/SqliteTransaction.h"

bool SqliteTransaction::recordPurchase(int64_t rowId, const Purchase& p) {
    SqliteStatement insert(db_,
                           "INSERT INTO purchases (order_id, account_id, product_id, shop_index, jewels, "
                           "purchase_time, credited_at) VALUES (?, ?, ?, ?, ?, ?, ?) "
                           "ON CONFLICT (order_id) DO NOTHING");
    insert.bind(1, p.orderId).bind(2, rowId).bind(3, p.productId).bind(4, int64_t{p.shopIndex});
    insert.bind(5, int64_t{p.jewels}).bind(6, p.purchaseTime).bind(7, p.creditedAt).run();
    return sqlite3_changes(db_) == 1;
}

void SqliteTransaction::setShopBuyState(int64_t rowId, const std::string& state) {
    SqliteStatement(db_, "UPDATE accounts SET shop_buy_state = ? WHERE id = ?")
        .bind(1, state)
        .bind(2, rowId)
        .run();
}

bool SqliteTransaction::addRecommendation(int64_t recommender, int64_t recommended, double at) {
    SqliteStatement insert(db_,
                           "INSERT INTO recommendations (recommender_id, recommended_id, recommended_at) "
                           "VALUES (?, ?, ?) ON CONFLICT (recommender_id) DO NOTHING");
    insert.bind(1, recommender).bind(2, recommended).bind(3, at).run();
    return sqlite3_changes(db_) == 1;
}

bool SqliteTransaction::setNickname(int64_t rowId, const std::string& nickname,
                                    const std::string& uniqueKey) {
    SqliteStatement holder(db_, "SELECT account_id FROM nickname_claims WHERE name_key = ?");
    if (holder.bind(1, uniqueKey).step() && holder.int64At(0) != rowId) return false;
    SqliteStatement(db_, "DELETE FROM nickname_claims WHERE account_id = ?").bind(1, rowId).run();
    SqliteStatement(db_, "INSERT INTO nickname_claims (name_key, account_id) VALUES (?, ?)")
        .bind(1, uniqueKey)
        .bind(2, rowId)
        .run();
    SqliteStatement(db_, "UPDATE accounts SET nickname = ? WHERE id = ?")
        .bind(1, nickname)
        .bind(2, rowId)
        .run();
    return true;
}

void SqliteTransaction::addPlayerMessage(int64_t rowId, const std::string& text, double at) {
    SqliteStatement insert(db_,
                           "INSERT INTO player_messages (account_id, message, sent_at) VALUES (?, ?, ?)");
    insert.bind(1, rowId).bind(2, text).bind(3, at).run();
}

void SqliteTransaction::addKeyFailure(const std::string& userId, const std::string& address, double at) {
    SqliteStatement insert(db_, "INSERT INTO key_failures (user_id, address, failed_at) VALUES (?, ?, ?)");
    insert.bind(1, userId).bind(2, address).bind(3, at).run();
}

int SqliteTransaction::countKeyFailures(const std::string& userId, const std::string& address, double since) {
    SqliteStatement query(db_,
                          "SELECT COUNT(*) FROM key_failures WHERE user_id = ? AND address = ? AND "
                          "failed_at >= ?");
    query.bind(1, userId).bind(2, address).bind(3, since);
    return query.step() ? static_cast<int>(query.int64At(0)) : 0;
}

void SqliteTransaction::pruneKeyFailures(double before) {
    SqliteStatement(db_, "DELETE FROM key_failures WHERE failed_at < ?").bind(1, before).run();
}
