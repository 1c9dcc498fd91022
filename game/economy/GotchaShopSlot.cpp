/*
 * Builds one row of the lottery shelf and ties it to a shop table entry. The shelf's pool creates
 * rows through Build and reuses them, so SetData can run many times on one row, and the button
 * uses whichever entry was set last.
 */
#include "game/economy/GotchaShopSlot.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/core/Main.h"
#include "game/economy/GotchaWindow.h"
#include "game/economy/ShopCaptions.h"
#include "game/economy/ShopParts.h"
#include "game/tables/ShopTable.h"

GotchaShopSlot* GotchaShopSlot::Build(engine::GameObject& grid) {
    engine::GameObject& row = grid.createChild("Slot");
    auto& slot = row.addComponent<GotchaShopSlot>();
    // The 540 by 204 frame is smaller than the 560 by 220 cell, which leaves the space between
    // rows.
    WindowParts::AddSlicedSprite(row, {.name = "Frame", .sprite = "ui_row", .size = {540, 204}, .depth = 1});
    slot.m_Image = &WindowParts::AddSprite(
        row,
        {.name = "Image", .sprite = "shop_gotcha", .size = {180, 180}, .position = {-168, 0, 0}, .depth = 2});
    slot.m_NameLabel = &ShopParts::AddValue(
        row, {.name = "Name", .fontSize = 32, .position = {92, 44, 0}, .depth = 3, .size = {320, 0}});
    // This text is the same for every offer and SetData leaves it alone.
    ShopParts::AddCaption(
        row, {.name = "Price", .fontSize = 24, .position = {92, 0, 0}, .depth = 3, .size = {320, 0}},
        ShopCaptions::kDrawPrice)
        .setColor(engine::Color::rgb255(130, 230, 255));
    ShopParts::AddCaptionButton(row,
                                {.name = "BuyBtn", .size = {200, 68}, .position = {92, -52, 0}, .depth = 3},
                                ShopCaptions::kShelfRowButton, [&slot] { slot.ClickBuyBtn(); });
    return &slot;
}

void GotchaShopSlot::SetData(ShopTable* _pSHT) {
    // Stored before the null check, so passing null detaches the old offer and makes the button do
    // nothing.
    m_pSHT = _pSHT;
    if (!_pSHT) return;
    if (m_NameLabel) m_NameLabel->setText(ShopCaptions::InLanguage(_pSHT->itemname));
    if (m_Image) m_Image->setSpriteName(ShopCaptions::InLanguage(_pSHT->ShopImageName));
}

void GotchaShopSlot::ClickBuyBtn() {
    // Nothing is bought here; jewels are paid in GotchaWindow::ClickGotcha.
    if (Main::m_GotchaWindow && m_pSHT) Main::m_GotchaWindow->OpenWindow(m_pSHT);
}
