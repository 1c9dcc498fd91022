/*
 * Loads the game's tables from text and answers lookups on them. Loading runs each table through
 * LoadInto, LoadFromSource and ParseTable, where a record fills itself from its row; a table that
 * fails is left empty and its error is kept while the others still load. Lookups go either by
 * slot, the row's position in the text, or by scanning for a matching field. The returned pointers
 * belong to the tables, so loading again invalidates them.
 */
#include "game/tables/GameTableManager.h"

#include <fstream>
#include <sstream>
#include <utility>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/core/Main.h"
#include "game/core/SFXManager.h"
#include "game/tables/CellParse.h"
#include "game/tables/TableRow.h"
#include "game/tables/TableText.h"
#include "game/tables/TutorialShowState.h"

namespace {

// Turns "GameTable/ITM" into "ITM"; a path without a slash is returned whole.
std::string_view codeOf(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// A column that does not exist is not an empty cell: a row that is too short must reach the error
// checks and not be skipped as blank.
bool isEmptyCell(const TableText::Row& cells, size_t column) {
    return column < cells.size() && cells[column].empty();
}

// The slot of a direct lookup, or null for an empty slot or an index outside the array.
template <typename Record>
Record* slotOf(const TableArray<Record>& table, int index, const char* code) {
    // The sign is tested first because a negative index would turn into a huge size_t. The warning
    // key holds only the table code, so each table reports its first bad index and no later ones.
    if (index < 0 || static_cast<size_t>(index) >= table.size()) {
        engine::Log::warnOnce(std::string("tables.range.") + code,
                              std::string("table ") + code + ": no slot " + std::to_string(index) + " (" +
                                  std::to_string(table.size()) + " slots)");
        return nullptr;
    }
    return table[static_cast<size_t>(index)].get();
}

// Linear scan past empty slots; with duplicate keys the earliest row wins. No match gives null
// without a warning.
template <typename Record, typename Match>
Record* firstMatch(const TableArray<Record>& table, Match match) {
    for (const auto& record : table)
        if (record && match(*record)) return record.get();
    return nullptr;
}

}  // namespace

const std::vector<std::string>& GameTableManager::TableCodes() {
    static const std::vector<std::string> codes = {"ITM", "SHT", "SDT", "PET", "SST", "BST", "SKT", "RNT",
                                                   "PSV", "WPT", "LVT", "WPL", "TKT", "STT", "QST", "CTT"};
    return codes;
}

// The engine is looked up when the source is called, not when it is made, so this may be created
// before an engine exists.
GameTableManager::TextSource GameTableManager::EngineSource() {
    return [](std::string_view path) -> std::optional<std::string> {
        if (!engine::Engine::hasCurrent()) return std::nullopt;
        return engine::Engine::current().resources().loadText(path);
    };
}

// Reads plain files for use without the engine's resources: "GameTable/ITM" comes from the file
// "ITM" directly in the folder. The whole path is checked before the directory part is dropped.
GameTableManager::TextSource GameTableManager::FolderSource(std::string folder) {
    return [folder = std::move(folder)](std::string_view path) -> std::optional<std::string> {
        if (!engine::Resources::isSafeRelativePath(path)) return std::nullopt;
        // Binary mode keeps line ends as they are in the file, leaving the splitting to TableText.
        std::ifstream file(folder + "/" + std::string(codeOf(path)), std::ios::binary);
        if (!file) return std::nullopt;
        std::ostringstream text;
        text << file.rdbuf();
        return std::move(text).str();
    };
}

namespace {
// Adapts a sound table row to what the sound manager asks for; nothing is returned before the
// tables are registered or for an unknown name.
std::optional<SFXManager::SoundRow> RegisteredSoundRow(std::string_view name) {
    const SoundDataTable* row =
        Main::m_GameTableManager ? Main::m_GameTableManager->Find_SDT_Table(name) : nullptr;
    if (!row) return std::nullopt;
    return SFXManager::SoundRow{.isBGM = row->m_isBGM == 1, .defaultVolume = row->m_fDefaultVolume};
}
}  // namespace

// The installed lookup is a free function that finds the manager through Main on each call, so it
// holds no pointer to this object.
GameTableManager::GameTableManager() {
    SFXManager::InstallSoundLookup(&RegisteredSoundRow);
}

GameTableManager& GameTableManager::Build(engine::GameObject& parent) {
    auto& tables = parent.createChild("GameTableManager").addComponent<GameTableManager>();
    Main::Register(Main::m_GameTableManager, tables);
    return tables;
}

// The tutorial's seen-flags live on the story rows: read them once the rows are there.
void GameTableManager::Start() {
    LoadGameTable();
    // Goes to the show state directly, so the flags are read even when no TutorialManager was
    // built.
    TutorialShowState::Load(m_STT);
}

void GameTableManager::LoadGameTable() {
    LoadGameTable(EngineSource());
}

// Keeps the source for later single-table loads and drops the errors of the previous run, so
// m_LoadErrors describes the latest load only.
void GameTableManager::LoadGameTable(TextSource source) {
    m_Source = std::move(source);
    m_LoadErrors.clear();
    LoadInto(m_ITM, "ITM", &GameTableManager::Load_ITM_CSVFile);
    LoadInto(m_SHT, "SHT", &GameTableManager::Load_SHT_CSVFile);
    LoadInto(m_SDT, "SDT", &GameTableManager::Load_SDT_CSVFile);
    LoadInto(m_PET, "PET", &GameTableManager::Load_PET_CSVFile);
    LoadInto(m_SST, "SST", &GameTableManager::Load_SST_CSVFile);
    LoadInto(m_BST, "BST", &GameTableManager::Load_BST_CSVFile);
    LoadInto(m_SKT, "SKT", &GameTableManager::Load_SKT_CSVFile);
    LoadInto(m_RNT, "RNT", &GameTableManager::Load_RNT_CSVFile);
    LoadInto(m_PSV, "PSV", &GameTableManager::Load_PSV_CSVFile);
    LoadInto(m_WPT, "WPT", &GameTableManager::Load_WPT_CSVFile);
    LoadInto(m_LVT, "LVT", &GameTableManager::Load_LVT_CSVFile);
    LoadInto(m_WPL, "WPL", &GameTableManager::Load_WPL_CSVFile);
    LoadInto(m_TKT, "TKT", &GameTableManager::Load_TKT_CSVFile);
    LoadInto(m_STT, "STT", &GameTableManager::Load_STT_CSVFile);
    LoadInto(m_QST, "QST", &GameTableManager::Load_QST_CSVFile);
    LoadInto(m_CTT, "CTT", &GameTableManager::Load_CTT_CSVFile);
}

// Runs one loader and contains its failure. The table is assigned only after the loader has
// returned, so a half-parsed table never shows up in it.
template <typename Record>
void GameTableManager::LoadInto(TableArray<Record>& table, std::string_view code,
                                TableArray<Record> (GameTableManager::*loader)(std::string_view) const) {
    const std::string path = "GameTable/" + std::string(code);
    try {
        table = (this->*loader)(path);
    } catch (const TableLoadError& error) {
        // Also discards rows from an earlier successful load, so a failed reload does not leave
        // old data in use.
        table.clear();
        m_LoadErrors.push_back(error);
        engine::Log::error(std::string(error.what()) + "; the table stays empty");
    } catch (const std::exception& error) {
        table.clear();
        // An error of another kind carries no position, hence -1 for both row and column.
        m_LoadErrors.emplace_back(std::string(code), -1, -1, error.what());
        engine::Log::error("table " + std::string(code) + ": " + error.what() + "; the table stays empty");
    }
}

template <typename Record>
TableArray<Record> GameTableManager::LoadFromSource(std::string_view path) const {
    const std::string code(codeOf(path));
    // Before the first LoadGameTable call m_Source is empty and the engine source stands in.
    const TextSource& source = m_Source ? m_Source : EngineSource();
    std::optional<std::string> text = source ? source(path) : std::nullopt;
    if (!text) throw TableLoadError(code, -1, -1, "resource \"" + std::string(path) + "\" is missing");
    return ParseTable<Record>(code, *text);
}

// Builds one slot per data row. The first piece is the header and the last is whatever follows the
// final row end, so neither becomes a record: 5 pieces give 3 slots, filled from pieces 1 to 3.
template <typename Record>
TableArray<Record> GameTableManager::ParseTable(std::string_view code, std::string_view text) {
    const std::vector<std::string_view> pieces = TableText::SplitPieces(text);
    if (pieces.size() < 2) throw TableLoadError(std::string(code), -1, -1, "the text has no header row end");
    TableArray<Record> table(pieces.size() - 2);
    for (size_t r = 1; r + 1 < pieces.size(); ++r) {
        TableText::Row cells = TableText::SplitCells(pieces[r]);
        // A skipped row keeps its null slot, because closing the gap would shift the index of
        // every row after it.
        if (isEmptyCell(cells, 0)) continue;
        if (cells.size() < 2)
            throw TableLoadError(std::string(code), static_cast<int>(r), 1, "the row has only one cell");
        if (isEmptyCell(cells, 1)) continue;
        // Takes over the cells, so the checks on them have to come before this.
        TableRow row(code, static_cast<int>(r), std::move(cells));
        auto record = std::make_unique<Record>();
        record->Fill(row);
        // Piece 1 goes to slot 0, as the header takes piece 0.
        table[r - 1] = std::move(record);
    }
    return table;
}

// Defines the loader for one table and instantiates ParseTable for its record type. The template's
// body is in this source file, so other files can link only against the types listed below; a new
// table needs its own line here.
#define PB_TABLE_LOADER(CODE, RECORD)                                                         \
    TableArray<RECORD> GameTableManager::Load_##CODE##_CSVFile(std::string_view path) const { \
        return LoadFromSource<RECORD>(path);                                                  \
    }                                                                                         \
    template TableArray<RECORD> GameTableManager::ParseTable<RECORD>(std::string_view, std::string_view);

PB_TABLE_LOADER(ITM, ItemTable)
PB_TABLE_LOADER(SHT, ShopTable)
PB_TABLE_LOADER(SDT, SoundDataTable)
PB_TABLE_LOADER(PET, PetTable)
PB_TABLE_LOADER(SST, StageTable)
PB_TABLE_LOADER(BST, BossStageTable)
PB_TABLE_LOADER(LVT, LevelTable)
PB_TABLE_LOADER(SKT, SkillTable)
PB_TABLE_LOADER(RNT, RuneTable)
PB_TABLE_LOADER(PSV, PassiveTable)
PB_TABLE_LOADER(WPT, WeaponTable)
PB_TABLE_LOADER(WPL, WeaponLevelTable)
PB_TABLE_LOADER(TKT, TalkTable)
PB_TABLE_LOADER(STT, StoryTable)
PB_TABLE_LOADER(QST, QuestTable)
PB_TABLE_LOADER(CTT, CharTalkTable)

#undef PB_TABLE_LOADER

bool GameTableManager::DotSplit(std::vector<int>& list, std::string_view cell) {
    // Splits a comma-separated number cell: "3,7" gives {3, 7}. An empty cell is valid and gives
    // an empty list.
    list.clear();
    if (cell.empty()) return true;
    size_t start = 0;
    while (true) {
        const size_t comma = cell.find(',', start);
        // With no comma left, the length is npos and substr takes the rest of the cell.
        const size_t length = comma == std::string_view::npos ? comma : comma - start;
        int32_t value = 0;
        // An empty piece is not a number, so "3,,7" and "3," both fail. The list is cleared so
        // that no partial result is left.
        if (!CellParse::Int(cell.substr(start, length), value)) {
            list.clear();
            return false;
        }
        list.push_back(value);
        if (comma == std::string_view::npos) return true;
        start = comma + 1;
    }
}

// Cuts a talk cell into command lines at line breaks and semicolons and drops double quotes:
// "bg=1;speech=Hi" gives "bg=1" and "speech=Hi".
std::vector<std::string> GameTableManager::StringParser(std::string_view cell) {
    std::vector<std::string> lines;
    std::string line;
    auto keep = [&lines, &line] {
        size_t characters = 0;
        // Counts characters and not bytes, by skipping continuation bytes (10xxxxxx). A lone
        // three-byte character counts as 1 and is dropped, as is the single carriage return left
        // on a blank line.
        for (unsigned char c : line) characters += (c & 0xC0) != 0x80;  // UTF-8 lead bytes
        if (characters > 1) lines.push_back(line);
        line.clear();
    };
    for (char c : cell) {
        if (c == '\n' || c == ';') {
            keep();
        } else if (c != '"') {
            line += c;
        }
    }
    // The last line usually has no separator after it and would be lost without this.
    keep();
    return lines;
}

// The slot lookups take the row's position in the table, not the value in its index column. An
// empty slot gives null silently; an index out of range also warns.
ItemTable* GameTableManager::Find_ITM_Table(int index) const {
    return slotOf(m_ITM, index, "ITM");
}
RuneTable* GameTableManager::Find_RNT_Table(int index) const {
    return slotOf(m_RNT, index, "RNT");
}
WeaponTable* GameTableManager::Find_WPT_Table(int index) const {
    return slotOf(m_WPT, index, "WPT");
}
PetTable* GameTableManager::Find_PET_Table(int index) const {
    return slotOf(m_PET, index, "PET");
}
QuestTable* GameTableManager::Find_QST_Table(int index) const {
    return slotOf(m_QST, index, "QST");
}
PassiveTable* GameTableManager::Find_PSV_Table(int index) const {
    return slotOf(m_PSV, index, "PSV");
}
StageTable* GameTableManager::Find_SST_Table(int index) const {
    return slotOf(m_SST, index, "SST");
}
BossStageTable* GameTableManager::Find_BST_Table(int index) const {
    return slotOf(m_BST, index, "BST");
}
ShopTable* GameTableManager::Find_SHT_Table(int index) const {
    return slotOf(m_SHT, index, "SHT");
}
SkillTable* GameTableManager::Find_SKT_Table(int index) const {
    return slotOf(m_SKT, index, "SKT");
}

// Levels count from 1; level 0 and below are outside the array.
LevelTable* GameTableManager::Find_LVT_Table(int level) const {
    // Level 1 is slot 0. Lower levels are passed on as -1 to get the usual warning, which also
    // avoids computing level - 1 on the smallest int.
    return level < 1 ? slotOf(m_LVT, -1, "LVT") : slotOf(m_LVT, level - 1, "LVT");
}

// Same level-to-slot rule as for LVT.
WeaponLevelTable* GameTableManager::Find_WPL_Table(int level) const {
    return level < 1 ? slotOf(m_WPL, -1, "WPL") : slotOf(m_WPL, level - 1, "WPL");
}

// Matches the row's own index field, so gaps and row order in the talk table do not matter.
TalkTable* GameTableManager::Find_TKT_Table(int index) const {
    return firstMatch(m_TKT, [index](const TalkTable& row) { return row.m_Index == index; });
}

// Several shop rows may share a gettype; the first in table order is returned.
ShopTable* GameTableManager::Find_SHT_TableByPackIndex(int pack) const {
    return firstMatch(m_SHT, [pack](const ShopTable& row) { return row.gettype == pack; });
}

// The name must match exactly, including case.
SoundDataTable* GameTableManager::Find_SDT_Table(std::string_view name) const {
    return firstMatch(m_SDT, [name](const SoundDataTable& row) { return row.m_SoundFileName == name; });
}

// The last row whose minimum is reached decides, so rows have to be in ascending order of
// experience. With minimums 0, 100 and 250 for levels 1 to 3, 120 gives level 2. An empty table,
// or experience below every minimum, gives level 1.
int GameTableManager::LevelForExp(int64_t exp) const {
    int level = 1;
    for (const auto& row : m_LVT)
        if (row && row->m_iMinExp <= exp) level = row->m_iLevel;
    return level;
}
