#include "server/core/LoginCommand.h"

#include <stdexcept>
#include <vector>

#include "server/core/CommandError.h"
#include "server/core/FieldSeparators.h"
#include "server/core/NicknameRules.h"
#include "server/core/RandomSource.h"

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
    if (FieldSeparators::within(*value)) refuse(std::string(key) + " holds a reply separator");
    return std::string(*value);
}

// The nickname a new account starts with. It comes from the platform's display name, which the
// player may not be able to change: rather than refusing the login for ever, the reply separators are
// dropped and the text is cut to the limit at a UTF-8 character boundary. One that fails the nickname
// rules' character or word checks, or looks like a nickname another player chose, is not kept.
std::string creationNickname(const Request& request) {
    std::optional<std::string_view> sent = request.get("UserNickName");
    if (!sent) refuse("no UserNickName");
    return std::string(*sent);
}

// Normalising can make reply separators of their wide forms, so they are dropped after it.
std::string keptCreationNickname(StorageTransaction& tx, const ServiceContext& context,
                                 const std::string& sent) {
    std::string nickname = FieldSeparators::removed(NicknameRules::creationNickname(sent, context.badWords));
    if (nickname.size() > LoginCommand::kMaxNicknameLength) {
        size_t cut = LoginCommand::kMaxNicknameLength;
        while (cut > 0 && (static_cast<unsigned char>(nickname[cut]) & 0xC0) == 0x80) --cut;
        nickname.resize(cut);
    }
    if (nickname.empty() || tx.nicknameKeyClaimed(NicknameRules::uniqueKey(nickname))) return {};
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

// New accounts per client address are limited, so one client cannot mint throwaway accounts by
// the thousand (they would farm friend codes and fill the rankings). A request that does not come
// over the network (no address: tests, benchmarks) is not limited.
void admitCreation(StorageTransaction& tx, const ServiceContext& context, const std::string& address,
                   double now) {
    if (address.empty()) return;
    constexpr double kHour = 3600;
    if (!tx.admitAccountCreation(address, now - kHour, now, context.settings.accountCreationsPerHour))
        refuse("too many new accounts from this address; try again later");
}

// A text stored by other means than the game's requests (an operator's edit) may hold a reply
// separator; such a login fails before the new session key is stored, as a login that cannot be
// answered changes nothing.
void requireSendable(const Account& account, const ProfileStrings& profile) {
    const std::string* texts[] = {&account.nickname,     &account.userId,     &account.securityCode,
                                  &account.shopBuyState, &profile.charInfo,   &profile.petRank,
                                  &profile.petCard,      &profile.itemCount,  &profile.weaponDeck,
                                  &profile.weaponInven,  &profile.questValue, &profile.questGetValue};
    for (const std::string* text : texts)
        if (FieldSeparators::within(*text))
            throw std::runtime_error("account " + account.userId + " holds a text that cannot be sent");
}

}  // namespace

LoginResult LoginCommand::run(ServiceContext& context, const Request& request) {
    const std::string identity = requireText(request, "GoogleID", kMaxIdentityLength, false);
    const std::string nickname = creationNickname(request);
    const double now = context.now();
    return context.storage.transact([&](StorageTransaction& tx) {
        std::optional<Account> found = tx.findAccountByIdentity(identity);
        if (!found) admitCreation(tx, context, request.clientAddress(), now);
        Account account =
            found ? *found
                  : createAccount(tx, context, identity, keptCreationNickname(tx, context, nickname));
        if (account.banned) throw CommandError(CommandFailure::BannedUser, account.banReason);
        if (account.hackBanUntil > now) throw CommandError(CommandFailure::HackBanned, "hack reported");
        account.shopBuyState = fitShopState(account.shopBuyState, context.tables.shopSlots);
        ProfileStrings profile = tx.latestProfile(account.rowId).value_or(ProfileStrings{});
        requireSendable(account, profile);
        account.loginKey = freshLoginKey(account.loginKey);
        tx.setLoginKey(account.rowId, account.loginKey, now);
        return LoginResult{account, profile, now, WeekSeason::at(now, context.settings.dayOffsetHours),
                           context.settings.minVersion};
    });
}
