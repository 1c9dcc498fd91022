#pragma once
// First-visit hints: the first time the player opens one of the main windows, a short dialogue about
// it plays in the story dialogue window. Row i of the story table (STT) holds the hint of the window
// of hook i below; its m_isSaw becomes 1 once the hint has been shown, and the show state of every
// row is kept on the device in the local file "tutorial01" ("1,0,1": one number per row, in row
// order), so each hint plays once per installation. The server profile does not hold it.
//
// A window with a hook, when it opens: sets m_FirstOpen, then calls its hook, before it fills and
// shows itself. A hook with m_FirstOpen set clears it and plays the hint only when its row is not yet
// shown (marking it shown and saving the file); a hook called with m_FirstOpen clear plays its hint
// whatever the row says.
#include <array>
#include <string>
#include <string_view>

#include "game/core/RegisteredComponent.h"
#include "game/tables/TutorialShowState.h"

namespace engine {
class GameObject;
}

class TutorialManager : public RegisteredComponent {
  public:
    static constexpr const char* kShowStateFile = TutorialShowState::kFileName;
    // The hints' dialogue background.
    static constexpr int kHintBackground = 1;

    // The story table row of each window's hint.
    enum class Hint : int {
        WeaponInvenWindow = 0,
        ItemInvenWindow,
        DestoryInvenWindow,
        PetInfoWindow,
        PetListWindow,
        MyCharInfoWindow,
        SkillInfoWindow,
        WeaponSettingWindow,
        WeaponEnchantWindow,
        WeaponUpgradeWindow,
        NormalStageListWindow,
        BossStageListWindow,
        RewardPointWindow,
        TimeAttackRankingWindow,
        InfinityDungeon2RankingWindow,
        ChangeCardWindow,
        ChangeWeaponWindow,
        MailBoxWindow,
        QuestWindow,
        StoryListWindow,
        OptionWindow,
        GotchaShopWindow,
        EventShopWindow,
        RubyShopWindow,
        GotchaWindow,
        EventItemWindow,
    };
    static constexpr int kHintCount = static_cast<int>(Hint::EventItemWindow) + 1;
    // The hook names in row order (for logs and tests).
    static const std::array<std::string_view, kHintCount>& HintNames();

    // Set by a window right before it calls its hook; cleared by the hook.
    bool m_FirstOpen = false;

    // Creates the object "TutorialManager" under parent with this component and fills
    // Main::m_TutorialManager. Build it before the table manager starts (it loads the file).
    static TutorialManager& Build(engine::GameObject& parent);

    // One hook per window, in story table row order.
    void WeaponInvenWindow() { PlayHint(Hint::WeaponInvenWindow); }
    void ItemInvenWindow() { PlayHint(Hint::ItemInvenWindow); }
    void DestoryInvenWindow() { PlayHint(Hint::DestoryInvenWindow); }
    void PetInfoWindow() { PlayHint(Hint::PetInfoWindow); }
    void PetListWindow() { PlayHint(Hint::PetListWindow); }
    void MyCharInfoWindow() { PlayHint(Hint::MyCharInfoWindow); }
    void SkillInfoWindow() { PlayHint(Hint::SkillInfoWindow); }
    void WeaponSettingWindow() { PlayHint(Hint::WeaponSettingWindow); }
    void WeaponEnchantWindow() { PlayHint(Hint::WeaponEnchantWindow); }
    void WeaponUpgradeWindow() { PlayHint(Hint::WeaponUpgradeWindow); }
    void NormalStageListWindow() { PlayHint(Hint::NormalStageListWindow); }
    void BossStageListWindow() { PlayHint(Hint::BossStageListWindow); }
    void RewardPointWindow() { PlayHint(Hint::RewardPointWindow); }
    void TimeAttackRankingWindow() { PlayHint(Hint::TimeAttackRankingWindow); }
    void InfinityDungeon2RankingWindow() { PlayHint(Hint::InfinityDungeon2RankingWindow); }
    void ChangeCardWindow() { PlayHint(Hint::ChangeCardWindow); }
    void ChangeWeaponWindow() { PlayHint(Hint::ChangeWeaponWindow); }
    void MailBoxWindow() { PlayHint(Hint::MailBoxWindow); }
    void QuestWindow() { PlayHint(Hint::QuestWindow); }
    void StoryListWindow() { PlayHint(Hint::StoryListWindow); }
    void OptionWindow() { PlayHint(Hint::OptionWindow); }
    void GotchaShopWindow() { PlayHint(Hint::GotchaShopWindow); }
    void EventShopWindow() { PlayHint(Hint::EventShopWindow); }
    void RubyShopWindow() { PlayHint(Hint::RubyShopWindow); }
    void GotchaWindow() { PlayHint(Hint::GotchaWindow); }
    void EventItemWindow() { PlayHint(Hint::EventItemWindow); }

    // The hook of a story table row.
    void PlayHint(Hint hint);
    // What a window with a hook does when it opens, e.g. TutorialManager::WindowOpens(Hint::OptionWindow):
    // sets m_FirstOpen and calls the hook of its row; nothing without the tutorial component.
    static void WindowOpens(Hint hint);

    // The show state of every story row from the file, and back (TutorialShowState). The table
    // manager reads it right after its tables; a hook saves it when it marks a row.
    void LoadShowStateFile();
    void SaveShowState();
};
