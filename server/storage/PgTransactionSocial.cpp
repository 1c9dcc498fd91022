// Purchases, friend recommendations, nicknames, player messages and account creations per address.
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

Recommendation PgTransaction::addRecommendation(int64_t recommender, int64_t recommended, double at,
                                                bool ownerEligible, int ownerCap) {
    // The owner's row lock orders the recommendations of one code, in every server process, so
    // the count of paid ones cannot pass the cap between two that run at once.
    bool paid = false;
    if (ownerEligible) {
        tx_.exec_params("SELECT 1 FROM accounts WHERE id = $1 FOR UPDATE", recommended);
        paid =
            tx_.exec_params1("SELECT COUNT(*) FROM recommendations WHERE recommended_id = $1 AND owner_paid",
                             recommended)[0]
                .as<int>() < ownerCap;
    }
    pqxx::result inserted = tx_.exec_params(
        "INSERT INTO recommendations (recommender_id, recommended_id, recommended_at, owner_paid) "
        "VALUES ($1, $2, $3, $4) ON CONFLICT (recommender_id) DO NOTHING",
        recommender, recommended, at, paid);
    if (inserted.affected_rows() != 1) return Recommendation::RecommendedBefore;
    return paid ? Recommendation::OwnerPaid : Recommendation::OwnerNotPaid;
}

bool PgTransaction::setNickname(int64_t rowId, const std::string& nickname, const std::string& uniqueKey,
                                int keyVersion) {
    // One statement moves the account's claim to the new key (or makes its first); the key's
    // uniqueness refuses it when another account holds the key, also one whose claim is not yet
    // committed (the statement waits for that one's outcome). The savepoint keeps the refusal
    // from spoiling the request's transaction.
    tx_.exec("SAVEPOINT nickname_claim");
    try {
        tx_.exec_params(
            "INSERT INTO nickname_claims (name_key, account_id, key_version) VALUES ($1, $2, $3) "
            "ON CONFLICT (account_id) DO UPDATE SET name_key = EXCLUDED.name_key, key_version = "
            "EXCLUDED.key_version",
            uniqueKey, rowId, keyVersion);
    } catch (const pqxx::unique_violation&) {
        tx_.exec("ROLLBACK TO SAVEPOINT nickname_claim");
        return false;
    }
    tx_.exec("RELEASE SAVEPOINT nickname_claim");
    tx_.exec_params("UPDATE accounts SET nickname = $1 WHERE id = $2", nickname, rowId);
    return true;
}

bool PgTransaction::nicknameKeyClaimed(const std::string& uniqueKey) {
    return !tx_.exec_params("SELECT 1 FROM nickname_claims WHERE name_key = $1", uniqueKey).empty();
}

std::vector<NicknameClaim> PgTransaction::nicknameClaimsBefore(int keyVersion, int limit) {
    pqxx::result rows = tx_.exec_params(
        "SELECT c.account_id, a.nickname FROM nickname_claims c JOIN accounts a ON a.id = c.account_id "
        "WHERE c.key_version < $1 ORDER BY c.account_id LIMIT $2",
        keyVersion, limit);
    std::vector<NicknameClaim> claims;
    for (const pqxx::row& row : rows) claims.push_back({row[0].as<int64_t>(), row[1].as<std::string>()});
    return claims;
}

bool PgTransaction::rekeyNickname(int64_t rowId, const std::string& uniqueKey, int keyVersion) {
    tx_.exec("SAVEPOINT nickname_rekey");
    try {
        tx_.exec_params("UPDATE nickname_claims SET name_key = $1, key_version = $2 WHERE account_id = $3",
                        uniqueKey, keyVersion, rowId);
    } catch (const pqxx::unique_violation&) {
        tx_.exec("ROLLBACK TO SAVEPOINT nickname_rekey");
        tx_.exec_params("UPDATE nickname_claims SET key_version = $1 WHERE account_id = $2", keyVersion,
                        rowId);
        return false;
    }
    tx_.exec("RELEASE SAVEPOINT nickname_rekey");
    return true;
}

void PgTransaction::addPlayerMessage(int64_t rowId, const std::string& text, double at) {
    tx_.exec_params("INSERT INTO player_messages (account_id, message, sent_at) VALUES ($1, $2, $3)", rowId,
                    text, at);
}

bool PgTransaction::admitAccountCreation(const std::string& address, double since, double at, int limit) {
    // A transaction-scoped lock per address orders the creations from one address in every server
    // process, so two cannot both pass the count at the limit.
    tx_.exec_params("SELECT pg_advisory_xact_lock(hashtextextended($1, 7))", address);
    tx_.exec_params("DELETE FROM account_creations WHERE created_at < $1", since);
    if (tx_.exec_params1("SELECT COUNT(*) FROM account_creations WHERE address = $1", address)[0].as<int>() >=
        limit)
        return false;
    tx_.exec_params("INSERT INTO account_creations (address, created_at) VALUES ($1, $2)", address, at);
    return true;
}
