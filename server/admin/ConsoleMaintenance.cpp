/*
 * Runs a round at once when started, then one after each interval, until stop() sets the flag,
 * wakes the wait and joins the thread.
 */
#include "server/admin/ConsoleMaintenance.h"

#include <chrono>

#include "server/core/ServerLog.h"

void ConsoleMaintenance::start() {
    thread_ = std::thread([this] {
        std::unique_lock lock(mutex_);
        while (!stopping_) {
            // The round runs unlocked, so stop() can set the flag meanwhile; the loop sees it
            // before waiting again.
            lock.unlock();
            runOnce();
            lock.lock();
            wake_.wait_for(lock, std::chrono::duration<double>(intervalSeconds_),
                           [this] { return stopping_; });
        }
    });
}

void ConsoleMaintenance::stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void ConsoleMaintenance::runOnce() {
    // An exception leaving the thread function would end the process.
    try {
        const int lifted = services_.players().liftExpiredBans();
        if (lifted > 0) ServerLog::info("console: " + std::to_string(lifted) + " bans ended");
        services_.operators().pruneSessions();
    } catch (const std::exception& failure) {
        ServerLog::warning(std::string("console maintenance failed, trying again later: ") + failure.what());
    }
}
