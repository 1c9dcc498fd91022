#include "server/core/LoginCommand.h"

#include <cstdio>
#include <vector>

#include "server/core/CommandError.h"
#include "server/core/RandomSource.h"
#include "server/core/WeekSeason.h"

namespace {

constexpr int kCreateAttempts = 32;

[[noreturn]] void refuse(const std::string& why) {
    throw CommandError(CommandFailure::Refused, why);
}

std::string requireText(const Request& request, const char* key, size_t maxLength, bool allowEmpty) {
    std::optional<std::string_view> value = request.get(key);
    if (!value) refuse(std::string("no ") + key);
    if (!allowEmpty && value->empty()) refuse(std::string(key) + " is empty");
    if (value->size() > maxLength) refuse(std::string(key) + " is too long");
    if (Reply::hasSeparator(*value)) refuse(std::string(key) + " holds a reply separator");
    return std::string(*value);
}

// The nickname a new account starts with. It comes from the platform's display name, which the
// player may not be able to change: rather than refusing the login for ever, the reply separators are
// dropped and the text is cut to the limit at a UTF-8 character boundary.
std::string creationNickname(const Request& request) {
    std::optional<std::string_view> sent = request.get("UserNickName");
    if (!sent) refuse("no UserNickName");
    std::string nickname;
    for (char c : *sent)
        if (c != '&' && c != '`') nickname += c;
    if (nickname.size() > LoginCommand::kMaxNicknameLength) {
        size_t cut = LoginCommand::kMaxNicknameLength;
        while (cut > 0 && (static_cast<unsigned char>(nickname[cut]) & 0xC0) == 0x80) --cut;
        nickname.resize(cut);
    }
    return nickname;
}

// One entry per shop slot, keeping the counts already there (a grown table adds zeros).
std::string fitShopState(const std::string& stored, size_t slots) {
    std::vector<std::string> entries;
    size_t start = 0;
    while (!stored.empty() && start <= stored.size() && entries.size() < slots) {
        size_t comma = stored.find(',', start);
        if (comma == std::string::npos) comma = stored.size();
        entries.push_back(stored.substr(start, comma - start));
        start = comma + 1;
    }
    entries.resize(slots, "0");
    std::string fitted;
    for (size_t slot = 0; slot < slots; ++slot) {
        if (slot > 0) fitted += ',';
        fitted += entries[slot].empty() ? "0" : entries[slot];
    }
    return fitted;
}

int32_t freshLoginKey(int32_t previous) {
    while (true) {
        auto key = static_cast<int32_t>(RandomSource::between(1, INT32_MAX));
        if (key != previous) return key;
    }
}

Account createAccount(StorageTransaction& tx, const ServiceContext& context, const std::string& identity,
                      const std::string& nickname) {
    Account account;
    account.identity = identity;
    account.nickname = nickname;
    account.securityCode = RandomSource::digits(8);
    account.shopBuyState = fitShopState("", context.tables.shopSlots);
    account.loginKey = -1;
    for (int attempt = 0; account.userId.empty() && attempt < kCreateAttempts; ++attempt) {
        std::string candidate = RandomSource::digits(10);
        if (!tx.userIdTaken(candidate)) account.userId = candidate;
    }
    for (int attempt = 0; account.friendCode == 0 && attempt < kCreateAttempts; ++attempt) {
        auto candidate = static_cast<int32_t>(RandomSource::between(10000000, 99999999));
        if (!tx.friendCodeTaken(candidate)) account.friendCode = candidate;
    }
    if (account.userId.empty() || account.friendCode == 0)
        throw std::runtime_error("no free user id or friend code");
    account.rowId = tx.createAccount(account);
    return account;
}

std::string formatTime(double seconds) {
    char text[48];
    std::snprintf(text, sizeof text, "%.3f", seconds);
    return text;
}

Reply loginReply(const ServiceContext& context, const Account& account, const ProfileStrings& p, double now) {
    WeekSeason season = WeekSeason::at(now, context.settings.dayOffsetHours);
    Reply::Record record = {account.nickname,
                            account.userId,
                            account.securityCode,
                            std::to_string(account.loginKey),
                            p.charInfo,
                            p.petRank,
                            p.petCard,
                            p.itemCount,
                            account.shopBuyState,
                            p.weaponDeck,
                            p.weaponInven,
                            formatTime(now),
                            std::to_string(season.week),
                            std::to_string(season.endTime),
                            p.questValue,
                            p.questGetValue,
                            std::to_string(account.friendCode),
                            context.settings.minVersion};
    return Reply::of("login", "1", {record});
}

}  // namespace

Reply LoginCommand::run(ServiceContext& context, const Request& request) {
    const std::string identity = requireText(request, "GoogleID", kMaxIdentityLength, false);
    const std::string nickname = creationNickname(request);
    const double now = context.now();
    struct Session {
        Account account;
        ProfileStrings profile;
    };
    Session session = context.storage.transact([&](StorageTransaction& tx) {
        std::optional<Account> found = tx.findAccountByIdentity(identity);
        Account account = found ? *found : createAccount(tx, context, identity, nickname);
        if (account.banned) throw CommandError(CommandFailure::BannedUser, account.banReason);
        if (account.hackBanUntil > now) throw CommandError(CommandFailure::HackBanned, "hack reported");
        account.loginKey = freshLoginKey(account.loginKey);
        tx.setLoginKey(account.rowId, account.loginKey);
        account.shopBuyState = fitShopState(account.shopBuyState, context.tables.shopSlots);
        ProfileStrings profile = tx.latestProfile(account.rowId).value_or(ProfileStrings{});
        return Session{account, profile};
    });
    return loginReply(context, session.account, session.profile, now);
}
