/*
 * Times a single PostgreSQL connection that writes the same row again and again, one statement
 * after another. It creates its table, warms up, measures until the deadline, drops the table and
 * returns the figures in the same form as the load generator.
 */
#include "bench/server/PgUpsertReference.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <pqxx/pqxx>
#include <vector>

namespace pg_upsert_reference {

namespace {

using Clock = std::chrono::steady_clock;

// Expects sorted input and rounds to the nearest index: of 101 values, 0.99 gives index 99.
double percentile(const std::vector<double>& sorted, double fraction) {
    if (sorted.empty()) return 0;
    const size_t index = static_cast<size_t>(fraction * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(index, sorted.size() - 1)];
}

}  // namespace

LoadResult run(const std::string& url, double warmupSeconds, double seconds, size_t payloadBytes) {
    pqxx::connection connection(url);
    // The process id keeps simultaneous runs on one database from using the same table name.
    const std::string table = "bench_upsert_" + std::to_string(getpid());
    // A nontransaction opens no transaction block, so each statement commits by itself and its
    // time includes the commit.
    pqxx::nontransaction setup(connection);
    setup.exec("CREATE TABLE " + table + " (id integer PRIMARY KEY, body text NOT NULL)");
    // The first execution inserts row 1; the later ones take the conflict branch and update it.
    connection.prepare("upsert", "INSERT INTO " + table +
                                     " (id, body) VALUES (1, $1) ON CONFLICT (id) DO UPDATE SET body = $1");
    const std::string body(payloadBytes, 'x');
    LoadResult result;
    std::vector<double> times;
    const Clock::time_point warm = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                      std::chrono::duration<double>(warmupSeconds));
    const Clock::time_point end =
        warm + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    for (Clock::time_point now = Clock::now(); now < end; now = Clock::now()) {
        setup.exec_prepared("upsert", body);
        const Clock::time_point done = Clock::now();
        // Only the start decides: a write begun before the deadline counts even if it finishes
        // after it.
        if (now >= warm) times.push_back(std::chrono::duration<double, std::milli>(done - now).count());
    }
    setup.exec("DROP TABLE " + table);
    std::sort(times.begin(), times.end());
    result.requests = times.size();
    result.seconds = seconds;
    result.medianMs = percentile(times, 0.5);
    result.p99Ms = percentile(times, 0.99);
    return result;
}

}  // namespace pg_upsert_reference
