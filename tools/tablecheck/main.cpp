// pb_tablecheck [folder]: loads the game tables of a folder (default data/GameTable) through the
// game's loaders and proves their invariants. Prints one line per problem; exit code 0 when all
// hold, 1 otherwise.
#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "game/tables/GameTableManager.h"
#include "game/tables/TableCheck.h"

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : "data/GameTable";
    // The loader's own error lines would repeat what the check prints.
    engine::Log::setSink([](engine::LogLevel, std::string_view) {});
    const std::vector<TableProblem> problems = TableCheck::Run(GameTableManager::FolderSource(folder));
    for (const TableProblem& problem : problems) std::printf("%s\n", problem.ToString().c_str());
    if (problems.empty()) {
        std::printf("%s: all %zu tables hold\n", folder.c_str(), GameTableManager::TableCodes().size());
        return 0;
    }
    std::printf("%s: %zu problems\n", folder.c_str(), problems.size());
    return 1;
}
