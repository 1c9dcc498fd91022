#pragma once
// The console's benchmark on SQLite with 100,000 players: the player search (exact ids, friend
// codes and parts of nicknames) timed per query through the console's core, a mail to all of them
// timed, and the save benchmark run with and without mails to all being sent beside it.
#include <string>

#include "bench/server/SaveBench.h"

struct ConsoleBenchResult {
    int players = 0;
    int searches = 0;
    double searchMedianMs = 0;
    double searchP99Ms = 0;
    double mailAllMs = 0;  // the slowest of the mails to all sent during the run
    int mailsToAll = 0;
    double savesAlone = 0;  // saves per second
    double savesBesideMail = 0;
};

class ConsoleBench {
  public:
    static ConsoleBenchResult run(const SaveBench& saves, const std::string& dataDir, int players = 100000);
    static void print(const ConsoleBenchResult& result);
};
