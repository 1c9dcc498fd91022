#include "TwiceRunStorage.h"

#include <cstdlib>
#include <string_view>

namespace servertest {

namespace {

// Thrown at the end of a first run so that the wrapped storage rolls it back.
struct FirstRunUndone {};

}  // namespace

void TwiceRunStorage::runTransaction(const TransactionWork& work) {
    try {
        inner_.runTransaction({work.kind, [&work](StorageTransaction& tx) {
                                   work.run(tx);
                                   throw FirstRunUndone{};
                               }});
    } catch (...) {
        // Rolled back, by the marker or by what the work threw itself: the second run meets the same
        // database again and decides on its own.
    }
    inner_.runTransaction(work);
}

bool worksRunTwice() {
    const char* runs = std::getenv("PB_TEST_WORK_RUNS");
    return runs && std::string_view(runs) == "2";
}

SuiteStorage::SuiteStorage(Storage& database)
    : database_(database), twice_(worksRunTwice() ? std::make_unique<TwiceRunStorage>(database) : nullptr) {}

}  // namespace servertest
