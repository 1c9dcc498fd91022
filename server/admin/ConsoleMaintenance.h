#pragma once
// The console's background thread: every `intervalSeconds` it lifts the bans whose time has come
// (with their audit rows) and forgets expired operator sessions. Safe beside other server
// processes on the same database.
#include <condition_variable>
#include <mutex>
#include <thread>

#include "server/admin/ConsoleServices.h"

class ConsoleMaintenance {
  public:
    ConsoleMaintenance(ConsoleServices& services, double intervalSeconds = 60)
        : services_(services), intervalSeconds_(intervalSeconds) {}
    ~ConsoleMaintenance() { stop(); }
    ConsoleMaintenance(const ConsoleMaintenance&) = delete;
    ConsoleMaintenance& operator=(const ConsoleMaintenance&) = delete;

    void start();
    void stop();
    // One round (tests call it directly).
    void runOnce();

  private:
    ConsoleServices& services_;
    double intervalSeconds_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread thread_;
};
