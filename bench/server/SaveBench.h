#pragma once
// The save benchmark's cases, each a server on loopback under the same HTTP settings with N
// keep-alive clients posting "saveuserdata" envelopes of a realistic profile:
//   ceiling     the same HTTP endpoint with a handler that sends a canned reply of the real reply's
//               size (the HTTP layer's own cost);
//   no storage  the whole request path (envelope, JSON, session check, validator, reply) on a
//               storage that keeps nothing;
//   storage     the same on a real storage (SQLite, PostgreSQL), each client its own account;
//   idle        storage as above while a child process holds idle connections open beside the
//               clients (the server's idle time raised so they stay for the whole run).
#include <string>

#include "bench/server/LoadGenerator.h"
#include "server/core/TableSizes.h"
#include "server/storage/ProfileStrings.h"
#include "server/storage/Storage.h"

struct SaveBenchSettings {
    double warmupSeconds = 0.5;
    double seconds = 3.0;
    TableSizes tables;
};

class SaveBench {
  public:
    explicit SaveBench(SaveBenchSettings settings);

    LoadResult ceiling(int clients) const;
    // The bytes of the profile each save carries.
    size_t profileBytes() const;
    LoadResult noStorage(int clients) const;
    // Logs `clients` fresh accounts in (their identities start with `identityPrefix`), then saves.
    LoadResult withStorage(Storage& storage, int clients, const std::string& identityPrefix) const;
    // As withStorage, with `idle` idle connections held open meanwhile; `rssBytes` is the bench
    // process's resident memory (the server's, and the clients') with them all open, under load.
    LoadResult withIdleConnections(Storage& storage, int clients, const std::string& identityPrefix, int idle,
                                   size_t& rssBytes) const;

  private:
    struct Run {
        bool logIn = true;      // each client logs a fresh account in first
        int idle = 0;           // idle connections held beside the clients
        size_t* rss = nullptr;  // where to put the resident memory measured under load
    };
    LoadResult serveSaves(Storage& storage, int clients, const std::string& identityPrefix, Run run) const;

    SaveBenchSettings settings_;
    ProfileStrings profile_;
    std::string key_;
    std::string expectedReply_;
};
