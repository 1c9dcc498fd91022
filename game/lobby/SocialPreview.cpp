/*
 * Opens the social windows with made-up content so that they can be viewed without a server or a
 * login. Each preview first makes sure that texts and tables are loaded, then looks up its window
 * component on the given root and returns quietly if it is absent. Lists and profile values are
 * filled in before OpenWindow, while typed text is queued after it, once the field is on screen.
 * The samples are written into the live window, profile and quest objects, so they remain after
 * the preview.
 */
#include "game/lobby/SocialPreview.h"

#include <array>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Utf8.h"
#include "game/core/ErrorList.h"
#include "game/core/Main.h"
#include "game/lobby/CreateNickNameWindow.h"
#include "game/lobby/EventWindow.h"
#include "game/lobby/FaceBookEventWindow.h"
#include "game/lobby/FriendCodeWindow.h"
#include "game/lobby/InfinityDungeon2RankingWindow.h"
#include "game/lobby/InfinityDungeonRankingWindow.h"
#include "game/lobby/MailBoxWindow.h"
#include "game/lobby/QuestWindow.h"
#include "game/lobby/SendMessageWindow.h"
#include "game/profile/UserData.h"
#include "game/tables/GameTableManager.h"

namespace {

// Previews may run before any login: the numbered texts and the tables are read for them then (a
// disabled table manager, so its start-up does not read them a second time).
void EnsureTextsAndTables(engine::GameObject& windowRoot) {
    // An empty text 138 is taken as the sign that no numbered texts are loaded yet; otherwise the
    // loaded ones are kept.
    if (ErrorList::GetErrorText(138).empty()) {
        ErrorList::Clear();
        ErrorList::Load_ErrorListFile("GameTable/ErrorList");
    }
    // A manager that already exists, as in a running game, is used as it is and its tables are not
    // read again.
    if (Main::m_GameTableManager) return;
    GameTableManager& tables = GameTableManager::Build(windowRoot.createChild("PreviewTables"));
    tables.setEnabled(false);
    tables.LoadGameTable();
}

// The rows run from newest to oldest and mix senders and types; the last one carries 0 where the
// others have 100 to 1000.
std::vector<MailBoxData> SampleMails() {
    return {
        {"Ranking", "", "2026-12-24 00:01", "TimeAttackReward", 3, 100, 101,
         "Daily time attack ranking reward"},
        {"Ranking", "", "2026-12-24 00:01", "InfinityReward", 1, 170, 102, "Daily infinity ranking reward"},
        {"4821093377", "", "2026-12-23 18:40", "RecomFriend", 0, 100, 103, "Friend code reward"},
        {"Operator", "", "2026-12-22 12:00", "EventReward", 0, 1000, 104, "Winter festival"},
        {"Operator", "", "2026-12-21 09:30", "Mail", 0, 0, 105, "Maintenance on Monday 10:00-11:00"},
    };
}

// Players of every script of the game's languages, an emoji and text that looks like colour markup.
const std::vector<std::string>& SampleNickNames() {
    // Built once on first use and shared by both ranking previews. It must keep at least four
    // names, because the time attack preview addresses the fourth row directly.
    static const std::vector<std::string> names = {"하늘검객",   "Aldric",    "さくら🌸",        "小龙侠",
                                                   "夜風の騎士", "Zoë",       "[FF0000]red[-]", "星辰大海",
                                                   "Löwenherz",  "검은고양이"};
    return names;
}

// A profile that has played: its nickname, a week that ends in two days and a day of play.
void GiveSampleProfile() {
    UserData* user = Main::m_UserData;
    if (!user) return;
    // An existing nickname or server time is left alone; only missing values are filled in.
    if (user->m_NickName.empty()) user->m_NickName = "Rowan";
    if (Main::m_ServerTime <= 0) Main::m_ServerTime = 1766700000;
    // The week's end is overwritten on each call, relative to the server time: 2 days, 3 hours, 25
    // minutes and 7 seconds make 185107 seconds ahead.
    user->m_iWeekEndTime = static_cast<int32_t>(Main::m_ServerTime) + 2 * 86400 + 3 * 3600 + 25 * 60 + 7;
}

// What the player has typed so far and what the input method still composes, per language.
struct Typing {
    // Both pointers refer to string literals in this file, so a temporary Typing can be passed
    // around freely. An empty composing string means that nothing is being composed.
    const char* typed;
    const char* composing;
};

// Starts editing the field and types through the input path, as the keyboard would.
void TypeInto(engine::InputField* field, const Typing& typing) {
    if (!field) return;
    // The text goes to the engine's input queue and names no target, so the field has to be
    // selected first.
    field->select();
    engine::Input& input = engine::Engine::current().input();
    input.queueText(typing.typed);
    // Skipped for samples without an open composition. Otherwise the length of the composing text
    // goes along as the caret, 3 for "xia", which puts it at the end.
    if (*typing.composing)
        input.queueComposition({typing.composing, static_cast<int>(engine::utf8::length(typing.composing))});
}

const Typing& ForLanguage(const std::array<Typing, 6>& samples) {
    // The samples must stand in the language order of the caption table, from Korean to Spanish.
    // The index is not range-checked and has to lie between 0 and 5.
    return samples[static_cast<size_t>(ErrorList::CurrentLanguageIndex())];
}

}  // namespace

void SocialPreview::ShowMailBox(engine::GameObject& windowRoot) {
    EnsureTextsAndTables(windowRoot);
    auto* window = windowRoot.getComponent<MailBoxWindow>();
    if (!window) return;
    window->SetMailList(SampleMails());
    window->OpenWindow();
}

void SocialPreview::ShowTimeAttackRanking(engine::GameObject& windowRoot) {
    EnsureTextsAndTables(windowRoot);
    GiveSampleProfile();
    auto* window = windowRoot.getComponent<InfinityDungeonRankingWindow>();
    if (!window) return;
    window->m_RankingList.clear();
    // The gap grows with the rank: 38.25, then 42.375, 50.625 and 63.0 for the fourth row, whose
    // time is also used as the player's own below.
    float time = 38.25f;
    for (const std::string& name : SampleNickNames()) {
        // Read before the row is added, so the first entry gets rank 1.
        const int32_t rank = static_cast<int32_t>(window->m_RankingList.size()) + 1;
        window->m_RankingList.push_back({rank, "10000000" + std::to_string(rank), name, time});
        time += 4.125f * static_cast<float>(rank);
    }
    window->m_iMyRanking = 4;
    window->m_iMyClearTime = window->m_RankingList[3].m_fClearTime;
    // The player's own run is the fourth row of the list.
    if (Main::m_UserData) window->m_RankingList[3].m_UserNickName = Main::m_UserData->m_NickName;
    window->OpenWindow();
}

void SocialPreview::ShowInfinityRanking(engine::GameObject& windowRoot) {
    EnsureTextsAndTables(windowRoot);
    GiveSampleProfile();
    auto* window = windowRoot.getComponent<InfinityDungeon2RankingWindow>();
    if (!window) return;
    window->m_RankingList.clear();
    int64_t points = 987654321;
    for (const std::string& name : SampleNickNames()) {
        const int32_t rank = static_cast<int32_t>(window->m_RankingList.size()) + 1;
        window->m_RankingList.push_back({rank, "10000000" + std::to_string(rank), name, points});
        // Multiplying first matters in integer arithmetic, as 2 / 3 alone would be 0. The second
        // row gets 987654321 * 2 / 3 = 658436214 points.
        points = points * 2 / 3;
    }
    // This player is outside the ten listed rows: the last of them still has over 25 million
    // points, well above the 1234567 set here.
    window->m_iMyRanking = 57;
    window->m_iMyPoint = 1234567;
    window->OpenWindow();
}

// Progress of a player some hours in: a few steps ready, others on their way.
void SocialPreview::ShowQuests(engine::GameObject& windowRoot) {
    EnsureTextsAndTables(windowRoot);
    auto* window = windowRoot.getComponent<QuestWindow>();
    if (!window || !Main::m_GameTableManager) return;
    int n = 0;
    for (const auto& quest : Main::m_GameTableManager->m_QST) {
        // Quests with any progress are passed over, so real values and those of an earlier preview
        // survive. n counts only the quests that are filled in, which keeps the pattern regular.
        if (!quest || quest->m_CurQuestValue.get() != 0 || quest->m_GetQuestValue.get() != 0) continue;
        const int step = quest->m_Value.get();
        // Set before m_CurQuestValue, which is computed from it. With a step of 10 the pairs of
        // claimed and current value run 0/10, 10/15, 10/20, 0/15, 10/10, 10/25 and then repeat:
        // for n % 3 == 1 the current value is less than one step ahead, otherwise at least one.
        quest->m_GetQuestValue = n % 3 == 0 ? 0 : step;
        quest->m_CurQuestValue =
            quest->m_GetQuestValue.get() + step * (n % 3 == 1 ? 0 : 1) + step * (n % 2) / 2;
        ++n;
    }
    window->OpenWindow();
}

void SocialPreview::ShowFriendCode(engine::GameObject& windowRoot) {
    EnsureTextsAndTables(windowRoot);
    // Fills in a code only where the profile has none, so the window has one to show before a
    // login.
    if (Main::m_UserData && Main::m_UserData->m_RecomCode == 0) Main::m_UserData->m_RecomCode = 48213377;
    auto* window = windowRoot.getComponent<FriendCodeWindow>();
    if (!window) return;
    window->OpenWindow();
    TypeInto(window->m_MessageInputLabel, {"5530", ""});
}

void SocialPreview::ShowNickName(engine::GameObject& windowRoot) {
    EnsureTextsAndTables(windowRoot);
    auto* window = windowRoot.getComponent<CreateNickNameWindow>();
    if (!window) return;
    window->OpenWindow();
    // Each pair splits a nickname into the finished part and the part still being composed; for
    // the Chinese samples the latter is Latin phonetic input.
    static const std::array<Typing, 6> samples = {
        {{"하늘검", "객"}, {"Rowan", ""}, {"さくら", "きし"}, {"小龙", "xia"}, {"小龍", "xia"}, {"Zoë", ""}}};
    TypeInto(window->m_MessageInputLabel, ForLanguage(samples));
}

void SocialPreview::ShowMessage(engine::GameObject& windowRoot) {
    EnsureTextsAndTables(windowRoot);
    auto* window = windowRoot.getComponent<SendMessageWindow>();
    if (!window) return;
    // Opening activates the frame's panel, so the field is already visible when TypeInto selects
    // it.
    window->OpenWindow();
    static const std::array<Typing, 6> samples = {
        {{"보스 스테이지 3에서 게임이 멈췄어요. 확인 부탁드립", "니"},
         {"The game froze on boss stage 3 after the warning. Could you have a look?", ""},
         {"ボスステージ3で画面が止まりました。確認をお", "ねがい"},
         {"首领关卡3时游戏卡住了，请帮忙", "cha"},
         {"首領關卡3時遊戲卡住了，請幫忙", "cha"},
         {"El juego se congeló en la fase de jefe 3. ¿Podéis revisarlo?", ""}}};
    TypeInto(window->m_MessageInputLabel, ForLanguage(samples));
}

void SocialPreview::ShowPromotion(engine::GameObject& windowRoot) {
    EnsureTextsAndTables(windowRoot);
    auto* window = windowRoot.getComponent<FaceBookEventWindow>();
    if (!window) return;
    window->OpenWindow();
    // Plain Latin letters in every language, so there is no composition to show.
    TypeInto(window->m_MessageInputLabel, {"plum", ""});
}

void SocialPreview::ShowAnnouncement(engine::GameObject& windowRoot) {
    EnsureTextsAndTables(windowRoot);
    // This window has no typed sample; its content is whatever OpenWindow puts up.
    if (auto* window = windowRoot.getComponent<EventWindow>()) window->OpenWindow();
}
