/*
 * Builds and fills one row of the package shop and decides what a click on it does. Build creates
 * the widgets once, SetData binds the row to a shop table entry, and ClickBuyBtn acts on that
 * entry. The purchase count m_BuyCnt selects both the note shown and the reaction to a click.
 */
#include "game/economy/EventShopSlot.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/core/ErrorList.h"
#include "game/core/Main.h"
#include "game/core/MessageBoxManager.h"
#include "game/economy/EventItemWindow.h"
#include "game/economy/ShopCaptions.h"
#include "game/economy/ShopParts.h"
#include "game/tables/ShopTable.h"
#include "game/ui/ButtonScale.h"

EventShopSlot* EventShopSlot::Build(engine::GameObject& grid) {
    engine::GameObject& row = grid.createChild("Slot");
    auto& slot = row.addComponent<EventShopSlot>();
    // The frame is 12 units narrower and 10 lower than kSize, which leaves a gap between rows
    // placed at that spacing.
    engine::Sprite& frame = WindowParts::AddSlicedSprite(
        row, {.name = "Frame", .sprite = "ui_row", .size = {548, 126}, .depth = 1});
    // The button sits on the frame, so the row's background is the click target. The captured slot
    // belongs to the same row object.
    frame.gameObject().addComponent<engine::Button>().addOnClick([&slot] { slot.ClickBuyBtn(); });
    frame.gameObject().addComponent<ButtonScale>();
    slot.m_Image = &WindowParts::AddSprite(row, {.name = "Image",
                                                 .sprite = "shop_pack_01",
                                                 .size = {104, 104},
                                                 .position = {-204, 0, 0},
                                                 .depth = 2});
    slot.m_NameLabel = &ShopParts::AddValue(
        row, {.name = "Name", .fontSize = 24, .position = {0, 22, 0}, .depth = 3, .size = {270, 0}});
    slot.m_PriceLabel = &ShopParts::AddValue(
        row, {.name = "Price", .fontSize = 24, .position = {196, 0, 0}, .depth = 3, .size = {130, 0}});
    slot.m_PriceLabel->setColor(engine::Color::rgb255(130, 230, 255));
    engine::Label& limit = ShopParts::AddCaption(
        row, {.name = "Limit", .fontSize = 20, .position = {0, -24, 0}, .depth = 3, .size = {270, 0}},
        ShopCaptions::kPackRowLimit);
    limit.setColor(engine::Color::rgb255(255, 214, 120));
    // This note and the purchased one below share the same position and size, so just one of them
    // may be active; SetData takes care of that.
    slot.m_LimitObj = &limit.gameObject();
    engine::Label& purchased = ShopParts::AddCaption(
        row, {.name = "Purchased", .fontSize = 20, .position = {0, -24, 0}, .depth = 3, .size = {270, 0}},
        ShopCaptions::kPackRowPurchased);
    purchased.setColor(engine::Color::rgb255(160, 240, 160));
    slot.m_PurchasedObj = &purchased.gameObject();
    return &slot;
}

void EventShopSlot::SetData(ShopTable* _pSHT) {
    m_pSHT = _pSHT;
    // A null entry is still stored, which makes clicks do nothing, while the widgets keep their
    // previous content.
    if (!_pSHT) return;
    if (m_Image) m_Image->setSpriteName(ShopCaptions::InLanguage(_pSHT->ShopImageName));
    if (m_NameLabel) m_NameLabel->setText(ShopCaptions::InLanguage(_pSHT->itemname));
    if (m_PriceLabel) m_PriceLabel->setText(ShopCaptions::InLanguage(_pSHT->NeedPriceText));
    // A count of 0 shows the limit note and a count of 1 or more the purchased note. The choice is
    // made here alone, so SetData has to run again after a purchase for the row to change its
    // note.
    const bool bought = _pSHT->m_BuyCnt > 0;
    if (m_LimitObj) m_LimitObj->setActive(!bought);
    if (m_PurchasedObj) m_PurchasedObj->setActive(bought);
}

void EventShopSlot::ClickBuyBtn() {
    if (!m_pSHT) return;
    // The count is read at the moment of the click, so a package bought since the last SetData is
    // already refused with the message.
    if (m_pSHT->m_BuyCnt <= 0) {
        if (Main::m_EventItemWindow) Main::m_EventItemWindow->OpenWindow(m_pSHT);
        return;
    }
    if (Main::m_MessageBoxManager)
        Main::m_MessageBoxManager->Add_Message(GameMessageType::NorMessage,
                                               ErrorList::GetErrorText(kTextSoldOnce));
}
