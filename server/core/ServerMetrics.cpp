/*
 * Counts answered requests and storage failures, and writes them out as text for a scraper.
 * recordRequest files each request under its command, raising its result, one latency bucket, the
 * sum and the count together under the mutex. render takes the same mutex, so those figures agree
 * with each other; the storage error count is atomic and needs no lock.
 */
#include "server/core/ServerMetrics.h"

#include <cstdio>

namespace {

// Nine significant digits without trailing zeros, so the bound 0.0025 prints as "0.0025".
std::string number(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

}  // namespace

void ServerMetrics::recordRequest(std::string_view command, std::string_view result, double seconds) {
    std::lock_guard lock(mutex_);
    Series& series = commands_[std::string(command)];
    ++series.results[std::string(result)];
    // Finds the first bound not below the time: 0.003 passes 0.001 and 0.0025 and lands at index 2
    // (0.005). A time equal to a bound stays in that bucket, and one above 5 goes to the extra
    // last slot.
    size_t bucket = 0;
    while (bucket < kBuckets.size() && seconds > kBuckets[bucket]) ++bucket;
    ++series.buckets[bucket];
    series.sum += seconds;
    ++series.count;
}

void ServerMetrics::recordStorageError() {
    ++storageErrors_;
}

std::string ServerMetrics::render(const std::string& extra) const {
    std::string out;
    out += "# HELP gameserver_requests_total Game requests answered, by command and result.\n";
    out += "# TYPE gameserver_requests_total counter\n";
    std::lock_guard lock(mutex_);
    // Command names come from the known-command table (unknown ones are counted as "unknown"), so
    // they never need escaping.
    for (const auto& [command, series] : commands_)
        for (const auto& [result, count] : series.results)
            out += "gameserver_requests_total{command=\"" + command + "\",result=\"" + result + "\"} " +
                   std::to_string(count) + "\n";
    out += "# HELP gameserver_request_duration_seconds Time to answer a game request, by command.\n";
    out += "# TYPE gameserver_request_duration_seconds histogram\n";
    for (const auto& [command, series] : commands_) {
        uint64_t cumulative = 0;
        const std::string label = "command=\"" + command + "\"";
        for (size_t i = 0; i <= kBuckets.size(); ++i) {
            // Buckets are stored apart but exposed as running totals: stored 2, 0, 3 are written
            // as 2, 2, 5. The "+Inf" line therefore equals the count below.
            cumulative += series.buckets[i];
            const std::string le = i < kBuckets.size() ? number(kBuckets[i]) : "+Inf";
            out += "gameserver_request_duration_seconds_bucket{" + label + ",le=\"" + le + "\"} " +
                   std::to_string(cumulative) + "\n";
        }
        out += "gameserver_request_duration_seconds_sum{" + label + "} " + number(series.sum) + "\n";
        out +=
            "gameserver_request_duration_seconds_count{" + label + "} " + std::to_string(series.count) + "\n";
    }
    out += "# HELP gameserver_storage_errors_total Requests that failed in the database.\n";
    out += "# TYPE gameserver_storage_errors_total counter\n";
    out += "gameserver_storage_errors_total " + std::to_string(storageErrors_.load()) + "\n";
    return out + extra;
}
