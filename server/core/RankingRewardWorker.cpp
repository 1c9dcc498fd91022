/*
 * Runs the ranking reward job on a thread of its own, with the interval counted from the end of
 * one run to the start of the next. The mutex guards the stop flag and is released during a run,
 * so stop() can set the flag at once and then waits only in join.
 */
#include "server/core/RankingRewardWorker.h"

#include <chrono>
#include <exception>
#include <string>

#include "server/core/RankingRewardJob.h"
#include "server/core/ServerLog.h"

// An interval of zero or less becomes 60 seconds, so the loop cannot spin without a pause.
RankingRewardWorker::RankingRewardWorker(Storage& storage, int dayOffsetHours, double intervalSeconds,
                                         std::function<double()> now)
    : storage_(storage),
      dayOffsetHours_(dayOffsetHours),
      intervalSeconds_(intervalSeconds > 0 ? intervalSeconds : 60),
      now_(std::move(now)) {}

RankingRewardWorker::~RankingRewardWorker() {
    stop();
}

void RankingRewardWorker::start() {
    // Assigning to a thread that is still joinable would terminate the process, so a second start
    // does nothing.
    if (thread_.joinable()) return;
    stopping_ = false;
    thread_ = std::thread([this] { loop(); });
}

void RankingRewardWorker::stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void RankingRewardWorker::loop() {
    const auto interval = std::chrono::duration<double>(intervalSeconds_);
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stopping_) {
        lock.unlock();
        runOnce();
        lock.lock();
        // The predicate is tested before waiting, so a stop requested during the run is not
        // missed, and a spurious wakeup starts no early run.
        wake_.wait_for(lock, interval, [this] { return stopping_; });
    }
}

void RankingRewardWorker::runOnce() {
    // An exception leaving the thread function would end the whole process.
    try {
        RankingRewardJob::run(storage_, dayOffsetHours_, now_());
    } catch (const std::exception& error) {
        ServerLog::error(std::string("ranking reward job failed: ") + error.what());
    }
}
