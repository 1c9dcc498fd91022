#pragma once
// The server's background thread for the daily ranking rewards: runs RankingRewardJob at start()
// and then every `intervalSeconds` until stop() (or destruction). A failing run is logged and the
// next one tries again.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "server/storage/Storage.h"

class RankingRewardWorker {
  public:
    RankingRewardWorker(Storage& storage, int dayOffsetHours, double intervalSeconds,
                        std::function<double()> now);
    ~RankingRewardWorker();
    RankingRewardWorker(const RankingRewardWorker&) = delete;
    RankingRewardWorker& operator=(const RankingRewardWorker&) = delete;

    void start();
    // Wakes the thread and waits until it has ended (a run in progress finishes first).
    void stop();

  private:
    void loop();
    void runOnce();

    Storage& storage_;
    int dayOffsetHours_;
    double intervalSeconds_;
    std::function<double()> now_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread thread_;
};
