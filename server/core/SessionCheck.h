#pragma once
// The key check every command after login passes: "UserIDLoginKey" names the account, "LoginKey"
// is its current session's key and "UserID" is that same account. Any mismatch is a KeyError; a
// banned account is BannedUser. A request whose pair is over its key-failure window's limit (see
// KeyFailureLimit) gets KeyChecksPaused, a KeyError, before its key is looked at.
#include "server/core/CommandError.h"
#include "server/core/Request.h"
#include "server/storage/Account.h"
#include "server/storage/StorageTransaction.h"

class KeyChecksPaused : public CommandError {
  public:
    KeyChecksPaused()
        : CommandError(CommandFailure::KeyError, "too many failed key checks; key checks paused") {}
};

class SessionCheck {
  public:
    static Account require(StorageTransaction& tx, const Request& request);
};
