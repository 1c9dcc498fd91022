#pragma once
// PostgreSQL's own cost of a durable one-row write: one client upserting one row per auto-committed
// statement (prepared, on one connection, a payload the size of a saved profile) into a table of its
// own, dropped afterwards. A save through the server is measured against it.
#include <string>

#include "bench/server/LoadGenerator.h"

namespace pg_upsert_reference {

LoadResult run(const std::string& url, double warmupSeconds, double seconds, size_t payloadBytes);

}  // namespace pg_upsert_reference
