#pragma once
// The daily ranking reward job's cost per ranked player: `players` fresh accounts, each with a score
// on a past day's time attack board, then one run of the job, which mails every one of them
// (at most 100,000 players).
#include <string>

#include "server/storage/Storage.h"

struct RewardJobResult {
    int players = 0;
    int mailed = 0;
    double seconds = 0;  // the job's run alone, not the seeding

    double mailsPerSecond() const { return seconds > 0 ? mailed / seconds : 0; }
};

namespace reward_job_bench {

// `prefix` keeps the accounts apart from those of other runs on a shared database.
RewardJobResult run(Storage& storage, int players, const std::string& prefix);

}  // namespace reward_job_bench
