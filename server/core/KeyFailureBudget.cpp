#include "server/core/KeyFailureBudget.h"

#include <exception>
#include <vector>

#include "server/core/ServerLog.h"
#include "server/storage/StorageTransaction.h"

namespace {

// How often the counts of this process reach the database when no account nears its budget.
constexpr double kFlushSeconds = 1.0;
// The stored counts remembered, at most; beyond them the memory starts afresh (the database keeps
// the counts, so forgetting only delays a batch).
constexpr size_t kMaxRemembered = 100000;

}  // namespace

void KeyFailureBudget::recordFailure(Storage& storage, int64_t rowId, int32_t loginKey, double now,
                                     int budget) {
    {
        std::lock_guard lock(mutex_);
        const Session session{rowId, loginKey};
        const int counted = ++pending_[session];
        auto stored = stored_.find(session);
        const int known = stored == stored_.end() ? 0 : stored->second;
        const bool due = counted + known >= budget || now - lastFlush_ >= kFlushSeconds;
        if (!due || flushing_) return;
        flushing_ = true;
        lastFlush_ = now;
    }
    flush(storage, budget);
}

void KeyFailureBudget::flush(Storage& storage, int budget) {
    std::map<Session, int> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(pending_);
        flushing_ = true;
    }
    struct Stored {
        std::map<Session, int> totals;
        std::vector<std::pair<int64_t, int>> revoked;  // account row, failures
    };
    Stored result;
    try {
        result = storage.transact([&batch, budget](StorageTransaction& tx) {
            Stored stored;
            for (const auto& [session, failures] : batch) {
                const int total = tx.addKeyFailures(session.first, session.second, failures);
                stored.totals[session] = total;
                if (total >= budget && tx.revokeLoginKey(session.first, session.second))
                    stored.revoked.emplace_back(session.first, total);
            }
            return stored;
        });
        for (const auto& [rowId, failures] : result.revoked)
            ServerLog::warning("session of account row " + std::to_string(rowId) + " ended after " +
                               std::to_string(failures) + " failed key checks");
    } catch (const std::exception& failure) {
        // The counts are a guard, not a record: losing one batch to a storage failure is logged only.
        ServerLog::error(std::string("failed key checks not stored: ") + failure.what());
    }
    std::lock_guard lock(mutex_);
    if (stored_.size() + result.totals.size() > kMaxRemembered) stored_.clear();
    for (const auto& [session, total] : result.totals) stored_[session] = total;
    flushing_ = false;
}
