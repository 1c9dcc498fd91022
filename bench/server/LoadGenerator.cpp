/*
 * Runs one thread per script, each sending its next request only after the previous reply, so the
 * load follows the server's speed. All threads share one window computed before they start and
 * write to timings of their own. Once they have been joined, the latencies are merged, sorted and
 * reduced to a median and a p99.
 */
#include "bench/server/LoadGenerator.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

struct ClientTimings {
    std::vector<double> latenciesMs;
    size_t failures = 0;
    std::string firstFailure;
};

// The checks go from transport to status to body, so the last line is reached only by a 200 whose
// body differed from the expected one.
std::string describeFailure(const httplib::Result& reply) {
    if (!reply) return "transport: " + httplib::to_string(reply.error());
    if (reply->status != 200)
        return "status " + std::to_string(reply->status) + ": " + reply->body.substr(0, 80);
    return "unexpected reply body";
}

struct Window {
    Clock::time_point start;  // end of the warm-up
    Clock::time_point end;
};

void runClient(int port, const ClientScript& script, const Window& window, ClientTimings& out) {
    httplib::Client client("127.0.0.1", port);
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    client.set_read_timeout(10, 0);
    // Room is reserved up front so that growing the list does not disturb the timing.
    out.latenciesMs.reserve(200000);
    size_t number = 0;
    // The end is tested only before sending, so a request under way at that moment is still
    // awaited. If it succeeds after the end, it counts neither as a request nor as a failure.
    for (Clock::time_point sent = Clock::now(); sent < window.end; sent = Clock::now(), ++number) {
        httplib::Result reply = client.Post("/", script.body, "application/x-www-form-urlencoded");
        const Clock::time_point answered = Clock::now();
        const bool ok = reply && reply->status == 200 &&
                        (script.expectedReply.empty() || reply->body == script.expectedReply);
        if (!ok) {
            if (out.failures++ == 0)
                out.firstFailure =
                    describeFailure(reply) + " (request " + std::to_string(number) + " of its client)";
            continue;
        }
        if (sent >= window.start && answered <= window.end)
            out.latenciesMs.push_back(std::chrono::duration<double, std::milli>(answered - sent).count());
    }
}

double percentile(const std::vector<double>& sorted, double fraction) {
    if (sorted.empty()) return 0;
    // Rounds to the nearest position in an already sorted list: of five values, 0.5 gives index 2
    // and 0.99 gives index 4.
    size_t index = static_cast<size_t>(fraction * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(index, sorted.size() - 1)];
}

}  // namespace

LoadResult LoadGenerator::run(const std::vector<ClientScript>& clients) const {
    const Clock::time_point begin = Clock::now();
    Window window;
    window.start =
        begin + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(warmupSeconds_));
    window.end =
        window.start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds_));
    // Sized before any thread starts, so the references handed out stay valid and no lock is
    // needed.
    std::vector<ClientTimings> timings(clients.size());
    std::vector<std::thread> threads;
    for (size_t i = 0; i < clients.size(); ++i)
        threads.emplace_back([&, i] { runClient(port_, clients[i], window, timings[i]); });
    for (std::thread& thread : threads) thread.join();

    LoadResult result;
    result.seconds = seconds_;
    std::vector<double> all;
    for (const ClientTimings& client : timings) {
        all.insert(all.end(), client.latenciesMs.begin(), client.latenciesMs.end());
        result.failures += client.failures;
        // This is the first failure in client order, which need not be the earliest in time.
        if (result.firstFailure.empty()) result.firstFailure = client.firstFailure;
    }
    std::sort(all.begin(), all.end());
    result.requests = all.size();
    result.medianMs = percentile(all, 0.5);
    result.p99Ms = percentile(all, 0.99);
    return result;
}
