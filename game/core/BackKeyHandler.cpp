/*
 * Turns one press of the back key into at most one action by walking an ordered table of rules,
 * each made of a slot name, a visibility test and an action. The table is built once, but its
 * tests read the registry slots in Main at every press, so they follow windows that are created or
 * closed later. Handle stops at the first rule whose test holds, so the position in the table
 * decides which of several visible windows gets the key. A new window needs its rule above those
 * of the windows it can cover.
 */
#include "game/core/BackKeyHandler.h"

#include "game/battle/BossStageRewardWindow.h"
#include "game/battle/GameOverWindow.h"
#include "game/battle/NormalStageClearWindow.h"
#include "game/battle/SpecialBossGameOverWindow.h"
#include "game/battle/StageWindow.h"
#include "game/core/ErrorList.h"
#include "game/core/IntroWindow.h"
#include "game/core/LanguageSelectWindow.h"
#include "game/core/LoadingWindow.h"
#include "game/core/Main.h"
#include "game/core/MessageBoxManager.h"
#include "game/core/OptionWindow.h"
#include "game/economy/EventShopResultWindow.h"
#include "game/economy/EventShopWindow.h"
#include "game/economy/GotchaResultWindow.h"
#include "game/economy/GotchaShopWindow.h"
#include "game/economy/GotchaWindow.h"
#include "game/economy/RewardPointWindow.h"
#include "game/economy/RubyShopWindow.h"
#include "game/growth/ChangeCardWindow.h"
#include "game/growth/MyCharInfoWindow.h"
#include "game/growth/PetInfoWindow.h"
#include "game/growth/PetPassiveFirstShowWindow.h"
#include "game/growth/SkillInfoWindow.h"
#include "game/lobby/BossStageListWindow.h"
#include "game/lobby/CreateNickNameWindow.h"
#include "game/lobby/EventWindow.h"
#include "game/lobby/FaceBookEventWindow.h"
#include "game/lobby/FriendCodeWindow.h"
#include "game/lobby/InfinityDungeon2RankingWindow.h"
#include "game/lobby/InfinityDungeonRankingWindow.h"
#include "game/lobby/LobbyCharListWindow.h"
#include "game/lobby/LobbyWindow.h"
#include "game/lobby/MailBoxWindow.h"
#include "game/lobby/NormalStageListWindow.h"
#include "game/lobby/QuestWindow.h"
#include "game/lobby/SendMessageWindow.h"
#include "game/lobby/StoryListWindow.h"

namespace {

constexpr int kExitPromptText = 185;

using Rule = BackKeyHandler::Rule;

// Closes the window in the slot when it is visible.
template <class W>
Rule closes(const char* slot, W*& window) {
    // The lambdas capture the slot by reference, not the pointer in it, because the rule outlives
    // this call and must see the slot as it is at the press. The argument therefore has to be a
    // lasting variable such as a static member of Main, not a local. The action skips the null
    // test because Handle runs it right after the visibility test held.
    return {slot, [&window] { return window && window->m_isVisible; }, [&window] { window->CloseWindow(); }};
}

// Swallows the key while the window in the slot is visible.
template <class W>
Rule blocks(const char* slot, W*& window) {
    // With an empty action Handle still stops here, so no rule further down can close a screen
    // behind this one.
    return {slot, [&window] { return window && window->m_isVisible; }, {}};
}

// A window that does not exist yet.
Rule later(const char* slot) {
    // Handle passes over a rule with an empty test, so this entry just keeps the window's place in
    // the order.
    return {slot, {}, {}};
}

std::vector<Rule> buildRules() {
    // The message box comes first, so while it shows no window gets the key. The gotcha result
    // stands before the gotcha window, and that before the shop: with all three visible, the press
    // goes to the result. Stage and lobby come last, so the exit question is reached only when no
    // other test holds.
    return {
        {"m_MessageBoxManager", [] { return Main::m_MessageBoxManager && Main::m_MessageBoxManager->isShow; },
         [] { Main::m_MessageBoxManager->ClickNo(); }},
        closes("m_EventWindow", Main::m_EventWindow),
        closes("m_NormalStageListWindow", Main::m_NormalStageListWindow),
        closes("m_BossStageListWindow", Main::m_BossStageListWindow),
        closes("m_RewardPointWindow", Main::m_RewardPointWindow),
        closes("m_InfinityDungeonRankingWindow", Main::m_InfinityDungeonRankingWindow),
        closes("m_InfinityDungeon2RankingWindow", Main::m_InfinityDungeon2RankingWindow),
        closes("m_ChangeCardWindow", Main::m_ChangeCardWindow),
        later("m_ChangeWeaponWindow"),
        closes("m_MailBoxWindow", Main::m_MailBoxWindow),
        closes("m_QuestWindow", Main::m_QuestWindow),
        closes("m_StoryListWindow", Main::m_StoryListWindow),
        blocks("m_BossStageRewardWindow", Main::m_BossStageRewardWindow),
        blocks("m_NormalStageClearWindow", Main::m_NormalStageClearWindow),
        blocks("m_GameOverWindow", Main::m_GameOverWindow),
        blocks("m_LoadingWindow", Main::m_LoadingWindow),
        blocks("m_SpecialBossGameOverWindow", Main::m_SpecialBossGameOverWindow),
        closes("m_LanguageSelectWindow", Main::m_LanguageSelectWindow),
        closes("m_CreateNickNameWindow", Main::m_CreateNickNameWindow),
        closes("m_SendMessageWindow", Main::m_SendMessageWindow),
        closes("m_FriendCodeWindow", Main::m_FriendCodeWindow),
        closes("m_FaceBookEventWindow", Main::m_FaceBookEventWindow),
        closes("m_GotchaResultWindow", Main::m_GotchaResultWindow),
        closes("m_GotchaWindow", Main::m_GotchaWindow),
        closes("m_GotchaShopWindow", Main::m_GotchaShopWindow),
        closes("m_EventShopResultWindow", Main::m_EventShopResultWindow),
        closes("m_EventShopWindow", Main::m_EventShopWindow),
        closes("m_RubyShopWindow", Main::m_RubyShopWindow),
        later("m_ItemInfoWindow"),
        later("m_ItemInvenWindow"),
        later("m_WeaponUpgradeResultWindow"),
        later("m_WeaponEnchantWindow"),
        later("m_WeaponUpgradeWindow"),
        later("m_WeaponSettingWindow"),
        later("m_WeaponInvenWindow"),
        closes("m_SkillInfoWindow", Main::m_SkillInfoWindow),
        closes("m_MyCharInfoWindow", Main::m_MyCharInfoWindow),
        blocks("m_PetPassiveFirstShowWindow", Main::m_PetPassiveFirstShowWindow),
        // Refused while a summon or a rank-up runs: the key then does nothing.
        closes("m_PetInfoWindow", Main::m_PetInfoWindow),
        closes("m_IntroWindow", Main::m_IntroWindow),
        closes("m_OptionWindow", Main::m_OptionWindow),
        later("m_DestoryWeaponResultWindow"),
        later("m_DestroyInvenWindow"),
        closes("m_LobbyCharListWindow", Main::m_LobbyCharListWindow),
        {"m_StageWindow", [] { return Main::m_StageWindow && Main::m_StageWindow->m_isVisible; },
         [] { Main::m_StageWindow->ClickLobbyBtn(); }},
        {"m_LobbyWindow", [] { return Main::m_LobbyWindow && Main::m_LobbyWindow->m_isVisible; },
         &BackKeyHandler::QueueExitPrompt},
    };
}

}  // namespace

const std::vector<Rule>& BackKeyHandler::Rules() {
    // Built on the first call. Slots that are still null then do no harm, since the lambdas read
    // them at each press.
    static const std::vector<Rule> rules = buildRules();
    return rules;
}

void BackKeyHandler::QueueExitPrompt() {
    if (!Main::m_MessageBoxManager) return;
    Main::m_MessageBoxManager->Add_Message(GameMessageType::ExitGame,
                                           ErrorList::GetErrorText(kExitPromptText));
}

std::string BackKeyHandler::Handle() {
    // The caller gets the same empty result here as for a press to which no rule applied.
    if (Main::m_MustUpdate) return {};
    for (const Rule& rule : Rules()) {
        // Calling an empty std::function throws, so its presence is tested before the call.
        if (!rule.applies || !rule.applies()) continue;
        if (rule.action) rule.action();
        // The slot is also returned when the key was swallowed or the window refused to close; it
        // names the rule, not a success.
        return rule.slot;
    }
    return {};
}
