/*
 * Fills a throwaway SQLite database with generated accounts, then measures three things on it:
 * player searches, save throughput alone, and save throughput while a second thread sends mails to
 * everyone. The searches finish before any save starts, and both save runs use the same storage
 * object, so the second differs mainly by the mail thread beside it. The ids, friend codes and
 * nicknames that are seeded determine which queries can find something, so the seeding and the
 * query loop must change together. Printing turns the figures into ratios against fixed goals.
 */
#include "bench/server/ConsoleBench.h"

#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <thread>

#include "server/core/console/MailConsole.h"
#include "server/core/console/PlayerConsole.h"
#include "server/storage/SqliteStorage.h"
#include "server/storage/StorageError.h"

namespace {

// Seconds since the Unix epoch, handed to the services as their clock. Durations are taken from
// steady_clock instead, which adjustments of the system time cannot move.
double wallClock() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

const char* const kSyllables[] = {"ro", "wan", "bla", "de", "ka", "mi",
                                  "to", "ren", "shi", "lu", "na", "vor"};

// Joins two to four syllables, capitalises the first letter and adds a number from 0 to 999, for
// example "Wanbla417". The capitalisation relies on each syllable starting with a lowercase ASCII
// letter.
std::string nicknameOf(std::mt19937& random) {
    std::string name;
    const int parts = 2 + static_cast<int>(random() % 3);
    for (int i = 0; i < parts; ++i) name += kSyllables[random() % std::size(kSyllables)];
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name + std::to_string(random() % 1000);
}

void addPlayers(Storage& storage, int players) {
    std::mt19937 random(7);
    // Each batch of up to 10,000 accounts is one transaction, so the rows do not each pay for a
    // commit: 25,000 players take three, the last with 5,000.
    for (int first = 0; first < players; first += 10000) {
        storage.transact([&random, first, players](StorageTransaction& tx) {
            for (int i = first; i < std::min(players, first + 10000); ++i) {
                Account a;
                a.userId = std::to_string(1000000000 + i);
                a.identity = "bench-device-" + std::to_string(i);
                a.nickname = nicknameOf(random);
                a.securityCode = "12345678";
                a.friendCode = 20000000 + i;
                a.shopBuyState = "0";
                tx.createAccount(a);
            }
            return 0;
        });
    }
}

// Takes a copy, so sorting leaves the caller's list alone. The index is the fraction times the
// size, rounded down and capped at the last value: the median of 600 times is the value at index
// 300.
double percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1,
                           static_cast<size_t>(fraction * static_cast<double>(values.size())))];
}

}  // namespace

ConsoleBenchResult ConsoleBench::run(const SaveBench& saves, const std::string& dataDir, int players) {
    // mkdtemp writes the folder's final name over the X's, so this must be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/bench_console_XXXXXX";
    if (!mkdtemp(pattern)) throw StorageError("cannot make a temporary folder");
    const std::string folder = pattern;
    ConsoleBenchResult result;
    result.players = players;
    {
        // This block ends the storage's life before the folder under it is removed.
        SqliteStorage storage(folder + "/bench.db");
        addPlayers(storage, players);
        std::string error;
        std::optional<TableSizes> tables = TableSizes::load(dataDir, error);
        ServiceContext context{storage, tables.value_or(TableSizes{}), {}, wallClock};
        GameCatalog catalog = GameCatalog::load(dataDir);
        PlayerConsole search(context, catalog);
        MailConsole mail(context);

        std::mt19937 random(11);
        std::vector<double> times;
        const char* const fragments[] = {"wanbl", "kami", "ROre", "shilu", "navor", "tode"};
        for (int i = 0; i < 600; ++i) {
            std::string text;
            // Queries rotate between user id, friend code and nickname fragment. The two number
            // ranges repeat the offsets used in addPlayers, so each number belongs to a seeded
            // player; players must be above 0 because it is the divisor.
            if (i % 3 == 0)
                text = std::to_string(1000000000 + random() % players);
            else if (i % 3 == 1)
                text = std::to_string(20000000 + random() % players);
            else
                text = fragments[random() % std::size(fragments)];
            const auto start = std::chrono::steady_clock::now();
            search.search(text);
            times.push_back(msSince(start));
        }
        result.searches = static_cast<int>(times.size());
        result.searchMedianMs = percentile(times, 0.5);
        result.searchP99Ms = percentile(times, 0.99);

        // The two save runs use different identity prefixes, so the second logs in other accounts
        // than the first.
        result.savesAlone = saves.withStorage(storage, 16, "alone-").perSecond();
        std::atomic<bool> saving{true};
        std::thread sender([&] {
            // The flag is read between mails, so one already under way when the saves end is still
            // finished and counted.
            while (saving) {
                const auto start = std::chrono::steady_clock::now();
                mail.send("bench", MailOrder{"*", "EventReward", 100, 0, "Maintenance gift"});
                result.mailAllMs = std::max(result.mailAllMs, msSince(start));
                ++result.mailsToAll;
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
            }
        });
        result.savesBesideMail = saves.withStorage(storage, 16, "beside-").perSecond();
        saving = false;
        // The sender writes the mail figures without a lock; they may be read only after this
        // join.
        sender.join();
    }
    // With an error_code, a failed removal does not throw and the measured result is still
    // returned.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return result;
}

void ConsoleBench::print(const ConsoleBenchResult& r) {
    std::printf("\nconsole, sqlite, %d players\n", r.players);
    std::printf("  player search: %d queries, median %.3f ms, p99 %.3f ms\n", r.searches, r.searchMedianMs,
                r.searchP99Ms);
    std::printf("  mail to all: %d sent during the saves, slowest %.3f ms\n", r.mailsToAll, r.mailAllMs);
    std::printf("  saves, 16 clients: %.0f/s alone, %.0f/s beside mails to all\n", r.savesAlone,
                r.savesBesideMail);
    std::printf("goals (ratio >= 1 is met)\n");
    // For times the goal is divided by the measurement, so 25 ms against 50 ms gives 2.00 and 100
    // ms gives 0.50. A time of zero prints 0 instead of dividing by it.
    std::printf("  player search p99 %.3f ms, goal < 50 ms: ratio %.2f\n", r.searchP99Ms,
                r.searchP99Ms > 0 ? 50.0 / r.searchP99Ms : 0.0);
    std::printf("  mail to all %.3f ms, goal < 2000 ms: ratio %.2f\n", r.mailAllMs,
                r.mailAllMs > 0 ? 2000.0 / r.mailAllMs : 0.0);
    // Here more is better, so the measurement is divided by the goal: keeping 0.81 of the speed
    // gives a ratio of 0.90, which misses it.
    const double kept = r.savesAlone > 0 ? r.savesBesideMail / r.savesAlone : 0;
    std::printf("  saves beside mails to all at %.3f of alone, goal >= 0.90: ratio %.2f\n", kept, kept / 0.9);
}
