// bench_server: requests per second and latency of "saveuserdata" over loopback HTTP, side by side
// for the HTTP ceiling, the request path without storage, SQLite and (with --postgres URL) PostgreSQL.
//   bench_server [--seconds S] [--warmup S] [--postgres URL] [--data DIR] [--cases LIST]
// LIST names the cases to run, comma-separated: ceiling, nostorage, sqlite, postgresql, console
// (default all).
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "bench/server/ConsoleBench.h"
#include "bench/server/SaveBench.h"
#include "server/storage/PgStorage.h"
#include "server/storage/SqliteStorage.h"
#include "server/storage/StorageError.h"

namespace {

struct Options {
    SaveBenchSettings bench;
    std::string postgresUrl;
    std::string dataDir = PB_TEST_DATA_DIR;
    std::string cases = "ceiling,nostorage,sqlite,postgresql,console";

    bool runs(const std::string& name) const {
        return ("," + cases + ",").find("," + name + ",") != std::string::npos;
    }
};

bool parseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (i + 1 >= argc) return false;
        const std::string value = argv[++i];
        if (name == "--seconds") {
            options.bench.seconds = std::stod(value);
        } else if (name == "--warmup") {
            options.bench.warmupSeconds = std::stod(value);
        } else if (name == "--postgres") {
            options.postgresUrl = value;
        } else if (name == "--cases") {
            options.cases = value;
        } else if (name == "--data") {
            options.dataDir = value;
        } else {
            return false;
        }
    }
    return options.bench.seconds > 0 && options.bench.warmupSeconds >= 0;
}

struct Row {
    std::string name;
    int clients;
    LoadResult load;
};

// A fresh SQLite database in a private temporary folder, removed afterwards.
class TemporarySqlite {
  public:
    TemporarySqlite() {
        char pattern[] = "/tmp/bench_server_XXXXXX";
        if (!mkdtemp(pattern)) throw StorageError("cannot make a temporary folder");
        folder_ = pattern;
        storage = std::make_unique<SqliteStorage>(folder_ + "/bench.db");
    }
    ~TemporarySqlite() {
        storage.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    std::unique_ptr<SqliteStorage> storage;

  private:
    std::string folder_;
};

std::string runPrefix() {
    std::random_device random;
    return "bench-" + std::to_string(getpid()) + "-" + std::to_string(random()) + "-";
}

void printTable(const std::vector<Row>& rows) {
    std::map<int, double> ceiling;
    for (const Row& row : rows)
        if (row.name == "ceiling") ceiling[row.clients] = row.load.perSecond();
    std::printf("\n%-12s %7s %11s %11s %11s %10s %9s\n", "case", "clients", "req/s", "median ms", "p99 ms",
                "/ceiling", "failures");
    for (const Row& row : rows) {
        const double top = ceiling.count(row.clients) ? ceiling[row.clients] : 0;
        std::printf("%-12s %7d %11.0f %11.3f %11.3f %10.3f %9zu\n", row.name.c_str(), row.clients,
                    row.load.perSecond(), row.load.medianMs, row.load.p99Ms,
                    top > 0 ? row.load.perSecond() / top : 0.0, row.load.failures);
    }
    for (const Row& row : rows) {
        if (row.load.failures)
            std::printf("  %s, %d clients: first failure: %s\n", row.name.c_str(), row.clients,
                        row.load.firstFailure.c_str());
    }
}

const Row* find(const std::vector<Row>& rows, const std::string& name, int clients) {
    for (const Row& row : rows)
        if (row.name == name && row.clients == clients) return &row;
    return nullptr;
}

// The goals as ratios: above 1 is met.
void printGoals(const std::vector<Row>& rows) {
    std::printf("\ngoals (ratio >= 1 is met)\n");
    if (const Row* one = find(rows, "sqlite", 1))
        std::printf("  sqlite, 1 client: median %.3f ms, goal < 1 ms: ratio %.2f\n", one->load.medianMs,
                    one->load.medianMs > 0 ? 1.0 / one->load.medianMs : 0.0);
    if (const Row* many = find(rows, "sqlite", 16)) {
        std::printf("  sqlite, 16 clients: %.0f saves/s, goal > 10000: ratio %.2f\n", many->load.perSecond(),
                    many->load.perSecond() / 10000.0);
        std::printf("  sqlite, 16 clients: p99 %.3f ms, goal < 5 ms: ratio %.2f\n", many->load.p99Ms,
                    many->load.p99Ms > 0 ? 5.0 / many->load.p99Ms : 0.0);
    }
    if (const Row* one = find(rows, "postgresql", 1))
        std::printf("  postgresql, 1 client: median %.3f ms, goal < 1 ms: ratio %.2f\n", one->load.medianMs,
                    one->load.medianMs > 0 ? 1.0 / one->load.medianMs : 0.0);
    const Row* pgOne = find(rows, "postgresql", 1);
    const Row* pgMany = find(rows, "postgresql", 32);
    if (pgOne && pgMany && pgOne->load.perSecond() > 0) {
        const double scaling = pgMany->load.perSecond() / pgOne->load.perSecond();
        std::printf("  postgresql, 1 -> 32 clients: %.1fx, goal >= 8x: ratio %.2f\n", scaling, scaling / 8.0);
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::fprintf(
            stderr,
            "usage: bench_server [--seconds S] [--warmup S] [--postgres URL] [--data DIR] [--cases LIST]\n");
        return 2;
    }
    std::string error;
    std::optional<TableSizes> tables = TableSizes::load(options.dataDir, error);
    if (!tables) {
        std::fprintf(stderr, "bench_server: %s\n", error.c_str());
        return 1;
    }
    options.bench.tables = *tables;
    const bool postgres = !options.postgresUrl.empty();
    std::vector<int> clientCounts = {1, 16};
    if (postgres) clientCounts.push_back(32);
    std::vector<Row> rows;
    std::optional<ConsoleBenchResult> console;
    try {
        SaveBench bench(options.bench);
        const std::string prefix = runPrefix();
        for (int clients : clientCounts) {
            std::fprintf(stderr, "bench_server: %d clients\n", clients);
            if (options.runs("ceiling")) rows.push_back({"ceiling", clients, bench.ceiling(clients)});
            if (options.runs("nostorage")) rows.push_back({"no storage", clients, bench.noStorage(clients)});
            if (clients <= 16 && options.runs("sqlite")) {
                TemporarySqlite sqlite;
                rows.push_back({"sqlite", clients, bench.withStorage(*sqlite.storage, clients, prefix)});
            }
            if (postgres && options.runs("postgresql")) {
                PgStorage storage(options.postgresUrl, static_cast<size_t>(clients) + 8);
                rows.push_back({"postgresql", clients,
                                bench.withStorage(storage, clients, prefix + std::to_string(clients) + "-")});
            }
        }
        if (options.runs("console")) {
            std::fprintf(stderr, "bench_server: console with 100000 players\n");
            console = ConsoleBench::run(bench, options.dataDir);
        }
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "bench_server: %s\n", failure.what());
        printTable(rows);
        return 1;
    }
    printTable(rows);
    if (!postgres) std::printf("  postgresql: not run (give --postgres URL)\n");
    printGoals(rows);
    if (console) ConsoleBench::print(*console);
    return 0;
}
