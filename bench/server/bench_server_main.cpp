// bench_server: requests per second and latency of "saveuserdata" over loopback HTTP, side by side
// for the HTTP ceiling, the request path without storage, SQLite and (with --postgres URL) PostgreSQL.
//   bench_server [--seconds S] [--warmup S] [--postgres URL] [--data DIR] [--cases LIST] [--clients 1,16]
//                [--sqlite-dir DIR]
// LIST names the cases to run, comma-separated: ceiling, nostorage, sqlite, idle (SQLite beside idle
// connections), postgresql (with PostgreSQL's own one-row upsert beside it), reward (the daily
// ranking reward job over 20,000 ranked players, on SQLite and PostgreSQL), console (the operators'
// search and mail to all over 100,000 players) (default all). Under taskset -c
// 0,1 it reports the 2-core goal. The SQLite databases and the fdatasync reference live under --sqlite-dir
// (default /tmp); a tmpfs folder such as /dev/shm shows what a save costs apart from the disk.
#include <sched.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "bench/server/ConsoleBench.h"
#include "bench/server/IdleConnections.h"
#include "bench/server/PgUpsertReference.h"
#include "bench/server/RewardJobBench.h"
#include "bench/server/SaveBench.h"
#include "server/storage/PgStorage.h"
#include "server/storage/SqliteStorage.h"
#include "server/storage/StorageError.h"

namespace {

// Used both to open the connections in the idle case and to word its goal line in printGoals, so
// the two always agree.
constexpr int kIdleConnections = 10000;
// The reward job gets this same count on SQLite and on PostgreSQL, so their mails per second can
// be compared directly.
constexpr int kRankedPlayers = 20000;

// What the command line chose. The tables inside bench are not an option: main loads them from
// dataDir after parsing and puts them there before it builds the SaveBench.
struct Options {
    SaveBenchSettings bench;
    std::string postgresUrl;
    std::string dataDir = PB_TEST_DATA_DIR;
    std::string sqliteDir = "/tmp";
    std::string cases = "ceiling,nostorage,sqlite,idle,postgresql,reward,console";
    std::vector<int> clients = {1, 16};  // PostgreSQL adds 32

    // Puts a comma around both the list and the name so that only whole entries match: in
    // ",postgresql,idle," the search for ",idle," succeeds, while ",sql," is not found inside
    // "postgresql". Entries are compared exactly, so a space after a comma is part of the name.
    bool runs(const std::string& name) const {
        return ("," + cases + ",").find("," + name + ",") != std::string::npos;
    }
};

// Reads the arguments as pairs of name and value. Returns false for an unknown name, a name
// without its value or durations out of range, and main then prints the usage and exits with 2.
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
        } else if (name == "--sqlite-dir") {
            options.sqliteDir = value;
        } else if (name == "--data") {
            options.dataDir = value;
        } else if (name == "--clients") {
            options.clients.clear();
            // When no comma is left, find gives npos and min turns it into the text's length, so
            // the last number is cut out too. For "1,16": start 0 ends at 1 and gives 1, start 2
            // ends at 4 and gives 16, then start is 5 and the loop ends.
            for (size_t start = 0; start <= value.size();) {
                size_t comma = std::min(value.find(',', start), value.size());
                options.clients.push_back(std::stoi(value.substr(start, comma - start)));
                start = comma + 1;
            }
        } else {
            return false;
        }
    }
    // A run may skip the warm-up, but it needs a measured time above zero.
    return options.bench.seconds > 0 && options.bench.warmupSeconds >= 0;
}

// One measured case. Its name is what the table shows and what printGoals looks up through find,
// and it can differ from the name in --cases: "nostorage" gives the row "no storage" and "idle"
// gives "sqlite+idle". Renaming a row in main without its lookup silently drops the goal.
struct Row {
    std::string name;
    int clients;
    LoadResult load;
};

// A fresh SQLite database in a private temporary folder, removed afterwards.
class TemporarySqlite {
  public:
    explicit TemporarySqlite(const std::string& parent) {
        // mkdtemp writes the unique name over the six X characters in place, so the pattern has to
        // be a writable string, and it holds the real folder name afterwards.
        std::string pattern = parent + "/bench_server_XXXXXX";
        if (!mkdtemp(pattern.data())) throw StorageError("cannot make a temporary folder in " + parent);
        folder_ = pattern;
        storage = std::make_unique<SqliteStorage>(folder_ + "/bench.db");
    }
    ~TemporarySqlite() {
        // The storage goes first, so that the database is closed before its files are deleted.
        storage.reset();
        // The overload taking an error code reports a failed removal there instead of throwing,
        // which a destructor must not do.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    std::unique_ptr<SqliteStorage> storage;

  private:
    std::string folder_;
};

// The disk's own cost of a durable commit: the median of fdatasync after a 4 KiB append, in the
// folder the SQLite cases use. Measured in the run itself, as the disk's speed varies with its load.
double fdatasyncMedianMs(const std::string& parent) {
    std::string pattern = parent + "/bench_server_sync_XXXXXX";
    const int fd = mkstemp(pattern.data());
    // Zero means that nothing could be measured; printGoals then leaves out the comparison of a
    // save with the disk.
    if (fd < 0) return 0;
    std::vector<double> times;
    const std::string page(4096, 'x');
    for (int i = 0; i < 200; ++i) {
        if (::write(fd, page.data(), page.size()) != static_cast<ssize_t>(page.size())) break;
        // The clock starts after the write, so only the flush is timed. Each append makes the file
        // longer, which forces fdatasync to store the new size as well as the data.
        const auto start = std::chrono::steady_clock::now();
        ::fdatasync(fd);
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    ::close(fd);
    ::unlink(pattern.c_str());
    if (times.empty()) return 0;
    std::sort(times.begin(), times.end());
    // With all 200 samples this is index 100, the upper of the two middle values.
    return times[times.size() / 2];
}

// Makes account identities that differ between runs. A PostgreSQL database outlives the run, so a
// fixed prefix would meet the accounts of an earlier one.
std::string runPrefix() {
    std::random_device random;
    return "bench-" + std::to_string(getpid()) + "-" + std::to_string(random()) + "-";
}

// Collects the ceiling rates by client count first, so that each row is divided by the ceiling
// measured with the same number of clients, wherever that row stands in the list.
void printTable(const std::vector<Row>& rows) {
    std::map<int, double> ceiling;
    for (const Row& row : rows)
        if (row.name == "ceiling") ceiling[row.clients] = row.load.perSecond();
    std::printf("\n%-12s %7s %11s %11s %11s %10s %9s\n", "case", "clients", "req/s", "median ms", "p99 ms",
                "/ceiling", "failures");
    for (const Row& row : rows) {
        // Stays 0 when no ceiling ran for this client count; the column then prints 0.000 instead
        // of dividing by zero.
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

// Returns null when the case did not run, which is how printGoals knows to skip a goal. The
// pointer leads into rows, so it holds only while the vector is left unchanged.
const Row* find(const std::vector<Row>& rows, const std::string& name, int clients) {
    for (const Row& row : rows)
        if (row.name == name && row.clients == clients) return &row;
    return nullptr;
}

// The processors this process may run on (taskset -c 0,1 gives 2).
int usableProcessors() {
    cpu_set_t usable;
    // The result is 0 when the mask cannot be read; printGoals then uses the goals for machines
    // with other than 2 cores.
    return sched_getaffinity(0, sizeof usable, &usable) == 0 ? CPU_COUNT(&usable) : 0;
}

// A goal as a ratio: at or above 1 is met.
void printGoal(const std::string& what, double value, const char* unit, const char* comparison, double goal) {
    // Only "<" marks a goal where less is better, and the ratio is turned over for it. A median of
    // 0.4 ms against a goal of 0.5 gives 1.25, while 4000 saves/s against 8000 gives 0.50. A value
    // of 0 counts as not met.
    const bool atMost = std::string(comparison) == "<";
    const double ratio = value > 0 ? (atMost ? goal / value : value / goal) : 0.0;
    std::printf("  %-58s %10.3f %-6s goal %s %-8g ratio %.2f\n", what.c_str(), value, unit, comparison, goal,
                ratio);
}

// Prints each goal whose rows exist, so a run with a shortened --cases or --clients list shows
// fewer goals rather than failed ones.
void printGoals(const std::vector<Row>& rows, size_t idleRssBytes, double syncMs) {
    const int processors = usableProcessors();
    std::printf("\nreferences: fdatasync median %.3f ms (this disk, now)", syncMs);
    if (const Row* top = find(rows, "ceiling", 1))
        std::printf(", loopback HTTP round trip %.3f ms", top->load.medianMs);
    std::printf("\n");
    std::printf("\ngoals on %d processors (ratio >= 1 is met)\n", processors);
    for (int clients : {1, 16}) {
        const Row* top = find(rows, "ceiling", clients);
        const Row* path = find(rows, "no storage", clients);
        if (top && path && top->load.perSecond() > 0)
            printGoal(
                "request path without storage, " + std::to_string(clients) + " client(s), of the ceiling",
                path->load.perSecond() / top->load.perSecond(), "", ">=", 0.6);
    }
    if (const Row* one = find(rows, "sqlite", 1)) {
        printGoal("sqlite, 1 client: median", one->load.medianMs, "ms", "<", 0.5);
        const Row* top = find(rows, "ceiling", 1);
        // Sets the median beside the least a durable save can take here. With a flush of 0.2 ms
        // and a round trip of 0.1 ms the floor is 0.3 ms, so a median of 0.45 ms prints as 1.50 of
        // it.
        if (syncMs > 0 && top)
            std::printf(
                "    (a durable save needs at least one fdatasync and one round trip: %.3f ms here, %.2f of "
                "it)\n",
                syncMs + top->load.medianMs, one->load.medianMs / (syncMs + top->load.medianMs));
    }
    if (const Row* many = find(rows, "sqlite", 16)) {
        // Exactly two processors select the 2-core goal, which asks for throughput only; any other
        // count has a higher rate to reach and a p99 limit too.
        if (processors == 2) {
            printGoal("sqlite, 16 clients on 2 cores: saves/s", many->load.perSecond(), "/s", ">=", 8000);
        } else {
            printGoal("sqlite, 16 clients: saves/s", many->load.perSecond(), "/s", ">=", 25000);
            printGoal("sqlite, 16 clients: p99", many->load.p99Ms, "ms", "<", 3);
        }
    }
    if (const Row* one = find(rows, "postgresql", 1)) {
        printGoal("postgresql, 1 client: median", one->load.medianMs, "ms", "<", 1);
        if (const Row* own = find(rows, "pg upsert", 1))
            std::printf(
                "    (PostgreSQL's own one-row upsert: %.3f ms median; the save takes %.2f times it)\n",
                own->load.medianMs, one->load.medianMs / own->load.medianMs);
    }
    const Row* busy = find(rows, "sqlite", 16);
    const Row* beside = find(rows, "sqlite+idle", 16);
    // Both rows come from 16 clients on a fresh SQLite database, so their quotient shows what the
    // idle connections cost: 9000 saves/s beside 10000 alone is 0.9 and just meets the goal.
    if (busy && beside && busy->load.perSecond() > 0) {
        printGoal("16 sqlite clients beside " + std::to_string(kIdleConnections) + " idle: rate kept",
                  beside->load.perSecond() / busy->load.perSecond(), "", ">=", 0.9);
        printGoal("  the server process's memory meanwhile", static_cast<double>(idleRssBytes) / (1 << 20),
                  "MiB", "<", 300);
    }
    if (processors != 2) std::printf("  (the 2-core goal: taskset -c 0,1 bench_server --cases sqlite)\n");
}

}  // namespace

int main(int argc, char** argv) {
    // This must come before parseOptions, which would reject the name. The five arguments are the
    // program, the flag and the three numbers handed to holdMain.
    if (argc == 5 && std::string(argv[1]) == "--hold-idle")
        return IdleConnections::holdMain(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]));
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::fprintf(
            stderr,
            "usage: bench_server [--seconds S] [--warmup S] [--postgres URL] [--data DIR] [--cases LIST] "
            "[--clients 1,16] [--sqlite-dir DIR]\n");
        return 2;
    }
    std::string error;
    std::optional<TableSizes> tables = TableSizes::load(options.dataDir, error);
    if (!tables) {
        std::fprintf(stderr, "bench_server: %s\n", error.c_str());
        return 1;
    }
    // SaveBench takes its settings when it is built, so the tables have to be in place before
    // that.
    options.bench.tables = *tables;
    const bool postgres = !options.postgresUrl.empty();
    std::vector<int> clientCounts = options.clients;
    // PostgreSQL gets a third step only when the client list equals the default; a list chosen
    // otherwise is kept as given. The ceiling and the case without storage run at 32 as well, so
    // that the PostgreSQL row has a ceiling to be divided by.
    if (postgres && options.clients == std::vector<int>{1, 16}) clientCounts.push_back(32);
    std::vector<Row> rows;
    // Filled only by the idle case. The memory goal is printed only when that case's row exists,
    // so the initial 0 is not reported as a measurement.
    size_t idleRssBytes = 0;
    std::optional<ConsoleBenchResult> console;
    std::vector<std::pair<std::string, RewardJobResult>> rewards;
    // The rows live outside the try block, so the cases finished before a failure are still
    // printed; the goals are not, and the exit code is 1.
    try {
        SaveBench bench(options.bench);
        const std::string prefix = runPrefix();
        for (int clients : clientCounts) {
            std::fprintf(stderr, "bench_server: %d clients\n", clients);
            if (options.runs("ceiling")) rows.push_back({"ceiling", clients, bench.ceiling(clients)});
            if (options.runs("nostorage")) rows.push_back({"no storage", clients, bench.noStorage(clients)});
            // SQLite stops at 16 clients, so the step of 32 added for PostgreSQL does not run
            // here. Each count gets a new database, which is why the plain prefix can be reused.
            if (clients <= 16 && options.runs("sqlite")) {
                TemporarySqlite sqlite(options.sqliteDir);
                rows.push_back({"sqlite", clients, bench.withStorage(*sqlite.storage, clients, prefix)});
            }
            // Runs at 16 clients only, the count its goals are stated for; a --clients list
            // without 16 leaves this case out.
            if (clients == 16 && options.runs("idle")) {
                TemporarySqlite sqlite(options.sqliteDir);
                rows.push_back({"sqlite+idle", clients,
                                bench.withIdleConnections(*sqlite.storage, clients, prefix, kIdleConnections,
                                                          idleRssBytes)});
            }
            // Runs once, with a payload as large as the profile in a save and with the same
            // durations, so that the median of a one-client save can be set against it.
            if (postgres && clients == 1 && options.runs("postgresql"))
                rows.push_back({"pg upsert", 1,
                                pg_upsert_reference::run(options.postgresUrl, options.bench.warmupSeconds,
                                                         options.bench.seconds, bench.profileBytes())});
            if (postgres && options.runs("postgresql")) {
                PgStorage storage(options.postgresUrl, static_cast<size_t>(clients) + 8);
                // All client counts share one PostgreSQL database, so the count becomes part of
                // the prefix to keep each step's accounts new.
                rows.push_back({"postgresql", clients,
                                bench.withStorage(storage, clients, prefix + std::to_string(clients) + "-")});
            }
        }
        if (options.runs("reward")) {
            std::fprintf(stderr, "bench_server: ranking reward job\n");
            // A second prefix keeps the ranked players apart from the accounts that the save cases
            // left in the same PostgreSQL database.
            const std::string prefix = runPrefix();
            TemporarySqlite sqlite(options.sqliteDir);
            rewards.emplace_back("sqlite", reward_job_bench::run(*sqlite.storage, kRankedPlayers, prefix));
            if (postgres) {
                PgStorage storage(options.postgresUrl, 4);
                rewards.emplace_back("postgresql", reward_job_bench::run(storage, kRankedPlayers, prefix));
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
    for (const auto& [name, job] : rewards)
        std::printf("reward job   %s: %d ranked players mailed in %.2f s, %.0f mails/s\n", name.c_str(),
                    job.mailed, job.seconds, job.mailsPerSecond());
    if (!postgres) std::printf("  postgresql: not run (give --postgres URL)\n");
    // The disk is timed here, after the cases have finished, so its flushes neither slow them nor
    // wait behind them.
    printGoals(rows, idleRssBytes, fdatasyncMedianMs(options.sqliteDir));
    if (console) ConsoleBench::print(*console);
    return 0;
}
