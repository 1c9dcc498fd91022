#pragma once
// The guard against guessing a session key. User ids are public (rankings), so the login key, a
// 31-bit number, is all that protects a session. Failed checks against a live session are counted
// per account, from every address together, and cheaply: in memory, added to the account's stored
// count in one transaction at most once a second (at once when one account's own count reaches the
// budget), so a flood of wrong keys costs no write and no log line per request. When an account's
// count since its key was issued reaches the budget, the key is revoked: the session ends, the real
// player's game gets "keyerror" and logs in again, which issues a new key with a new budget.
//
// So no one can lock a player out (login checks no key and is never limited), and an attacker gets
// at most `budget` guesses at a fresh random key per login of its owner, from any number of
// addresses. Several server processes on one database share the stored counts.
#include <cstdint>
#include <map>
#include <mutex>
#include <utility>

#include "server/storage/Storage.h"

class KeyFailureBudget {
  public:
    // One failed key check of the account's session `loginKey` at `now` (seconds).
    void recordFailure(Storage& storage, int64_t rowId, int32_t loginKey, double now, int budget);
    // Adds every counted failure to the stored counts now (tests; the next failure does it anyway).
    void flush(Storage& storage, int budget);

  private:
    using Session = std::pair<int64_t, int32_t>;  // account row, session key
    std::mutex mutex_;
    std::map<Session, int> pending_;  // counted here, not yet stored
    std::map<Session, int> stored_;   // the stored count the last batch returned
    double lastFlush_ = 0;
    bool flushing_ = false;
};
