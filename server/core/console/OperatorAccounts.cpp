/*
 * Keeps operator accounts and turns a name and password into a database-backed session. A login
 * passes through three steps: a transaction that counts recent failures and finds the operator,
 * the password check outside any transaction, and a second transaction that records either the
 * failure or the new session. Later requests bring the raw token back, and it is hashed again to
 * find the session row. The clock is the injected now_, read once per operation so that the times
 * within it agree.
 */
#include "server/core/console/OperatorAccounts.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

#include "server/core/ServerLog.h"
#include "server/core/console/ConsoleError.h"
#include "server/core/console/OperatorPassword.h"

namespace {

// Two lowercase digits per byte, high half first: 0xAF gives 10 and 15, so "af". The output is
// twice as long as the input.
std::string hex(const unsigned char* bytes, size_t size) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < size; ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}

// 32 random bytes become 64 hex characters. A failing generator throws, so a predictable token is
// never handed out.
std::string randomToken() {
    unsigned char bytes[32];
    if (RAND_bytes(bytes, sizeof bytes) != 1) throw std::runtime_error("no entropy for a session token");
    return hex(bytes, sizeof bytes);
}

}  // namespace

// Compares explicit ranges instead of calling isalnum, so the result does not depend on the locale
// and bytes outside ASCII are refused.
bool OperatorAccounts::validName(const std::string& name) {
    if (name.empty() || name.size() > 32) return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '.' || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

bool OperatorAccounts::validRole(const std::string& role) {
    return role == "admin" || role == "viewer";
}

// The hash has no salt on purpose of lookup: the same token must give the same 64 hex characters
// at login and on each later request, or the session would not be found.
std::string OperatorAccounts::tokenHash(const std::string& token) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(token.data(), token.size(), digest, &size, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 failed");
    return hex(digest, size);
}

void OperatorAccounts::add(const std::string& name, const std::string& role, const std::string& password) {
    if (!validName(name))
        throw ConsoleError(ConsoleFailure::Invalid, "an operator name is 1 to 32 of A-Z a-z 0-9 . _ -");
    if (!validRole(role)) throw ConsoleError(ConsoleFailure::Invalid, "the role is admin or viewer");
    if (password.size() < 10 || password.size() > 1024)
        throw ConsoleError(ConsoleFailure::Invalid, "a password has 10 to 1024 bytes");
    // The slow password hash is made here, before the transaction opens. Whether the name is free
    // is decided by addOperator itself, so there is no gap between a check and the insert.
    Operator op{0, name, role, OperatorPassword::hash(password), now_()};
    const bool added = storage_.transact([op](StorageTransaction& tx) { return tx.admin().addOperator(op); });
    if (!added) throw ConsoleError(ConsoleFailure::Conflict, "an operator named " + name + " exists");
}

std::vector<Operator> OperatorAccounts::list() {
    return storage_.transact([](StorageTransaction& tx) { return tx.admin().operators(); });
}

void OperatorAccounts::remove(const std::string& name) {
    const bool removed =
        storage_.transact([name](StorageTransaction& tx) { return tx.admin().removeOperator(name); });
    if (!removed) throw ConsoleError(ConsoleFailure::NotFound, "no operator named " + name);
}

ConsoleLogin OperatorAccounts::login(const std::string& name, const std::string& password,
                                     const std::string& address) {
    const double now = now_();
    // Failures older than this moment no longer count. At 15 minutes the window is 900 seconds, so
    // with now at 10000 it starts at 9100.
    const double since = now - kFailureWindowSeconds;
    struct Lookup {
        bool limited = false;
        std::optional<Operator> op;
    };
    Lookup lookup = storage_.transact([&name, &address, since](StorageTransaction& tx) {
        AdminTransaction& admin = tx.admin();
        Lookup found;
        // Reaching the limit is enough: after five failures for a name inside the window, the
        // sixth attempt is refused even with the right password.
        found.limited = admin.countLoginFailuresByName(name, since) >= kNameFailures ||
                        admin.countLoginFailuresByAddress(address, since) >= kAddressFailures;
        if (!found.limited) found.op = admin.findOperator(name);
        return found;
    });
    // A refused attempt throws before a failure row is added, so continued attempts do not prolong
    // the block.
    if (lookup.limited) {
        ServerLog::warning("console login refused (too many failures) for \"" +
                           ServerLog::printable(name, 32) + "\" from " + address);
        throw ConsoleError(ConsoleFailure::RateLimited, "too many failed logins; try again later");
    }
    // The slow hash runs outside any transaction, so it holds no database connection.
    const bool good = lookup.op ? OperatorPassword::verify(lookup.op->passwordHash, password)
                                : (OperatorPassword::verifyNothing(password), false);
    // An unknown name and a wrong password take the same path from here, with the same failure row
    // and the same answer. Past this block lookup.op is known to hold an operator, which the
    // dereferences below rely on.
    if (!good) {
        storage_.transact([&name, &address, now](StorageTransaction& tx) {
            tx.admin().pruneLoginFailures(now - kFailureWindowSeconds);
            tx.admin().addLoginFailure(name.substr(0, 64), address, now);
        });
        ServerLog::info("console login failed for \"" + ServerLog::printable(name, 32) + "\" from " +
                        address);
        throw ConsoleError(ConsoleFailure::Unauthenticated, "wrong name or password");
    }
    ConsoleLogin login;
    login.token = randomToken();
    // The session stores only the token's hash; the raw token leaves through the returned
    // ConsoleLogin. The second randomToken is the CSRF token, independent of the first.
    login.session = OperatorSession{tokenHash(login.token), lookup.op->id, lookup.op->name,
                                    lookup.op->role,        randomToken(), now + sessionSeconds_};
    const OperatorSession session = login.session;
    // Expired sessions are cleared in passing, then the session and its audit row are written
    // together.
    storage_.transact([session, now](StorageTransaction& tx) {
        tx.admin().pruneSessions(now);
        tx.admin().addSession(session, now);
        tx.admin().addAudit({0, session.operatorName, "login", session.operatorName, "", now});
    });
    return login;
}

std::optional<OperatorSession> OperatorAccounts::session(const std::string& token) {
    // Issued tokens have 64 characters, so an empty or oversized cookie is turned away before any
    // hashing or database work.
    if (token.empty() || token.size() > 128) return std::nullopt;
    const std::string hash = tokenHash(token);
    const double now = now_();
    return storage_.transact(
        [hash, now](StorageTransaction& tx) { return tx.admin().findSession(hash, now); });
}

void OperatorAccounts::logout(const OperatorSession& session) {
    const double now = now_();
    storage_.transact([session, now](StorageTransaction& tx) {
        tx.admin().removeSession(session.tokenHash);
        tx.admin().addAudit({0, session.operatorName, "logout", session.operatorName, "", now});
    });
}

int64_t OperatorAccounts::openSessions() {
    const double now = now_();
    return storage_.transact([now](StorageTransaction& tx) { return tx.admin().countSessions(now); });
}

// Clears both kinds of aged rows. The failures use the same window as login, so no row that still
// counts towards a limit is removed.
void OperatorAccounts::pruneSessions() {
    const double now = now_();
    storage_.transact([now](StorageTransaction& tx) {
        tx.admin().pruneSessions(now);
        tx.admin().pruneLoginFailures(now - kFailureWindowSeconds);
    });
}
