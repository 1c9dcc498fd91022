#include "game/battle/ResultWindowPreview.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/model/Model.h"
#include "game/battle/BossStageRewardWindow.h"
#include "game/battle/CharTalkWindow.h"
#include "game/core/ErrorList.h"
#include "game/core/Main.h"
#include "game/profile/UserData.h"
#include "game/tables/GameTableManager.h"

namespace {
constexpr int kFullHealthTalk = 171;
constexpr float kPreviewDelay = 1.f;
}  // namespace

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
    // The character the bubble speaks for stands below it, as on the stage.
    engine::Model::instantiate(windowRoot, "char/hero").gameObject().setLocalPosition({-170, -170, 0});
    // Opened a second late so that the bubble is fully up (it lasts 3 s) when a preview is taken at 1-3 s.
    engine::Engine::current().tweens().delayedCall(
        kPreviewDelay,
        [window] {
            const std::string text = ErrorList::GetErrorText(kFullHealthTalk);
            window->ShowTalk(text.empty() ? "Not a scratch on me!" : text);
        },
        &windowRoot);
}
