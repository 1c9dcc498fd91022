#include "game/story/TutorialManager.h"

#include <charconv>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/ErrorList.h"
#include "game/core/FileIO.h"
#include "game/core/Main.h"
#include "game/story/TalkWindowManager.h"
#include "game/tables/GameTableManager.h"

namespace {

TableArray<StoryTable>* storyRows() {
    return Main::m_GameTableManager ? &Main::m_GameTableManager->m_STT : nullptr;
}

std::vector<std::string_view> splitAtComma(std::string_view text) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        pieces.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) return pieces;
        start = comma + 1;
    }
}

// A whole decimal number, spaces around it allowed; nothing for any other piece.
bool parseEntry(std::string_view piece, int& value) {
    while (!piece.empty() && piece.front() == ' ') piece.remove_prefix(1);
    while (!piece.empty() && piece.back() == ' ') piece.remove_suffix(1);
    if (piece.empty()) return false;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    return error == std::errc{} && end == piece.data() + piece.size();
}

}  // namespace

const std::array<std::string_view, TutorialManager::kHintCount>& TutorialManager::HintNames() {
    static const std::array<std::string_view, kHintCount> names = {
        "WeaponInvenWindow",   "ItemInvenWindow",       "DestoryInvenWindow",
        "PetInfoWindow",       "PetListWindow",         "MyCharInfoWindow",
        "SkillInfoWindow",     "WeaponSettingWindow",   "WeaponEnchantWindow",
        "WeaponUpgradeWindow", "NormalStageListWindow", "BossStageListWindow",
        "RewardPointWindow",   "TimeAttackRankingWindow", "InfinityDungeon2RankingWindow",
        "ChangeCardWindow",    "ChangeWeaponWindow",    "MailBoxWindow",
        "QuestWindow",         "StoryListWindow",       "OptionWindow",
        "GotchaShopWindow",    "EventShopWindow",       "RubyShopWindow",
        "GotchaWindow",        "EventItemWindow"};
    return names;
}

TutorialManager& TutorialManager::Build(engine::GameObject& parent) {
    auto& tutorial = parent.createChild("TutorialManager").addComponent<TutorialManager>();
    Main::Register(Main::m_TutorialManager, tutorial);
    return tutorial;
}

void TutorialManager::PlayHint(Hint hint) {
    const int row = static_cast<int>(hint);
    TableArray<StoryTable>* rows = storyRows();
    StoryTable* story = rows && row < static_cast<int>(rows->size()) ? (*rows)[static_cast<size_t>(row)].get()
                                                                      : nullptr;
    if (!story) {
        m_FirstOpen = false;
        engine::Log::warnOnce("tutorial.row." + std::to_string(row),
                              "tutorial: the story table has no row " + std::to_string(row) + " for the hint of " +
                                  std::string(HintNames()[static_cast<size_t>(row)]) + "; no hint plays");
        return;
    }
    if (m_FirstOpen) {
        m_FirstOpen = false;
        if (story->m_isSaw == 1) return;
        story->m_isSaw = 1;
        SaveShowState();
    }
    if (Main::m_TalkWindowManager)
        Main::m_TalkWindowManager->OpenWindow(story->Talk[static_cast<size_t>(ErrorList::CurrentLanguageIndex())],
                                              kHintBackground);
}

void TutorialManager::WindowOpens(Hint hint) {
    TutorialManager* tutorial = Main::m_TutorialManager;
    if (!tutorial) return;
    tutorial->m_FirstOpen = true;
    tutorial->PlayHint(hint);
}

std::string TutorialManager::ShowStateText() const {
    std::string text;
    if (const TableArray<StoryTable>* rows = storyRows())
        for (size_t i = 0; i < rows->size(); ++i) {
            if (i > 0) text += ',';
            text += std::to_string((*rows)[i] ? (*rows)[i]->m_isSaw : 0);
        }
    return text;
}

void TutorialManager::SaveShowState() {
    const TableArray<StoryTable>* rows = storyRows();
    if (!rows || rows->empty()) {
        engine::Log::warnOnce("tutorial.save", "tutorial: no story table; the hint show state is not written");
        return;
    }
    FileIO::writeStringToFile(ShowStateText(), kShowStateFile);
}

void TutorialManager::LoadShowStateFile() {
    const std::string text = FileIO::readStringFromFile(kShowStateFile);
    TableArray<StoryTable>* rows = storyRows();
    if (text.empty() || !rows || rows->empty()) return;
    const std::vector<std::string_view> pieces = splitAtComma(text);
    bool damaged = pieces.size() != rows->size();
    for (size_t i = 0; i < pieces.size() && i < rows->size(); ++i) {
        int value = 0;
        if (!parseEntry(pieces[i], value)) {
            damaged = true;
            continue;
        }
        if ((*rows)[i]) (*rows)[i]->m_isSaw = value;
    }
    if (!damaged) return;
    engine::Log::warning("tutorial: \"" + std::string(kShowStateFile) + "\" held " + std::to_string(pieces.size()) +
                         " entries for " + std::to_string(rows->size()) +
                         " hints or a piece that is not a number; unreadable and missing hints count as unshown "
                         "and the file is written again");
    SaveShowState();
}
