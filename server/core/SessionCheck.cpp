/*
 * Ties a request to its account or throws. The checks run from cheap to costly: the fields and the
 * key's form are settled before the account is looked up, then come the stored key, its age and
 * the ban.
 */
#include "server/core/SessionCheck.h"

#include <charconv>

#include "server/core/CommandError.h"

namespace {

std::optional<int32_t> parseKey(std::string_view text) {
    int32_t key = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), key);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return key;
}

[[noreturn]] void keyError(const char* why) {
    throw CommandError(CommandFailure::KeyError, why);
}

}  // namespace

Account SessionCheck::require(StorageTransaction& tx, const Request& request) {
    std::optional<std::string_view> sessionUser = request.get("UserIDLoginKey");
    std::optional<std::string_view> keyText = request.get("LoginKey");
    std::optional<std::string_view> userId = request.get("UserID");
    if (!sessionUser || !keyText || !userId) keyError("session keys missing");
    if (*userId != *sessionUser) keyError("UserID is not the session's account");
    std::optional<int32_t> key = parseKey(*keyText);
    // A negative stored key means "no session", so a negative one sent must never get as far as
    // the comparison.
    if (!key || *key < 0) keyError("LoginKey is not a session key");
    std::optional<Account> account = tx.findAccountByUserId(std::string(*sessionUser));
    if (!account) keyError("no such account");
    if (account->loginKey < 0) keyError("the account has no session");
    // Reached only with a live session, so the exception carries a real key.
    if (account->loginKey != *key) throw WrongSessionKey(account->rowId, account->loginKey);
    if (const auto& clock = request.sessionClock()) {
        if (clock->now - account->keyUsedAt > clock->keyIdleSeconds) keyError("the session key expired");
        // A key last marked 700 seconds ago is marked again; at 500 nothing is written.
        if (clock->now - account->keyUsedAt > kMarkUsedSeconds)
            tx.markLoginKeyUsed(account->rowId, clock->now);
    }
    // Tested last, so only a holder of the right key learns the ban reason.
    if (account->banned) throw CommandError(CommandFailure::BannedUser, account->banReason);
    return *account;
}
