/*
 * Walks the outdated nickname claims in batches, one transaction per batch, and computes each new
 * key with NicknameRules::uniqueKey.
 */
#include "server/core/NicknameKeys.h"

#include <vector>

#include "server/core/NicknameRules.h"
#include "server/core/ServerLog.h"
#include "server/storage/StorageTransaction.h"

namespace {

constexpr int kBatch = 500;

struct BatchDone {
    int seen = 0;
    int rekeyed = 0;
    std::vector<int64_t> kept;  // claims that kept their old key
};

}  // namespace

int NicknameKeys::upgrade(Storage& storage) {
    int rekeyed = 0;
    // The loop ends on a batch shorter than kBatch, so it relies on handled claims, kept ones
    // included, no longer being listed as outdated.
    for (;;) {
        const BatchDone done = storage.transact([](StorageTransaction& tx) {
            BatchDone batch;
            for (const NicknameClaim& claim : tx.nicknameClaimsBefore(NicknameRules::kKeyVersion, kBatch)) {
                ++batch.seen;
                if (tx.rekeyNickname(claim.rowId, NicknameRules::uniqueKey(claim.nickname),
                                     NicknameRules::kKeyVersion))
                    ++batch.rekeyed;
                else
                    batch.kept.push_back(claim.rowId);
            }
            return batch;
        });
        // Totals and warnings wait until transact has returned, so a batch that throws adds
        // nothing to them.
        rekeyed += done.rekeyed;
        for (int64_t rowId : done.kept)
            ServerLog::warning("the nickname of account row " + std::to_string(rowId) +
                               " looks like another's; it keeps its old key");
        if (done.seen < kBatch) break;
    }
    if (rekeyed > 0) ServerLog::info("nickname claims re-keyed: " + std::to_string(rekeyed));
    return rekeyed;
}
