#pragma once
// The game endpoint's counters for the operators' metrics scrape: requests per command and result,
// their latencies as histograms, and storage failures. Safe to record from every request thread;
// written out in the text exposition format metrics scrapers read.
#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

class ServerMetrics {
  public:
    // Upper bounds of the latency buckets, in seconds (the last bucket is +Inf).
    static constexpr std::array<double, 12> kBuckets = {0.001, 0.0025, 0.005, 0.01, 0.025, 0.05,
                                                        0.1,   0.25,   0.5,   1,    2.5,   5};

    // `result` is one of "ok", "refused", "keyerror", "banned", "failed", "unknown".
    void recordRequest(std::string_view command, std::string_view result, double seconds);
    void recordStorageError();

    // The exposition text; `extra` lines (already formatted) are appended.
    std::string render(const std::string& extra = {}) const;

  private:
    struct Series {
        std::map<std::string, uint64_t> results;
        std::array<uint64_t, kBuckets.size() + 1> buckets{};
        double sum = 0;
        uint64_t count = 0;
    };
    mutable std::mutex mutex_;
    std::map<std::string, Series> commands_;
    std::atomic<uint64_t> storageErrors_{0};
};
