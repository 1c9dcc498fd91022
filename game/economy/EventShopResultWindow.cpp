/*
 * Shows what a credited event package gave, with a delayed burst and sound. OpenWindow fills the
 * widgets from the shop table row, shows the popup and schedules ShowEffect, keeping the call's id
 * in m_EffectCall. That id is non-zero only while a call is pending, which lets a new opening or
 * the destruction of the window cancel it. The window also offers a card-lottery draw.
 */
#include "game/economy/EventShopResultWindow.h"

#include <string>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/battle/EffectFlash.h"
#include "game/core/Main.h"
#include "game/core/SFXManager.h"
#include "game/economy/EventPackParts.h"
#include "game/economy/GotchaWindow.h"
#include "game/economy/ShopCaptions.h"
#include "game/economy/ShopParts.h"
#include "game/tables/ShopTable.h"
#include "game/ui/PanelShowManager_Scale.h"

namespace {
constexpr engine::Vec2 kCardSize{540, 760};
}  // namespace

engine::GameObject& EventShopResultWindow::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = uiRoot.createChild("EventShopResultWindow");
    auto& window = root.addComponent<EventShopResultWindow>();
    Main::Register(Main::m_EventShopResultWindow, window);
    // The panel depth is 10 above that of the package confirmation, which keeps the two apart when
    // both are on screen. No onClose is passed here; the Ok button calls CloseWindow.
    ShopParts::Popup popup = ShopParts::AddPopup(root, {.size = kCardSize,
                                                        .panelDepth = ShopParts::kDrawDepth + 10,
                                                        .titleId = ShopCaptions::kPackResultTitle,
                                                        .backdropOpacity = 0.45f,
                                                        .solid = true});
    window.m_MainPanel = popup.panel;
    window.m_PanelShowManager = popup.show;
    engine::GameObject& card = *popup.card;
    engine::Sprite& burst = WindowParts::AddSprite(card, {.name = "Effect",
                                                          .sprite = "shop_summon_burst",
                                                          .size = {420, 420},
                                                          .position = {0, 80, 0},
                                                          .depth = 1});
    auto& flash = burst.gameObject().addComponent<EffectFlash>();
    flash.m_Duration = 0.8f;
    flash.m_StartScale = 0.4f;
    flash.m_EndScale = 1.2f;
    window.m_Effect = &burst.gameObject();
    // Starts hidden so that the burst waits for ShowEffect.
    window.m_Effect->setActive(false);
    EventPackParts::Contents contents =
        EventPackParts::AddContents(card, {.y = 130,
                                           .cardCaptionId = ShopCaptions::kPackResultCard,
                                           .pointsCaptionId = ShopCaptions::kPackResultPoints,
                                           .jewelsCaptionId = ShopCaptions::kPackResultJewels});
    window.m_PetRow = contents.pet;
    window.m_PointLabel = contents.points;
    window.m_JewelLabel = contents.jewels;
    ShopParts::AddCaptionButton(
        card, {.name = "PackDrawBtn", .size = {250, 80}, .position = {0, -120, 0}, .depth = 4},
        ShopCaptions::kPackResultDraw, [&window] { window.ClickGotcha(); });
    ShopParts::AddCaptionButton(card,
                                {.name = "PackOkBtn",
                                 .style = WindowParts::ButtonStyle::Secondary,
                                 .size = {250, 80},
                                 .position = {0, -230, 0},
                                 .depth = 4},
                                ShopCaptions::kPackResultOk, [&window] { window.CloseWindow(); });
    return root;
}

void EventShopResultWindow::OpenWindow(ShopTable* _pSHT) {
    if (!_pSHT) return;
    m_pSHT = _pSHT;
    // The fields are read as in the confirmation: gettype is the pet, needprice the points and
    // getvalue the jewels.
    m_PetRow.SetIndex(_pSHT->gettype);
    if (m_PointLabel) m_PointLabel->setText(std::to_string(_pSHT->needprice));
    if (m_JewelLabel) m_JewelLabel->setText(std::to_string(_pSHT->getvalue));
    // Hidden again on each opening, so that ShowEffect switches it from off to on even if the last
    // result left it active.
    if (m_Effect) m_Effect->setActive(false);
    m_isVisible = true;
    // There is no check for an already visible window, so a second result refreshes the content,
    // shows the panel again and restarts the effect.
    if (m_PanelShowManager)
        m_PanelShowManager->Show();
    else if (m_MainPanel)
        m_MainPanel->setActive(true);
    auto& tweens = engine::Engine::current().tweens();
    // Two openings 0.2 s apart would otherwise give two sounds; the first call is dropped and the
    // effect comes 0.5 s after the second opening.
    if (m_EffectCall != 0) tweens.cancel(m_EffectCall);
    // This call has no owner object but captures this, so OnDestroy has to cancel it.
    m_EffectCall = tweens.delayedCall(kEffectDelay, [this] { ShowEffect(); }).id();
}

void EventShopResultWindow::ShowEffect() {
    // Cleared first because the call has now run, and its id must not be cancelled later.
    m_EffectCall = 0;
    // CloseWindow leaves the call pending, so a window closed within the first half second ends up
    // here and stays silent.
    if (!m_isVisible) return;
    if (m_Effect) m_Effect->setActive(true);
    if (Main::m_SFXManager) Main::m_SFXManager->PlaySound(kSound);
}

void EventShopResultWindow::CloseWindow() {
    if (!m_isVisible) return;
    m_isVisible = false;
    if (m_PanelShowManager)
        m_PanelShowManager->Hide();
    else if (m_MainPanel)
        m_MainPanel->setActive(false);
}

// The result stays open; the lottery window carries out the draw.
void EventShopResultWindow::ClickGotcha() {
    if (Main::m_GotchaWindow) Main::m_GotchaWindow->ClickGotcha();
}

void EventShopResultWindow::OnDestroy() {
    // The engine may already be gone when objects are destroyed at shutdown, so its presence is
    // checked before the tweens are touched.
    if (m_EffectCall != 0 && engine::Engine::hasCurrent())
        engine::Engine::current().tweens().cancel(m_EffectCall);
}
