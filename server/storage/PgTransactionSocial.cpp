// Purchases, friend recommendations, nicknames, player messages and failed key checks.
#include <pqxx/except>
#include <string>

#include "server/storage/PgTransaction.h"

bool PgTransaction::recordPurchase(int64_t rowId, const Purchase& p) {
    // A concurrent insert of the same order id waits for the first to commit, then does nothing.
    pqxx::result inserted = tx_.exec_params(
        "INSERT INTO purchases (order_id, account_id, product_id, shop_index, jewels, purchase_time, "
        "credited_at) VALUES ($1, $2, $3, $4, $5, $6, $7) ON CONFLICT (order_id) DO NOTHING",
        p.orderId, rowId, p.productId, p.shopIndex, p.jewels, p.purchaseTime, p.creditedAt);
    return inserted.affected_rows() == 1;
}

void PgTransaction::setShopBuyState(int64_t rowId, const std::string& state) {
    tx_.exec_params("UPDATE accounts SET shop_buy_state = $1 WHERE id = $2", state, rowId);
}

bool PgTransaction::addRecommendation(int64_t recommender, int64_t recommended, double at) {
    pqxx::result inserted = tx_.exec_params(
        "INSERT INTO recommendations (recommender_id, recommended_id, recommended_at) VALUES ($1, $2, $3) "
        "ON CONFLICT (recommender_id) DO NOTHING",
        recommender, recommended, at);
    return inserted.affected_rows() == 1;
}

bool PgTransaction::setNickname(int64_t rowId, const std::string& nickname, const std::string& uniqueKey) {
    // One statement moves the account's claim to the new key (or makes its first); the key's
    // uniqueness refuses it when another account holds the key, also one whose claim is not yet
    // committed (the statement waits for that one's outcome). The savepoint keeps the refusal
    // from spoiling the request's transaction.
    tx_.exec("SAVEPOINT nickname_claim");
    try {
        tx_.exec_params(
            "INSERT INTO nickname_claims (name_key, account_id) VALUES ($1, $2) "
            "ON CONFLICT (account_id) DO UPDATE SET name_key = EXCLUDED.name_key",
            uniqueKey, rowId);
    } catch (const pqxx::unique_violation&) {
        tx_.exec("ROLLBACK TO SAVEPOINT nickname_claim");
        return false;
    }
    tx_.exec("RELEASE SAVEPOINT nickname_claim");
    tx_.exec_params("UPDATE accounts SET nickname = $1 WHERE id = $2", nickname, rowId);
    return true;
}

void PgTransaction::addPlayerMessage(int64_t rowId, const std::string& text, double at) {
    tx_.exec_params("INSERT INTO player_messages (account_id, message, sent_at) VALUES ($1, $2, $3)", rowId,
                    text, at);
}

void PgTransaction::addKeyFailure(const std::string& userId, const std::string& address, double at) {
    tx_.exec_params("INSERT INTO key_failures (user_id, address, failed_at) VALUES ($1, $2, $3)", userId,
                    address, at);
}

int PgTransaction::countKeyFailures(const std::string& userId, const std::string& address, double since) {
    return tx_
        .exec_params1(
            "SELECT COUNT(*) FROM key_failures WHERE user_id = $1 AND address = $2 AND failed_at >= $3",
            userId, address, since)[0]
        .as<int>();
}

void PgTransaction::pruneKeyFailures(double before) {
    tx_.exec_params("DELETE FROM key_failures WHERE failed_at < $1", before);
}
