#pragma once
// The server's database behind one interface (SQLite now; other engines implement the same).
#include <functional>

#include "server/storage/StorageTransaction.h"

class Storage {
  public:
    virtual ~Storage() = default;
    // Runs `work` in one transaction: committed when it returns, rolled back when it throws (the
    // exception then propagates). Safe to call from many threads at once. `work` may run more than
    // once (a PostgreSQL conflict, an SQLite read attempt that turned out to write); only the run that
    // commits counts, so a work sets its outputs afresh each time.
    virtual void transact(const std::function<void(StorageTransaction&)>& work) = 0;
};
