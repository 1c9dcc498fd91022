/*
 * Reads tables of numbered texts into one list and looks a text up by number in the player's
 * language. Load_ErrorListFile fetches the resource and LoadFromText parses it, skipping bad rows
 * and returning the number of rows added. GetErrorText asks for the language at every lookup
 * through the installed m_LanguageSource, so a changed language shows once a label's text is set
 * again.
 */
#include "game/core/ErrorList.h"

#include <charconv>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "game/core/Main.h"
#include "game/tables/TableText.h"
#include "game/ui/IDManager.h"

namespace {

constexpr int kLanguageCount = 6;
constexpr int kFallbackLanguage = 1;

bool parseNumber(std::string_view cell, int32_t& out) {
    const char* end = cell.data() + cell.size();
    auto [ptr, ec] = std::from_chars(cell.data(), end, out);
    // The whole cell must be a number: "12a" and " 12" are both refused, as is a value too large
    // for 32 bits.
    return ec == std::errc() && ptr == end;
}

}  // namespace

ErrorList::LanguageSource ErrorList::m_LanguageSource;

size_t ErrorList::Load_ErrorListFile(std::string_view path) {
    if (!engine::Engine::hasCurrent()) {
        engine::Log::error("numbered texts: no engine to read " + std::string(path));
        return 0;
    }
    std::optional<std::string> text = engine::Engine::current().resources().loadText(path);
    if (!text) {
        engine::Log::error("numbered texts: resource " + std::string(path) + " is missing");
        return 0;
    }
    return LoadFromText(*text, path);
}

size_t ErrorList::LoadFromText(std::string_view text, std::string_view name) {
    const std::vector<std::string_view> pieces = TableText::SplitPieces(text);
    size_t added = 0;
    // Piece 0 is the header and the last piece follows the final row end: neither is a row.
    for (size_t r = 1; r + 1 < pieces.size(); ++r) {
        const TableText::Row cells = TableText::SplitCells(pieces[r]);
        // Rows without a number or without a text in the first language are left out silently.
        if (cells.size() < 2 || cells[0].empty() || cells[1].empty()) continue;
        ErrorListStruct entry;
        if (!parseNumber(cells[0], entry.m_Index)) {
            engine::Log::error("numbered texts " + std::string(name) + ": row " + std::to_string(r) +
                               " has the number \"" + std::string(cells[0]) + "\"; row skipped");
            continue;
        }
        if (cells.size() < 1 + kLanguageCount)
            engine::Log::warning("numbered texts " + std::string(name) + ": text " +
                                 std::to_string(entry.m_Index) + " lacks some languages; they stay empty");
        // Cell 0 holds the number, so language 0 is in cell 1 and language 5 in cell 6. A short
        // row ends the loop early.
        for (int lang = 0; lang < kLanguageCount && size_t(lang + 1) < cells.size(); ++lang)
            entry.m_Text[lang] = std::string(cells[lang + 1]);
        // Rows are appended and the list is not cleared, so several files add up. If a number
        // occurs twice, GetErrorText returns the one loaded first.
        m_ErrorList.push_back(std::move(entry));
        ++added;
    }
    return added;
}

std::string ErrorList::GetErrorText(int n) {
    for (const ErrorListStruct& entry : m_ErrorList)
        if (entry.m_Index == n) return entry.m_Text[CurrentLanguageIndex()];
    // An unknown number, or any number before loading, gives an empty text; CaptionSet::Text
    // relies on this to switch to its captions.
    return {};
}

void ErrorList::InitVoidDefaultText() {
    // Ids for which no label is found are passed over.
    for (int id = kFirstFixedLabelId; id <= kLastFixedLabelId; ++id)
        if (auto* label = IDManager::FindInID<engine::Label>(id)) label->setText(GetErrorText(id));
}

int ErrorList::CurrentLanguageIndex() {
    const std::optional<int32_t> profileLanguage =
        m_LanguageSource.get ? m_LanguageSource.get() : std::optional<int32_t>();
    // No installed source and a source without a value both end here, without a warning.
    if (!profileLanguage) return kFallbackLanguage;
    const int index = *profileLanguage;
    if (index < 0 || index >= kLanguageCount) {
        engine::Log::warnOnce("language-index-range", "language index " + std::to_string(index) +
                                                          " is out of range; English is used");
        return kFallbackLanguage;
    }
    return index;
}

bool ErrorList::SetCurrentLanguageIndex(int32_t index) {
    // Returns false when no setter is installed. The index is passed on unchecked, as
    // CurrentLanguageIndex tests the range on reading.
    return m_LanguageSource.set && m_LanguageSource.set(index);
}
