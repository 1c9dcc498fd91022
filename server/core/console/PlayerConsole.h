#pragma once
// The console's player operations: search, the player's page, versions and their differences,
// restore, ban and unban. Every change is one transaction with its audit row; a failure throws
// ConsoleError (nothing changed).
#include <string>
#include <vector>

#include "server/core/ServiceContext.h"
#include "server/core/console/ProfileDecoder.h"
#include "server/storage/AdminRecords.h"
#include "server/storage/StorageTransaction.h"

struct PlayerPage {
    AccountSummary summary;
    std::vector<ProfileVersion> versions;  // newest first
    std::vector<MailRecord> mails;
    std::vector<HackReport> reports;
    std::vector<PurchaseRecord> purchases;
};

struct BanOrder {
    std::string userId;
    std::string reason;  // shown to the player ("ban user" box)
    double until = 0;    // seconds since 1970; 0 until lifted by an operator
};

class PlayerConsole {
  public:
    static constexpr int kSearchLimit = 50;

    PlayerConsole(ServiceContext& context, const GameCatalog& catalog)
        : context_(context), decoder_(catalog) {}

    // Throws Invalid for an empty or overlong text (over 64 bytes).
    std::vector<AccountSummary> search(const std::string& text);
    PlayerPage page(const std::string& userId);
    DecodedProfile decoded(const ProfileStrings& strings) const { return decoder_.decode(strings); }
    std::vector<ProfileFieldChange> diff(const std::string& userId, int64_t olderVersion,
                                         int64_t newerVersion);

    // Makes `version` the newest again and ends the player's session (a fresh login key), so a
    // game still running with the old session gets "keyerror" and its stale save is refused; the
    // next login loads the restored profile. Returns the new version's number.
    int64_t restore(const std::string& by, const std::string& userId, int64_t version);
    void ban(const std::string& by, const BanOrder& order);
    void unban(const std::string& by, const std::string& userId);
    // Lifts the bans whose time has passed (each with its audit row); returns how many.
    int liftExpiredBans();

  private:
    ServiceContext& context_;
    ProfileDecoder decoder_;
};
