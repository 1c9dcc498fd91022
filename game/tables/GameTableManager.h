#pragma once
// Owns every game table: loads them all once when it starts and offers a lookup per table. The
// records also hold run-time progress (item counts, pet ranks and cards, quest counters, shop
// purchase counts, skill rune choices) that the profile reads and writes.
//
// Tables come from text resources "GameTable/<code>" (Engine::current().resources()). Tests and
// tools load without an engine by giving LoadGameTable a TextSource (FolderSource or their own).
//
// A malformed table (missing resource, short row, cell that does not parse) stops the load of that
// table only: the error is logged with the table, row and column, kept in LoadErrors(), and the
// table stays empty, so its lookups return null and walks see no rows. The other tables load.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/RegisteredComponent.h"
#include "game/tables/BossStageTable.h"
#include "game/tables/CharTalkTable.h"
#include "game/tables/ItemTable.h"
#include "game/tables/LevelTable.h"
#include "game/tables/PassiveTable.h"
#include "game/tables/PetTable.h"
#include "game/tables/QuestTable.h"
#include "game/tables/RuneTable.h"
#include "game/tables/ShopTable.h"
#include "game/tables/SkillTable.h"
#include "game/tables/SoundDataTable.h"
#include "game/tables/StageTable.h"
#include "game/tables/StoryTable.h"
#include "game/tables/TableLoadError.h"
#include "game/tables/TalkTable.h"
#include "game/tables/WeaponLevelTable.h"
#include "game/tables/WeaponTable.h"

template <typename Record>
using TableArray = std::vector<std::unique_ptr<Record>>;

class GameTableManager : public RegisteredComponent {
  public:
    // Gives the whole text of a resource path such as "GameTable/ITM", or nullopt when missing.
    using TextSource = std::function<std::optional<std::string>(std::string_view path)>;

    // Installs the sound table as the one the sound manager (game/core) plays by: its lookup reads the
    // table manager in Main::m_GameTableManager.
    GameTableManager();

    // Creates the object "GameTableManager" under parent with this component and fills its registry
    // slot (Main::m_GameTableManager). The tables load in its Start (followed by the tutorial's
    // seen-flags of the local file, TutorialShowState), so build it before components that read
    // tables in their own Start.
    static GameTableManager& Build(engine::GameObject& parent);

    // The table codes in load order.
    static const std::vector<std::string>& TableCodes();

    // The engine's text resources (Engine::current() at the time of the call).
    static TextSource EngineSource();
    // Files of a folder: "GameTable/ITM" reads <folder>/ITM. Paths that leave the folder are missing.
    static TextSource FolderSource(std::string folder);

    // Loads every table in the order ITM, SHT, SDT, PET, SST, BST, SKT, RNT, PSV, WPT, LVT, WPL, TKT,
    // STT, QST, CTT. Without a source it reads the engine's resources. A failed table is logged and
    // left empty.
    void LoadGameTable();
    void LoadGameTable(TextSource source);
    // Errors of the last LoadGameTable, one per failed table.
    const std::vector<TableLoadError>& LoadErrors() const { return m_LoadErrors; }

    // One loader per table: reads the resource at `path` through the current source (the engine's
    // resources unless LoadGameTable was given another) and returns the new array.
    // Throws TableLoadError when the resource is missing or a row is malformed.
    TableArray<ItemTable> Load_ITM_CSVFile(std::string_view path) const;
    TableArray<ShopTable> Load_SHT_CSVFile(std::string_view path) const;
    TableArray<SoundDataTable> Load_SDT_CSVFile(std::string_view path) const;
    TableArray<PetTable> Load_PET_CSVFile(std::string_view path) const;
    TableArray<StageTable> Load_SST_CSVFile(std::string_view path) const;
    TableArray<BossStageTable> Load_BST_CSVFile(std::string_view path) const;
    TableArray<LevelTable> Load_LVT_CSVFile(std::string_view path) const;
    TableArray<SkillTable> Load_SKT_CSVFile(std::string_view path) const;
    TableArray<RuneTable> Load_RNT_CSVFile(std::string_view path) const;
    TableArray<PassiveTable> Load_PSV_CSVFile(std::string_view path) const;
    TableArray<WeaponTable> Load_WPT_CSVFile(std::string_view path) const;
    TableArray<WeaponLevelTable> Load_WPL_CSVFile(std::string_view path) const;
    TableArray<TalkTable> Load_TKT_CSVFile(std::string_view path) const;
    TableArray<StoryTable> Load_STT_CSVFile(std::string_view path) const;
    TableArray<QuestTable> Load_QST_CSVFile(std::string_view path) const;
    TableArray<CharTalkTable> Load_CTT_CSVFile(std::string_view path) const;

    // Parses one table's text (code names it in errors) into records; throws TableLoadError.
    template <typename Record>
    static TableArray<Record> ParseTable(std::string_view code, std::string_view text);

    // Number list: the cell split at "," into 32-bit integers; the empty cell gives an empty list.
    // Returns false (and leaves the list empty) when a piece is not a number.
    static bool DotSplit(std::vector<int>& list, std::string_view cell);
    // Text list: line feeds become ";", double quotes are removed, the text is split at ";" and the
    // pieces longer than one character are kept in order.
    static std::vector<std::string> StringParser(std::string_view cell);

    // Direct lookups by slot number: null for an empty slot or an index outside the array (the
    // latter is logged once per table).
    ItemTable* Find_ITM_Table(int index) const;
    RuneTable* Find_RNT_Table(int index) const;
    WeaponTable* Find_WPT_Table(int index) const;
    PetTable* Find_PET_Table(int index) const;
    QuestTable* Find_QST_Table(int index) const;
    PassiveTable* Find_PSV_Table(int index) const;
    StageTable* Find_SST_Table(int index) const;
    BossStageTable* Find_BST_Table(int index) const;
    ShopTable* Find_SHT_Table(int index) const;
    SkillTable* Find_SKT_Table(int index) const;
    // Levels count from 1: slot level - 1.
    LevelTable* Find_LVT_Table(int level) const;
    WeaponLevelTable* Find_WPL_Table(int level) const;
    // Searches from slot 0, skipping empty slots; the first match or null.
    TalkTable* Find_TKT_Table(int index) const;
    ShopTable* Find_SHT_TableByPackIndex(int pack) const;
    SoundDataTable* Find_SDT_Table(std::string_view name) const;

    // The character level for a total experience: m_iLevel of the last row whose m_iMinExp is not
    // greater than exp; 1 when there is none.
    int LevelForExp(int64_t exp) const;

    TableArray<ItemTable> m_ITM;
    TableArray<ShopTable> m_SHT;
    TableArray<SoundDataTable> m_SDT;
    TableArray<PetTable> m_PET;
    TableArray<StageTable> m_SST;
    TableArray<BossStageTable> m_BST;
    TableArray<LevelTable> m_LVT;
    TableArray<SkillTable> m_SKT;
    TableArray<RuneTable> m_RNT;
    TableArray<PassiveTable> m_PSV;
    TableArray<WeaponTable> m_WPT;
    TableArray<WeaponLevelTable> m_WPL;
    TableArray<TalkTable> m_TKT;
    TableArray<StoryTable> m_STT;
    TableArray<QuestTable> m_QST;
    TableArray<CharTalkTable> m_CTT;

  protected:
    void Start() override;

  private:
    template <typename Record>
    TableArray<Record> LoadFromSource(std::string_view path) const;
    template <typename Record>
    void LoadInto(TableArray<Record>& table, std::string_view code,
                  TableArray<Record> (GameTableManager::*loader)(std::string_view) const);

    TextSource m_Source;
    std::vector<TableLoadError> m_LoadErrors;
};
