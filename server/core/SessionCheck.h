#pragma once
// The key check every command after login passes: "UserIDLoginKey" names the account, "LoginKey"
// is its current session's key and "UserID" is that same account. Any mismatch is a KeyError; a
// banned account is BannedUser.
#include "server/api/Request.h"
#include "server/storage/Account.h"
#include "server/storage/StorageTransaction.h"

class SessionCheck {
  public:
    static Account require(StorageTransaction& tx, const Request& request);
};
