#pragma once
// The key check every command after login passes: "UserIDLoginKey" names the account, "LoginKey"
// is its current session's key and "UserID" is that same account. Any mismatch is a KeyError; a
// banned account is BannedUser. A wrong key for an account with a live session is WrongSessionKey,
// which the service counts against the account's failure budget (KeyFailureBudget). With the
// request's session clock set, a key unused for longer than its idle time has expired (a KeyError),
// and a key that passes is marked used (at most every few minutes, to spare writes).
#include "server/core/CommandError.h"
#include "server/core/Request.h"
#include "server/storage/Account.h"
#include "server/storage/StorageTransaction.h"

class WrongSessionKey : public CommandError {
  public:
    WrongSessionKey(int64_t rowId, int32_t loginKey)
        : CommandError(CommandFailure::KeyError, "LoginKey is not the current session's"),
          rowId_(rowId),
          loginKey_(loginKey) {}
    int64_t rowId() const { return rowId_; }
    int32_t loginKey() const { return loginKey_; }  // the session that was guessed at

  private:
    int64_t rowId_;
    int32_t loginKey_;
};

class SessionCheck {
  public:
    // A key that passed a check is marked used again once this much older.
    static constexpr double kMarkUsedSeconds = 600;

    static Account require(StorageTransaction& tx, const Request& request);
};
