#include "game/lobby/SocialPreview.h"

#include "engine/core/GameObject.h"
#include "game/core/ErrorList.h"
#include "game/core/Main.h"
#include "game/lobby/MailBoxWindow.h"
#include "game/tables/GameTableManager.h"

namespace {

// Previews may run before any login: the numbered texts and the tables are read for them then (a
// disabled table manager, so its start-up does not read them a second time).
void EnsureTextsAndTables(engine::GameObject& windowRoot) {
    if (ErrorList::GetErrorText(138).empty()) {
        ErrorList::Clear();
        ErrorList::Load_ErrorListFile("GameTable/ErrorList");
    }
    if (Main::m_GameTableManager) return;
    GameTableManager& tables = GameTableManager::Build(windowRoot.createChild("PreviewTables"));
    tables.setEnabled(false);
    tables.LoadGameTable();
}

std::vector<MailBoxData> SampleMails() {
    return {
        {"Ranking", "", "2026-12-24 00:01", "TimeAttackReward", 3, 100, 101, "Daily time attack ranking reward"},
        {"Ranking", "", "2026-12-24 00:01", "InfinityReward", 1, 170, 102, "Daily infinity ranking reward"},
        {"4821093377", "", "2026-12-23 18:40", "RecomFriend", 0, 100, 103, "Friend code reward"},
        {"Operator", "", "2026-12-22 12:00", "EventReward", 0, 1000, 104, "Winter festival"},
        {"Operator", "", "2026-12-21 09:30", "Mail", 0, 0, 105, "Maintenance on Monday 10:00-11:00"},
    };
}

}  // namespace

void SocialPreview::ShowMailBox(engine::GameObject& windowRoot) {
    EnsureTextsAndTables(windowRoot);
    auto* window = windowRoot.getComponent<MailBoxWindow>();
    if (!window) return;
    window->SetMailList(SampleMails());
    window->OpenWindow();
}
