/*
 * Asks the player to confirm one event package before the store purchase starts. Build creates the
 * popup once and keeps pointers to the parts that vary; OpenWindow fills them from a shop table
 * row and remembers that row in m_pSHT. The buy button passes the remembered row to the shop
 * manager. Showing and hiding are guarded by m_isVisible, so a repeated call does not replay the
 * animation.
 */
#include "game/economy/EventItemWindow.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/core/Main.h"
#include "game/economy/EventPackParts.h"
#include "game/economy/ShopCaptions.h"
#include "game/economy/ShopManager.h"
#include "game/economy/ShopParts.h"
#include "game/story/TutorialManager.h"
#include "game/tables/ShopTable.h"
#include "game/ui/PanelShowManager_Scale.h"

namespace {
constexpr engine::Vec2 kCardSize{540, 800};
}  // namespace

engine::GameObject& EventItemWindow::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = uiRoot.createChild("EventItemWindow");
    auto& window = root.addComponent<EventItemWindow>();
    // Registration in Main is how a package row reaches this window, so it has to happen before a
    // row is clicked.
    Main::Register(Main::m_EventItemWindow, window);
    ShopParts::Popup popup = ShopParts::AddPopup(root, {.size = kCardSize,
                                                        .panelDepth = ShopParts::kDrawDepth,
                                                        .titleId = ShopCaptions::kPackContentsTitle,
                                                        .onClose = [&window] { window.CloseWindow(); },
                                                        .backdropOpacity = 0.35f,
                                                        .solid = true});
    window.m_MainPanel = popup.panel;
    window.m_PanelShowManager = popup.show;
    engine::GameObject& card = *popup.card;
    window.m_Image = &WindowParts::AddSprite(
        card,
        {.name = "Image", .sprite = "shop_pack_01", .size = {170, 170}, .position = {0, 220, 0}, .depth = 2});
    window.m_NameLabel = &ShopParts::AddValue(
        card, {.name = "Name", .fontSize = 28, .position = {0, 112, 0}, .depth = 3, .size = {460, 0}});
    EventPackParts::Contents contents =
        EventPackParts::AddContents(card, {.y = -20,
                                           .cardCaptionId = ShopCaptions::kPackContentsCard,
                                           .pointsCaptionId = ShopCaptions::kPackContentsPoints,
                                           .jewelsCaptionId = ShopCaptions::kPackContentsJewels});
    // These handles refer to widgets that live under the card; OpenWindow changes their content
    // without rebuilding them.
    window.m_PetRow = contents.pet;
    window.m_PointLabel = contents.points;
    window.m_JewelLabel = contents.jewels;
    window.m_PriceLabel = &ShopParts::AddValue(
        card, {.name = "Price", .fontSize = 28, .position = {0, -238, 0}, .depth = 3, .size = {300, 0}});
    window.m_PriceLabel->setColor(engine::Color::rgb255(130, 230, 255));
    ShopParts::AddCaptionButton(
        card, {.name = "PackBuyBtn", .size = {280, 84}, .position = {0, -320, 0}, .depth = 4},
        ShopCaptions::kPackBuy, [&window] { window.ClickBuyBtn(); });
    return root;
}

void EventItemWindow::OpenWindow(ShopTable* _pSHT) {
    // A null row leaves the window, the remembered package and the tutorial untouched.
    if (!_pSHT) return;
    TutorialManager::WindowOpens(TutorialManager::Hint::EventItemWindow);
    // Stored before the visibility check below, so that reopening with another package also
    // changes what the buy button purchases. The window does not own the row, which has to stay
    // alive as long as it is remembered here.
    m_pSHT = _pSHT;
    if (m_Image) m_Image->setSpriteName(ShopCaptions::InLanguage(_pSHT->ShopImageName));
    if (m_NameLabel) m_NameLabel->setText(ShopCaptions::InLanguage(_pSHT->itemname));
    // For a package the general shop fields take special roles: gettype selects the pet card,
    // needprice is the number of points granted and getvalue the number of jewels. The price to
    // pay comes from NeedPriceText, not from needprice.
    m_PetRow.SetIndex(_pSHT->gettype);
    if (m_PointLabel) m_PointLabel->setText(std::to_string(_pSHT->needprice));
    if (m_JewelLabel) m_JewelLabel->setText(std::to_string(_pSHT->getvalue));
    if (m_PriceLabel) m_PriceLabel->setText(ShopCaptions::InLanguage(_pSHT->NeedPriceText));
    // When already open, the new content is in place and only the opening animation is skipped.
    if (m_isVisible) return;
    m_isVisible = true;
    if (m_PanelShowManager)
        m_PanelShowManager->Show();
    else if (m_MainPanel)
        m_MainPanel->setActive(true);
}

void EventItemWindow::CloseWindow() {
    if (!m_isVisible) return;
    m_isVisible = false;
    if (m_PanelShowManager)
        m_PanelShowManager->Hide();
    else if (m_MainPanel)
        m_MainPanel->setActive(false);
}

void EventItemWindow::ClickBuyBtn() {
    // The row goes to the shop manager before the window closes. Closing does not clear m_pSHT,
    // and it happens even when there was no manager or row to buy with.
    if (Main::m_ShopManager && m_pSHT) Main::m_ShopManager->ClickConfirmBtn(m_pSHT);
    CloseWindow();
}
