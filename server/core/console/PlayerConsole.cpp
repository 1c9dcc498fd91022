/*
 * Serves the console's view of players and the operators' changes to them. The reading side
 * gathers a player's records in one transaction and hands stored profile strings to the decoder
 * for comparison. The changing side finds the account, applies the change and adds the audit row
 * inside one transaction, so an error thrown midway leaves no half-done change. User ids are
 * checked for length first, before the storage is touched.
 */
#include "server/core/console/PlayerConsole.h"

#include <algorithm>
#include <cmath>

#include "server/core/RandomSource.h"
#include "server/core/console/ConsoleError.h"
#include "server/core/console/ConsoleText.h"

namespace {

Account accountOf(StorageTransaction& tx, const std::string& userId) {
    std::optional<Account> account = tx.findAccountByUserId(userId);
    if (!account) throw ConsoleError(ConsoleFailure::NotFound, "no player with user id " + userId);
    return *account;
}

void checkUserId(const std::string& userId) {
    if (userId.empty() || userId.size() > 64)
        throw ConsoleError(ConsoleFailure::Invalid, "a user id is required");
}

// Draws again when the new key equals the old one, because an unchanged key would leave the
// running session valid. The range starts at 1, so the key is never 0 or negative.
int32_t freshLoginKey(int32_t old) {
    for (;;) {
        const int32_t key = static_cast<int32_t>(RandomSource::between(1, 2147483647u));
        if (key != old) return key;
    }
}

}  // namespace

std::vector<AccountSummary> PlayerConsole::search(const std::string& text) {
    if (text.empty() || text.size() > 64)
        throw ConsoleError(ConsoleFailure::Invalid, "a search text has 1 to 64 bytes");
    return context_.storage.transact(
        [text](StorageTransaction& tx) { return tx.admin().searchAccounts(text, kSearchLimit); });
}

PlayerPage PlayerConsole::page(const std::string& userId) {
    checkUserId(userId);
    return context_.storage.transact([userId](StorageTransaction& tx) {
        const Account account = accountOf(tx, userId);
        AdminTransaction& admin = tx.admin();
        PlayerPage page;
        // A missing summary becomes an empty one, so the rest of the page can still be shown.
        page.summary = admin.accountSummary(account.rowId).value_or(AccountSummary{});
        page.versions = tx.profileVersions(account.rowId);
        page.mails = admin.mailsOf(account.rowId, 100);
        page.reports = admin.hackReports(account.rowId, 100);
        page.purchases = admin.purchases(account.rowId, 100);
        return page;
    });
}

// Loads the player through page, which also checks the user id, then decodes the two versions and
// compares the results. Only versions still kept can be compared.
std::vector<ProfileFieldChange> PlayerConsole::diff(const std::string& userId, int64_t olderVersion,
                                                    int64_t newerVersion) {
    PlayerPage player = page(userId);
    auto find = [&](int64_t number) {
        auto same = [number](const ProfileVersion& v) { return v.version == number; };
        auto found = std::find_if(player.versions.begin(), player.versions.end(), same);
        if (found == player.versions.end())
            throw ConsoleError(ConsoleFailure::NotFound, "no kept version " + std::to_string(number));
        return decoder_.decode(found->strings);
    };
    // C++ does not fix which argument is evaluated first, so when both versions are missing the
    // error may name either one.
    return ProfileDecoder::diff(find(olderVersion), find(newerVersion));
}

// Copies an old version forward instead of deleting the newer ones. With versions 9, 8 and 7 kept,
// restoring 7 saves its strings again as version 10.
int64_t PlayerConsole::restore(const std::string& by, const std::string& userId, int64_t version) {
    checkUserId(userId);
    const double now = context_.now();
    const int keep = context_.settings.keepProfileVersions;
    return context_.storage.transact([by, userId, version, now, keep](StorageTransaction& tx) {
        const Account account = accountOf(tx, userId);
        std::vector<ProfileVersion> versions = tx.profileVersions(account.rowId);
        auto same = [version](const ProfileVersion& v) { return v.version == version; };
        auto found = std::find_if(versions.begin(), versions.end(), same);
        if (found == versions.end())
            throw ConsoleError(ConsoleFailure::NotFound, "no kept version " + std::to_string(version));
        // Relies on the versions being sorted newest first. The list cannot be empty here, since a
        // match was found in it.
        const int64_t restored = versions.front().version + 1;
        // found points into the local list, so its strings stay valid whatever the save does to
        // the stored versions.
        tx.saveProfile(account.rowId, found->strings, now, keep);
        tx.setLoginKey(account.rowId, freshLoginKey(account.loginKey), now);
        tx.admin().addAudit({0, by, "restore", userId,
                             "version " + std::to_string(version) + " restored as version " +
                                 std::to_string(restored) + "; session ended",
                             now});
        return restored;
    });
}

void PlayerConsole::ban(const std::string& by, const BanOrder& order) {
    checkUserId(order.userId);
    ConsoleText::check(order.reason, "the ban reason", 1, 200);
    const double now = context_.now();
    // With now at 1000, an end of 0 (no end) and 1001 pass, while 1000 and -1 are refused. The
    // isfinite test is needed because NaN compares false with everything and would slip through
    // the other conditions.
    if (!std::isfinite(order.until) || order.until < 0 || (order.until > 0 && order.until <= now))
        throw ConsoleError(ConsoleFailure::Invalid, "the ban's end lies in the past");
    context_.storage.transact([by, order, now](StorageTransaction& tx) {
        const Account account = accountOf(tx, order.userId);
        tx.setBan(account.rowId, true, order.reason);
        // Set even when the end is 0, so a ban without end does not inherit the end time of an
        // earlier one.
        tx.admin().setBanUntil(account.rowId, order.until);
        const std::string until = order.until > 0
                                      ? "until " + std::to_string(static_cast<int64_t>(order.until))
                                      : std::string("until lifted");
        tx.admin().addAudit({0, by, "ban", order.userId, until + ": " + order.reason, now});
    });
}

void PlayerConsole::unban(const std::string& by, const std::string& userId) {
    checkUserId(userId);
    const double now = context_.now();
    context_.storage.transact([by, userId, now](StorageTransaction& tx) {
        const Account account = accountOf(tx, userId);
        // Refusing here keeps an unban that changes nothing out of the audit log.
        if (!account.banned) throw ConsoleError(ConsoleFailure::Conflict, "the player is not banned");
        tx.setBan(account.rowId, false, "");
        tx.admin().setBanUntil(account.rowId, 0);
        tx.admin().addAudit({0, by, "unban", userId, "", now});
    });
}

// The bans are lifted and audited in one transaction, with "server" in place of an operator's
// name.
int PlayerConsole::liftExpiredBans() {
    const double now = context_.now();
    return context_.storage.transact([now](StorageTransaction& tx) {
        std::vector<AccountSummary> lifted = tx.admin().liftExpiredBans(now);
        for (const AccountSummary& account : lifted)
            tx.admin().addAudit({0, "server", "unban", account.userId, "the ban's time ended", now});
        return static_cast<int>(lifted.size());
    });
}
