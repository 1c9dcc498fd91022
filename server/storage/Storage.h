#pragma once
// The server's database behind one interface (SQLite now; other engines implement the same).
#include <functional>

#include "server/storage/StorageTransaction.h"

class Storage {
  public:
    virtual ~Storage() = default;
    // Runs `work` in one transaction: committed when it returns, rolled back when it throws (the
    // exception then propagates). Safe to call from many threads at once.
    virtual void transact(const std::function<void(StorageTransaction&)>& work) = 0;
};
