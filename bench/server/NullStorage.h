#pragma once
// A storage that stores nothing, so a benchmark can measure a request's cost without a database. Every
// user id names an account whose login key is kLoginKey; every write is accepted and forgotten.
#include "server/storage/Storage.h"

class NullStorage : public Storage {
  public:
    static constexpr int32_t kLoginKey = 1;

    void runTransaction(const TransactionWork& work) override;
};
