/*
 * Plays a window's hint dialogue from the story table and records that it was seen. A window
 * enters through WindowOpens, which sets m_FirstOpen and calls PlayHint; that looks up the row,
 * checks and saves its seen mark, then hands the talk list to the dialogue window. The seen marks
 * live on the table rows, so the story table must be loaded first.
 */
#include "game/story/TutorialManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/ErrorList.h"
#include "game/core/Main.h"
#include "game/story/TalkWindowManager.h"
#include "game/tables/GameTableManager.h"
#include "game/tables/TutorialShowState.h"

namespace {

// Null until the table manager is registered; callers test for that.
TableArray<StoryTable>* storyRows() {
    return Main::m_GameTableManager ? &Main::m_GameTableManager->m_STT : nullptr;
}

}  // namespace

const std::array<std::string_view, TutorialManager::kHintCount>& TutorialManager::HintNames() {
    // The order must match the Hint enum, since the names are looked up by row number.
    static const std::array<std::string_view, kHintCount> names = {
        "WeaponInvenWindow",   "ItemInvenWindow",         "DestoryInvenWindow",
        "PetInfoWindow",       "PetListWindow",           "MyCharInfoWindow",
        "SkillInfoWindow",     "WeaponSettingWindow",     "WeaponEnchantWindow",
        "WeaponUpgradeWindow", "NormalStageListWindow",   "BossStageListWindow",
        "RewardPointWindow",   "TimeAttackRankingWindow", "InfinityDungeon2RankingWindow",
        "ChangeCardWindow",    "ChangeWeaponWindow",      "MailBoxWindow",
        "QuestWindow",         "StoryListWindow",         "OptionWindow",
        "GotchaShopWindow",    "EventShopWindow",         "RubyShopWindow",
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
    StoryTable* story =
        rows && row < static_cast<int>(rows->size()) ? (*rows)[static_cast<size_t>(row)].get() : nullptr;
    if (!story) {
        // Cleared here too, or the flag would stay set and make a later direct call act as a first
        // visit.
        m_FirstOpen = false;
        engine::Log::warnOnce("tutorial.row." + std::to_string(row),
                              "tutorial: the story table has no row " + std::to_string(row) +
                                  " for the hint of " + std::string(HintNames()[static_cast<size_t>(row)]) +
                                  "; no hint plays");
        return;
    }
    if (m_FirstOpen) {
        // Cleared before the seen check so that the early return leaves no flag behind.
        m_FirstOpen = false;
        if (story->m_isSaw == 1) return;
        // Marked and saved before the dialogue opens, so a hint counts as seen even if the player
        // quits halfway through it.
        story->m_isSaw = 1;
        SaveShowState();
    }
    if (Main::m_TalkWindowManager)
        Main::m_TalkWindowManager->OpenWindow(
            story->Talk[static_cast<size_t>(ErrorList::CurrentLanguageIndex())], kHintBackground);
}

void TutorialManager::WindowOpens(Hint hint) {
    TutorialManager* tutorial = Main::m_TutorialManager;
    if (!tutorial) return;
    tutorial->m_FirstOpen = true;
    tutorial->PlayHint(hint);
}

void TutorialManager::LoadShowStateFile() {
    if (TableArray<StoryTable>* rows = storyRows()) TutorialShowState::Load(*rows);
}

void TutorialManager::SaveShowState() {
    if (TableArray<StoryTable>* rows = storyRows()) TutorialShowState::Save(*rows);
}
