/*
 * Looks through the loaded tables for text faults and appends them to the caller's list. Run pairs
 * each table with the column where a name, description or dialogue block starts, and the column of
 * a fault is that start plus the language number. Names and dialogue share one all-or-none test;
 * dialogue is then read line by line for its speech text and speakers.
 */
#include "game/tables/TableTextCheck.h"

#include <string>

#include "game/tables/CellParse.h"

namespace {

// The keywords a dialogue line is searched for, besides "speech".
constexpr const char* kTalkKeywords[] = {"bg",          "charindex",  "charstate",      "charside",
                                         "loadanifile", "setaniname", "mustNeedAction", "SetMask",
                                         "SetPieceType"};

class TextChecker {
  public:
    TextChecker(const GameTableManager& tables, bool checkSpeakers, std::vector<TableProblem>& problems)
        : t_(tables), checkSpeakers_(checkSpeakers), problems_(problems) {}

    // The column numbers must match those the records are filled from, such as 10 and 16 for SST;
    // a wrong number here would make the reports point at the wrong cell.
    void Run() {
        Walk(t_.m_ITM, "ITM", [this](const ItemTable& r, int row) {
            Languages("ITM", row, 3, r.ItemName);
            Languages("ITM", row, 10, r.ItemDescription);
        });
        Walk(t_.m_SHT, "SHT", [this](const ShopTable& r, int row) { Languages("SHT", row, 2, r.itemname); });
        Walk(t_.m_PET, "PET", [this](const PetTable& r, int row) { Languages("PET", row, 11, r.m_Name); });
        Walk(t_.m_SST, "SST", [this](const StageTable& r, int row) {
            Languages("SST", row, 10, r.m_Name);
            Talks("SST", row, 16, r.Talk);
        });
        Walk(t_.m_BST, "BST",
             [this](const BossStageTable& r, int row) { Languages("BST", row, 10, r.m_Name); });
        Walk(t_.m_SKT, "SKT", [this](const SkillTable& r, int row) {
            Languages("SKT", row, 6, r.m_Name);
            Languages("SKT", row, 12, r.m_Description);
        });
        Walk(t_.m_RNT, "RNT", [this](const RuneTable& r, int row) { Languages("RNT", row, 2, r.m_Name); });
        Walk(t_.m_PSV, "PSV", [this](const PassiveTable& r, int row) {
            Languages("PSV", row, 1, r.m_Name);
            Languages("PSV", row, 7, r.m_Desciption);
        });
        Walk(t_.m_WPT, "WPT",
             [this](const WeaponTable& r, int row) { Languages("WPT", row, 8, r.ItemName); });
        Walk(t_.m_TKT, "TKT", [this](const TalkTable& r, int row) { Languages("TKT", row, 5, r.CharName); });
        Walk(t_.m_STT, "STT", [this](const StoryTable& r, int row) { Talks("STT", row, 3, r.Talk); });
        Walk(t_.m_QST, "QST",
             [this](const QuestTable& r, int row) { Languages("QST", row, 3, r.m_Description); });
        Walk(t_.m_CTT, "CTT", [this](const CharTalkTable& r, int row) { Languages("CTT", row, 1, r.Talk); });
    }

  private:
    void Add(const std::string& code, int row, int column, std::string message) {
        problems_.push_back(TableProblem{code, row, column, std::move(message), false});
    }

    // Visits filled slots only and passes slot + 1 as the row, so visitors never see a null
    // record.
    template <typename Record, typename Visit>
    void Walk(const TableArray<Record>& table, const char*, Visit visit) {
        for (size_t slot = 0; slot < table.size(); ++slot)
            if (table[slot]) visit(*table[slot], static_cast<int>(slot) + 1);
    }

    // All six or none: a half-translated set shows an empty text in some languages.
    template <typename Set, typename IsEmpty>
    void AllOrNone(const std::string& code, int row, int column, const Set& set, IsEmpty isEmpty) {
        // Counts the empty entries, each adding 1. With two of six empty, two problems follow, one
        // at the column of each empty language; with none or six empty there is no problem.
        int empty = 0;
        for (const auto& entry : set) empty += isEmpty(entry);
        if (empty == 0 || empty == kLanguageCount) return;
        for (int language = 0; language < kLanguageCount; ++language)
            if (isEmpty(set[language]))
                Add(code, row, column + language, "language " + std::to_string(language) + " is empty");
    }

    void Languages(const std::string& code, int row, int column, const LanguageSet& set) {
        AllOrNone(code, row, column, set, [](const std::string& text) { return text.empty(); });
    }

    // Tests the set as a whole first, then each list by itself, so a list can be reported for its
    // content even when another language is empty.
    void Talks(const std::string& code, int row, int column, const TalkLists& talks) {
        AllOrNone(code, row, column, talks,
                  [](const std::vector<std::string>& lines) { return lines.empty(); });
        for (int language = 0; language < kLanguageCount; ++language)
            TalkList(code, row, column + language, talks[language]);
    }

    void TalkList(const std::string& code, int row, int column, const std::vector<std::string>& lines) {
        // An empty list is left to AllOrNone, and back() below needs at least one line.
        if (lines.empty()) return;
        if (lines.back().find("speech") == std::string::npos)
            Add(code, row, column, "the talk list does not end with a speech line");
        for (const std::string& line : lines) {
            // The speech text starts at the first "speech" and runs to the end of the line, the
            // word itself included. A keyword before that point belongs to the command part and is
            // not reported.
            const size_t speech = line.find("speech");
            if (speech != std::string::npos) SpeechText(code, row, column, line.substr(speech));
            const size_t at = line.find("charindex=");
            // Skips the 10 characters of "charindex=" and takes the whole rest of the line as the
            // number, so other text after it makes the speaker invalid. Only the first one in a
            // line is read.
            if (at != std::string::npos) Speaker(code, row, column, line.substr(at + 10));
        }
    }

    // The speech text is searched for every other keyword too, so it must hold none.
    void SpeechText(const std::string& code, int row, int column, const std::string& text) {
        // This is a plain, case-sensitive substring search, so "bg" is found inside a longer word
        // too. Each keyword found gives its own problem.
        for (const char* keyword : kTalkKeywords)
            if (text.find(keyword) != std::string::npos)
                Add(code, row, column, std::string("a speech holds the command keyword \"") + keyword + "\"");
    }

    // A speaker of -1 is accepted without a lookup. The number format is tested even when TKT is
    // missing; only the lookup is dropped then, as it would fail for each speaker.
    void Speaker(const std::string& code, int row, int column, const std::string& value) {
        int speaker = 0;
        if (!CellParse::Int(value, speaker)) {
            Add(code, row, column, "speaker \"" + value + "\" is not a number");
        } else if (speaker != -1 && checkSpeakers_ && !t_.Find_TKT_Table(speaker)) {
            Add(code, row, column, "speaker " + std::to_string(speaker) + " is not a row of TKT");
        }
    }

    const GameTableManager& t_;
    bool checkSpeakers_;
    // Refers to the caller's list, so new problems land after those already in it.
    std::vector<TableProblem>& problems_;
};

}  // namespace

void TableTextCheck::Check(const GameTableManager& tables, bool checkSpeakers,
                           std::vector<TableProblem>& problems) {
    TextChecker(tables, checkSpeakers, problems).Run();
}
