/*
 * Tops up the idle points in the profile and moves them to the player's points on request. Update
 * does so on a timer and OpenWindow once more before showing the sum. The waiting amount is not
 * kept here but in UserData::m_GetPauseTimeRewardPoint, which UpdateLabel reads and ClickGetPoint
 * empties. Build has to run first, since it fills the panel, show manager and label pointers; the
 * other methods skip those that are null.
 */
#include "game/economy/RewardPointWindow.h"

#include <string>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "game/core/Main.h"
#include "game/economy/ShopCaptions.h"
#include "game/economy/ShopParts.h"
#include "game/profile/UserData.h"
#include "game/story/TutorialManager.h"
#include "game/ui/PanelShowManager_Scale.h"

namespace {
constexpr engine::Vec2 kCardSize{540, 560};
}  // namespace

engine::GameObject& RewardPointWindow::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = uiRoot.createChild("RewardPointWindow");
    auto& window = root.addComponent<RewardPointWindow>();
    Main::Register(Main::m_RewardPointWindow, window);
    ShopParts::Popup popup = ShopParts::AddPopup(root, {.size = kCardSize,
                                                        .titleId = ShopCaptions::kIdleTitle,
                                                        .onClose = [&window] { window.CloseWindow(); },
                                                        .solid = true});
    window.m_MainPanel = popup.panel;
    window.m_PanelShowManager = popup.show;
    engine::GameObject& card = *popup.card;
    engine::Label& description = ShopParts::AddCaption(
        card, {.name = "Description", .fontSize = 24, .position = {0, 120, 0}, .depth = 3, .size = {460, 70}},
        ShopCaptions::kIdleDescription);
    description.setMultiLine(true);
    description.setColor(engine::Color::rgb255(226, 214, 255));
    WindowParts::AddSlicedSprite(
        card,
        {.name = "AmountPlate", .sprite = "ui_row", .size = {400, 110}, .position = {0, 8, 0}, .depth = 2});
    WindowParts::AddSprite(card, {.name = "PointIcon",
                                  .sprite = "result_point",
                                  .size = {64, 64},
                                  .position = {-140, 8, 0},
                                  .depth = 3});
    ShopParts::AddCaption(
        card,
        {.name = "PointsCaption", .fontSize = 20, .position = {40, 34, 0}, .depth = 3, .size = {240, 0}},
        ShopCaptions::kIdlePoints)
        .setColor(engine::Color::rgb255(200, 186, 240));
    window.m_PointLabel = &ShopParts::AddValue(
        card, {.name = "Points", .fontSize = 40, .position = {40, -8, 0}, .depth = 3, .size = {240, 0}});
    ShopParts::AddCaptionButton(
        card, {.name = "CollectBtn", .size = {220, 80}, .position = {-120, -170, 0}, .depth = 4},
        ShopCaptions::kIdleCollect, [&window] { window.ClickGetPoint(); });
    ShopParts::AddCaptionButton(card,
                                {.name = "IdleCloseBtn",
                                 .style = WindowParts::ButtonStyle::Secondary,
                                 .size = {200, 80},
                                 .position = {126, -170, 0},
                                 .depth = 4},
                                ShopCaptions::kIdleClose, [&window] { window.CloseWindow(); });
    return root;
}

void RewardPointWindow::OpenWindow() {
    if (m_isVisible) return;
    // Comes before UpdateLabel so that the sum on show includes the points accrued up to this
    // moment.
    if (Main::m_UserData) Main::m_UserData->AddRewardPoint();
    TutorialManager::WindowOpens(TutorialManager::Hint::RewardPointWindow);
    UpdateLabel();
    m_isVisible = true;
    // The show manager has priority; switching the panel directly is the fallback when there is
    // none.
    if (m_PanelShowManager)
        m_PanelShowManager->Show();
    else if (m_MainPanel)
        m_MainPanel->setActive(true);
}

void RewardPointWindow::CloseWindow() {
    if (!m_isVisible) return;
    // Cleared before the panel is hidden, so from here on OpenWindow is accepted again and a
    // second close does nothing.
    m_isVisible = false;
    if (m_PanelShowManager)
        m_PanelShowManager->Hide();
    else if (m_MainPanel)
        m_MainPanel->setActive(false);
}

void RewardPointWindow::ClickGetPoint() {
    UserData* user = Main::m_UserData;
    if (user) {
        // The amount is copied before the field is emptied, or it would be lost. With 120 waiting,
        // the field drops to 0 and AddPoint receives 120; a second click would add 0. Code run by
        // AddPoint already sees the emptied field.
        const int32_t waiting = user->m_GetPauseTimeRewardPoint;
        user->m_GetPauseTimeRewardPoint = 0;
        user->AddPoint(waiting);
    }
    // Without a profile nothing is paid, but the label is still refreshed and the window still
    // closes.
    UpdateLabel();
    CloseWindow();
}

void RewardPointWindow::UpdateLabel() {
    if (m_PointLabel)
        m_PointLabel->setText(
            std::to_string(Main::m_UserData ? int32_t{Main::m_UserData->m_GetPauseTimeRewardPoint} : 0));
}

void RewardPointWindow::Update() {
    UserData* user = Main::m_UserData;
    // Until the login has ended the timer stands still, so the first full wait starts only
    // afterwards.
    if (!user || !user->m_isLoginEnd) return;
    m_fUpdateTime -= engine::Engine::current().time().deltaTime;
    if (m_fUpdateTime >= 0) return;
    // The timer restarts from the full value and drops any overshoot: at 0.01 s left, a 0.03 s
    // frame gives -0.02 and then 3 again. A frame of 10 s therefore still makes one call, not
    // three.
    m_fUpdateTime = kAccrueSeconds;
    user->AddRewardPoint();
    UpdateLabel();
}
