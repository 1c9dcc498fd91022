#include "game/tables/TutorialShowState.h"

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "game/core/FileIO.h"

namespace {

std::optional<int> ParseFlag(std::string_view piece) {
    int value = 0;
    auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    if (piece.empty() || error != std::errc() || end != piece.data() + piece.size()) return std::nullopt;
    return value;
}

}  // namespace

void TutorialShowState::Load(TableArray<StoryTable>& rows) {
    const std::string text = FileIO::readStringFromFile(kFileName);
    if (text.empty()) return;
    size_t index = 0;
    for (size_t start = 0; start <= text.size(); ++index) {
        size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        const std::string_view entry = std::string_view(text).substr(start, end - start);
        start = end + 1;
        const std::optional<int> seen = ParseFlag(entry);
        if (!seen || index >= rows.size() || !rows[index]) {
            engine::Log::warning(std::string(kFileName) + ": entry " + std::to_string(index) + " \"" +
                                 std::string(entry.substr(0, 16)) + "\" skipped");
            continue;
        }
        rows[index]->m_isSaw = *seen;
    }
}

void TutorialShowState::Save(const TableArray<StoryTable>& rows) {
    std::string text;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i > 0) text += ',';
        text += std::to_string(rows[i] ? rows[i]->m_isSaw : 0);
    }
    FileIO::writeStringToFile(text, kFileName);
}
