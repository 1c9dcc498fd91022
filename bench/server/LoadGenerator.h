#pragma once
// Keep-alive HTTP clients on loopback, one thread each, that post their own request body over and over
// for a bounded time and time every reply. Only requests that start after the warm-up and end inside
// the measured window count.
#include <cstddef>
#include <string>
#include <vector>

struct LoadResult {
    size_t requests = 0;  // answered as expected inside the window
    size_t failures = 0;  // transport errors, other statuses or other replies (whole run)
    double seconds = 0;   // the measured window
    double medianMs = 0;
    double p99Ms = 0;
    std::string firstFailure;  // what the first failure was, for the report

    double perSecond() const { return seconds > 0 ? static_cast<double>(requests) / seconds : 0; }
};

struct ClientScript {
    std::string body;           // the form body each request posts
    std::string expectedReply;  // the reply body a success carries; empty: any 200 counts
};

class LoadGenerator {
  public:
    LoadGenerator(int port, double warmupSeconds, double seconds)
        : port_(port), warmupSeconds_(warmupSeconds), seconds_(seconds) {}

    // Runs one client thread per script at once and gathers their timings.
    LoadResult run(const std::vector<ClientScript>& clients) const;

  private:
    int port_;
    double warmupSeconds_;
    double seconds_;
};
