#pragma once
// The server's database behind one interface (SQLite and PostgreSQL implement it).
#include <functional>
#include <optional>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "server/storage/StorageError.h"
#include "server/storage/StorageTransaction.h"

// One transaction's work as a storage runs it. `run` may be called more than once; `kind` is the
// type of the caller's callable, by which SQLite remembers the works that write.
struct TransactionWork {
    std::type_index kind;
    std::function<void(StorageTransaction&)> run;
};

class Storage {
  public:
    virtual ~Storage() = default;

    // Runs `work` (callable with a StorageTransaction&) in one transaction: committed when it
    // returns, rolled back when it throws (the exception then propagates). Safe to call from many
    // threads at once. The work may run more than once (a PostgreSQL conflict, an SQLite read attempt
    // that turned out to write); only the run that commits counts: transact returns what that run
    // returned, and what earlier runs returned is dropped. So a work hands its outcome back by value
    // and assigns nothing it captured by reference.
    template <class Work>
    auto transact(Work&& work) -> std::invoke_result_t<Work&, StorageTransaction&>;

    // The storages' side of transact(): runs work.run in one transaction, again as often as needed.
    virtual void runTransaction(const TransactionWork& work) = 0;
};

template <class Work>
auto Storage::transact(Work&& work) -> std::invoke_result_t<Work&, StorageTransaction&> {
    using Result = std::invoke_result_t<Work&, StorageTransaction&>;
    static_assert(!std::is_reference_v<Result>, "a transaction's work returns its result by value");
    const std::type_index kind(typeid(std::remove_cvref_t<Work>));
    if constexpr (std::is_void_v<Result>) {
        runTransaction({kind, [&work](StorageTransaction& tx) { work(tx); }});
    } else {
        std::optional<Result> committed;
        runTransaction({kind, [&work, &committed](StorageTransaction& tx) {
                            committed.reset();  // a run that did not commit leaves nothing behind
                            committed.emplace(work(tx));
                        }});
        if (!committed) throw StorageError("the storage committed a transaction without running its work");
        return std::move(*committed);
    }
}
