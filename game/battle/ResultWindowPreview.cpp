#include "game/battle/ResultWindowPreview.h"

#include "engine/core/GameObject.h"
#include "game/battle/BossStageRewardWindow.h"
#include "game/battle/CharTalkWindow.h"
#include "game/core/ErrorList.h"
#include "game/core/Main.h"
#include "game/profile/UserData.h"
#include "game/tables/GameTableManager.h"

namespace {
constexpr int kFullHealthTalk = 171;
}

void ResultWindowPreview::ShowBossReward(engine::GameObject& windowRoot) {
    auto* window = windowRoot.getComponent<BossStageRewardWindow>();
    if (!window) return;
    window->ResetGetIndex();
    if (Main::m_GameTableManager && Main::m_UserData)
        if (const BossStageTable* row =
                Main::m_GameTableManager->Find_BST_Table(Main::m_UserData->m_CurBossStageIndex)) {
            window->m_GetWeaponIndex = row->m_iDropWeaponIndex;
            if (!row->m_iDropItemIndex.empty()) window->m_GetItemIndex = row->m_iDropItemIndex.front();
        }
    window->OpenWindow();
}

void ResultWindowPreview::ShowCharTalk(engine::GameObject& windowRoot) {
    auto* window = windowRoot.getComponent<CharTalkWindow>();
    if (!window) return;
    const std::string text = ErrorList::GetErrorText(kFullHealthTalk);
    window->ShowTalk(text.empty() ? "Not a scratch on me!" : text);
}
