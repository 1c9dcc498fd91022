/*
 * Each public function passes a callback to WithContent, which first makes sure the table manager
 * and the numbered texts exist and then runs the callback after a delay. The callbacks reach the
 * windows, tables and profile through the pointers in Main and test them when they run, not when
 * the preview is asked for. Windows that lie over others are opened last. Two previews also write
 * to the profile: the draw result adds a pet card, and the reward point preview overwrites the
 * waiting points.
 */
#include "game/economy/ShopPreview.h"

#include <functional>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/ErrorList.h"
#include "game/core/Main.h"
#include "game/economy/EventItemWindow.h"
#include "game/economy/EventShopResultWindow.h"
#include "game/economy/EventShopWindow.h"
#include "game/economy/GotchaResultWindow.h"
#include "game/economy/GotchaShopWindow.h"
#include "game/economy/GotchaWindow.h"
#include "game/economy/RewardPointWindow.h"
#include "game/economy/RubyShopWindow.h"
#include "game/profile/UserData.h"
#include "game/tables/GameTableManager.h"

namespace {

constexpr int kPreviewPackage = 6;  // the first event package of the shop table
constexpr int kPreviewWaitingPoints = 12480;
// After the tables have loaded (in their manager's first frame) and the login reply has filled the
// profile.
constexpr float kContentDelay = 0.5f;

// Scans the shop table in its own order and returns the first row of the category, skipping empty
// entries. The result is null without a table manager or a matching row; otherwise it points into
// the table, which keeps ownership.
ShopTable* FirstRow(int category) {
    if (!Main::m_GameTableManager) return nullptr;
    for (const auto& row : Main::m_GameTableManager->m_SHT)
        if (row && row->Category == category) return row.get();
    return nullptr;
}

// Prepares what the scene lacks, then schedules show. A table manager that is already there is
// reused, so a full game scene keeps its own tables.
void WithContent(engine::GameObject& windowRoot, std::function<void()> show) {
    if (!Main::m_GameTableManager) GameTableManager::Build(windowRoot);
    // One known text serves as the probe for the whole list: if it comes back empty, the list is
    // cleared and loaded from its file.
    if (ErrorList::GetErrorText(RubyShopSlot::kTextFirstBonus).empty()) {
        ErrorList::Clear();
        ErrorList::Load_ErrorListFile("GameTable/ErrorList");
    }
    // The callback runs after this function has returned, so it must not hold references to locals
    // of its caller; those in this file capture nothing.
    engine::Engine::current().tweens().delayedCall(kContentDelay, std::move(show), &windowRoot);
}

}  // namespace

void ShopPreview::ShowGotchaShop(engine::GameObject& windowRoot) {
    WithContent(windowRoot, [] {
        if (Main::m_GotchaShopWindow) Main::m_GotchaShopWindow->OpenWindow();
    });
}

void ShopPreview::ShowGotchaWindow(engine::GameObject& windowRoot) {
    WithContent(windowRoot, [] {
        if (Main::m_GotchaShopWindow) Main::m_GotchaShopWindow->OpenWindow();
        // The draw screen needs a shop row to show, so the first lottery row of the table stands
        // for the player's choice.
        if (Main::m_GotchaWindow) Main::m_GotchaWindow->OpenWindow(FirstRow(ShopTable::kLotteryShop));
    });
}

// As right after a draw: the shelf and the draw screen under the result, the drawn card counted.
void ShopPreview::ShowGotchaResult(engine::GameObject& windowRoot) {
    WithContent(windowRoot, [] {
        // Checked before anything opens, so that a missing result window or table manager does not
        // leave the shelf and draw screen up alone.
        if (!Main::m_GotchaResultWindow || !Main::m_GameTableManager) return;
        if (Main::m_GotchaShopWindow) Main::m_GotchaShopWindow->OpenWindow();
        if (Main::m_GotchaWindow) Main::m_GotchaWindow->OpenWindow(FirstRow(ShopTable::kLotteryShop));
        for (const auto& pet : Main::m_GameTableManager->m_PET) {
            // Takes the first pet in table order whose grade equals the first entry of kTryGrade.
            if (!pet || pet->m_iGrade != GotchaWindow::kTryGrade[0]) continue;
            // The card is added before the result window opens, so the profile already includes it
            // when the window fills itself.
            if (Main::m_UserData) Main::m_UserData->AddPetCard(pet->m_Index);
            Main::m_GotchaResultWindow->OpenWindow(pet->m_Index);
            // Stops at the first match; going on would add a card and reopen the result for every
            // other pet of that grade.
            return;
        }
    });
}

void ShopPreview::ShowRubyShop(engine::GameObject& windowRoot) {
    WithContent(windowRoot, [] {
        if (Main::m_RubyShopWindow) Main::m_RubyShopWindow->OpenWindow();
    });
}

void ShopPreview::ShowEventShop(engine::GameObject& windowRoot) {
    WithContent(windowRoot, [] {
        if (Main::m_EventShopWindow) Main::m_EventShopWindow->OpenWindow();
    });
}

void ShopPreview::ShowEventItem(engine::GameObject& windowRoot) {
    WithContent(windowRoot, [] {
        if (Main::m_EventShopWindow) Main::m_EventShopWindow->OpenWindow();
        // The package is looked up when the callback runs, because the tables may have been built
        // only by WithContent.
        if (Main::m_EventItemWindow && Main::m_GameTableManager)
            Main::m_EventItemWindow->OpenWindow(Main::m_GameTableManager->Find_SHT_Table(kPreviewPackage));
    });
}

void ShopPreview::ShowEventShopResult(engine::GameObject& windowRoot) {
    WithContent(windowRoot, [] {
        // Unlike the package preview above, this opens the result alone, without the event shop
        // beneath it.
        if (Main::m_EventShopResultWindow && Main::m_GameTableManager)
            Main::m_EventShopResultWindow->OpenWindow(
                Main::m_GameTableManager->Find_SHT_Table(kPreviewPackage));
    });
}

void ShopPreview::ShowRewardPoint(engine::GameObject& windowRoot) {
    WithContent(windowRoot, [] {
        // Assigned rather than added, so repeated previews show the same number. It comes before
        // the window opens and its label is updated, since both follow the profile.
        if (Main::m_UserData) Main::m_UserData->m_GetPauseTimeRewardPoint = kPreviewWaitingPoints;
        if (Main::m_RewardPointWindow) {
            Main::m_RewardPointWindow->OpenWindow();
            Main::m_RewardPointWindow->UpdateLabel();
        }
    });
}
