#pragma once
// A storage that runs every transaction's work twice on the storage it wraps: the first run is
// rolled back, as a PostgreSQL retry or an SQLite reader's handover to the writer would undo it, and
// only the second commits. A work that carries anything from one run into the next (a result kept
// in a captured variable and not started afresh) then answers wrongly, and the suite run on this
// storage fails.
//
// The server suite runs a second time on it under ctest (the "TwiceRun." entries, with
// PB_TEST_WORK_RUNS=2 in the environment); SuiteStorage picks it then.
#include <memory>

#include "server/storage/Storage.h"

namespace servertest {

class TwiceRunStorage : public Storage {
  public:
    explicit TwiceRunStorage(Storage& inner) : inner_(inner) {}

    void runTransaction(const TransactionWork& work) override;

  private:
    Storage& inner_;
};

// True when the environment asks for every work to run twice (PB_TEST_WORK_RUNS=2).
bool worksRunTwice();

// The storage a test's commands go through: `database` itself, or a TwiceRunStorage over it when
// worksRunTwice().
class SuiteStorage {
  public:
    explicit SuiteStorage(Storage& database);
    Storage& get() { return twice_ ? *twice_ : database_; }

  private:
    Storage& database_;
    std::unique_ptr<TwiceRunStorage> twice_;
};

}  // namespace servertest
