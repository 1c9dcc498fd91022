#pragma once
// The save benchmark's cases, each a server on loopback under the same HTTP settings with N
// keep-alive clients posting "saveuserdata" envelopes of a realistic profile:
//   ceiling     a bare cpp-httplib handler that reads the body and sends a canned reply of the real
//               reply's size (the HTTP layer's own cost);
//   no storage  the whole request path (envelope, JSON, session check, validator, reply) on a
//               storage that keeps nothing;
//   storage     the same on a real storage (SQLite, PostgreSQL), each client its own account.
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
    LoadResult noStorage(int clients) const;
    // Logs `clients` fresh accounts in (their identities start with `identityPrefix`), then saves.
    LoadResult withStorage(Storage& storage, int clients, const std::string& identityPrefix) const;

  private:
    LoadResult serveSaves(Storage& storage, int clients, const std::string& identityPrefix, bool logIn) const;

    SaveBenchSettings settings_;
    ProfileStrings profile_;
    std::string key_;
    std::string expectedReply_;
};
