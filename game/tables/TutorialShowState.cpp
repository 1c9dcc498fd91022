/*
 * Converts between a comma-joined text file and the flags held on the story rows. Load matches
 * entries to rows by position alone and calls Save when the two did not line up; Save writes the
 * full set built by Text.
 */
#include "game/tables/TutorialShowState.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "engine/core/Log.h"
#include "game/core/FileIO.h"

namespace {

std::optional<int> ParseFlag(std::string_view piece) {
    while (!piece.empty() && piece.front() == ' ') piece.remove_prefix(1);
    while (!piece.empty() && piece.back() == ' ') piece.remove_suffix(1);
    int value = 0;
    auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // The end check rejects trailing text, so "1x" is skipped and not read as 1.
    if (piece.empty() || error != std::errc() || end != piece.data() + piece.size()) return std::nullopt;
    return value;
}

}  // namespace

void TutorialShowState::Load(TableArray<StoryTable>& rows) {
    const std::string text = FileIO::readStringFromFile(kFileName);
    if (text.empty() || rows.empty()) return;
    size_t index = 0;
    size_t skipped = 0;
    // The inclusive bound gives a trailing comma its last empty entry: "1,0," yields three
    // entries, the third skipped.
    for (size_t start = 0; start <= text.size(); ++index) {
        size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        const std::string_view entry = std::string_view(text).substr(start, end - start);
        start = end + 1;
        const std::optional<int> seen = ParseFlag(entry);
        if (!seen || index >= rows.size() || !rows[index]) {
            ++skipped;
            continue;
        }
        rows[index]->m_isSaw = *seen;
    }
    // A file with too few entries leaves skipped at 0, so the row count is compared as well.
    if (skipped == 0 && index == rows.size()) return;
    engine::Log::warning(std::string(kFileName) + ": " + std::to_string(index) + " entries for " +
                         std::to_string(rows.size()) + " story rows, " + std::to_string(skipped) +
                         " skipped; hints without a readable entry count as unshown and the file is "
                         "written again");
    Save(rows);
}

std::string TutorialShowState::Text(const TableArray<StoryTable>& rows) {
    std::string text;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i > 0) text += ',';
        // An empty row slot still writes 0, so that later entries keep their positions.
        text += std::to_string(rows[i] ? rows[i]->m_isSaw : 0);
    }
    return text;
}

void TutorialShowState::Save(const TableArray<StoryTable>& rows) {
    if (rows.empty()) {
        engine::Log::warnOnce("tutorial.save", std::string(kFileName) + ": no story table; not written");
        return;
    }
    FileIO::writeStringToFile(Text(rows), kFileName);
}
