// Purchases, friend recommendations, nicknames, player messages and account creations per address.
#include <string>

#include "server/storage/SqliteStatement.h"
#include "server/storage/SqliteTransaction.h"

// The order id decides: one recorded before, even for another account, keeps its first row and
// gives false. Only a true result stands for a new purchase.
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

// Each recommender counts once: a second recommendation, whoever it names, hits the conflict on
// recommender_id and returns RecommendedBefore with nothing stored.
Recommendation SqliteTransaction::addRecommendation(int64_t recommender, int64_t recommended, double at,
                                                    bool ownerEligible, int ownerCap) {
    // One writer runs every write transaction, so the count and the insert cannot interleave with
    // another recommendation's.
    bool paid = false;
    if (ownerEligible) {
        SqliteStatement count(
            db_, "SELECT COUNT(*) FROM recommendations WHERE recommended_id = ? AND owner_paid = 1");
        // Counts only the paid ones, so unpaid recommendations do not use up the cap. With
        // ownerCap 10, nine paid rows let this one be paid and ten do not.
        paid = count.bind(1, recommended).step() && count.int64At(0) < ownerCap;
    }
    SqliteStatement insert(db_,
                           "INSERT INTO recommendations (recommender_id, recommended_id, recommended_at, "
                           "owner_paid) VALUES (?, ?, ?, ?) ON CONFLICT (recommender_id) DO NOTHING");
    insert.bind(1, recommender).bind(2, recommended).bind(3, at).bind(4, int64_t{paid ? 1 : 0}).run();
    // Has to be checked before `paid` is reported: on a conflict `paid` may be true although no
    // row was written.
    if (sqlite3_changes(db_) != 1) return Recommendation::RecommendedBefore;
    return paid ? Recommendation::OwnerPaid : Recommendation::OwnerNotPaid;
}

// Moves the account's claim to `uniqueKey` and stores the nickname; false, with nothing changed,
// when another account holds the key.
bool SqliteTransaction::setNickname(int64_t rowId, const std::string& nickname, const std::string& uniqueKey,
                                    int keyVersion) {
    SqliteStatement holder(db_, "SELECT account_id FROM nickname_claims WHERE name_key = ?");
    // A key the account already holds passes, so it can change its nickname to another form with
    // the same key.
    if (holder.bind(1, uniqueKey).step() && holder.int64At(0) != rowId) return false;
    // The old claim goes first: this frees the former name for others and lets the same key be
    // inserted again below.
    SqliteStatement(db_, "DELETE FROM nickname_claims WHERE account_id = ?").bind(1, rowId).run();
    SqliteStatement(db_, "INSERT INTO nickname_claims (name_key, account_id, key_version) VALUES (?, ?, ?)")
        .bind(1, uniqueKey)
        .bind(2, rowId)
        .bind(3, int64_t{keyVersion})
        .run();
    SqliteStatement(db_, "UPDATE accounts SET nickname = ? WHERE id = ?")
        .bind(1, nickname)
        .bind(2, rowId)
        .run();
    return true;
}

bool SqliteTransaction::nicknameKeyClaimed(const std::string& uniqueKey) {
    SqliteStatement holder(db_, "SELECT 1 FROM nickname_claims WHERE name_key = ?");
    return holder.bind(1, uniqueKey).step();
}

// rekeyNickname raises key_version, so accounts it has handled no longer match, and calling this
// again with the same arguments yields the next ones.
std::vector<NicknameClaim> SqliteTransaction::nicknameClaimsBefore(int keyVersion, int limit) {
    SqliteStatement query(db_,
                          "SELECT c.account_id, a.nickname FROM nickname_claims c JOIN accounts a ON a.id = "
                          "c.account_id WHERE c.key_version < ? ORDER BY c.account_id LIMIT ?");
    query.bind(1, int64_t{keyVersion}).bind(2, int64_t{limit});
    std::vector<NicknameClaim> claims;
    while (query.step()) claims.push_back({query.int64At(0), query.textAt(1)});
    return claims;
}

// Gives the account's claim a key of the new version. If another account already holds that key,
// the claim keeps its old key and the result is false.
bool SqliteTransaction::rekeyNickname(int64_t rowId, const std::string& uniqueKey, int keyVersion) {
    SqliteStatement holder(db_, "SELECT account_id FROM nickname_claims WHERE name_key = ?");
    const bool free = !holder.bind(1, uniqueKey).step() || holder.int64At(0) == rowId;
    // key_version is raised in both cases; otherwise a claim whose new key is taken would be
    // returned by nicknameClaimsBefore again and again.
    SqliteStatement update(
        db_, free ? "UPDATE nickname_claims SET key_version = ?, name_key = ? WHERE account_id = ?"
                  : "UPDATE nickname_claims SET key_version = ? WHERE account_id = ?");
    // The version is placeholder 1 in both statements; the row id is 3 when the key is written too
    // and 2 when it is not.
    update.bind(1, int64_t{keyVersion});
    if (free) {
        update.bind(2, uniqueKey).bind(3, rowId);
    } else {
        update.bind(2, rowId);
    }
    update.run();
    return free;
}

void SqliteTransaction::addPlayerMessage(int64_t rowId, const std::string& text, double at) {
    SqliteStatement insert(db_,
                           "INSERT INTO player_messages (account_id, message, sent_at) VALUES (?, ?, ?)");
    insert.bind(1, rowId).bind(2, text).bind(3, at).run();
}

// Counts the creations of one address since `since` and records this one if there is room: with
// limit 3, two earlier ones admit it and three refuse it. A refused attempt is not recorded, so it
// does not lengthen the wait.
bool SqliteTransaction::admitAccountCreation(const std::string& address, double since, double at, int limit) {
    // Deletes the old rows of every address, which keeps the table small and lets the count below
    // do without a time condition.
    SqliteStatement(db_, "DELETE FROM account_creations WHERE created_at < ?").bind(1, since).run();
    SqliteStatement count(db_, "SELECT COUNT(*) FROM account_creations WHERE address = ?");
    if (count.bind(1, address).step() && count.int64At(0) >= limit) return false;
    SqliteStatement(db_, "INSERT INTO account_creations (address, created_at) VALUES (?, ?)")
        .bind(1, address)
        .bind(2, at)
        .run();
    return true;
}
