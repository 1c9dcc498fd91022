/*
 * Builds one row of the jewel shop and fills it from a ShopTable entry. Build creates the child
 * objects once and keeps pointers to them, so SetData can refill the same row for another entry.
 * SetData also stores the entry, which ClickBuyBtn later passes to ShopManager. The row keeps only
 * a plain pointer, so the entry must stay alive as long as the row can be clicked.
 */
#include "game/economy/RubyShopSlot.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/core/CommonFuctions.h"
#include "game/core/ErrorList.h"
#include "game/core/Main.h"
#include "game/economy/ShopCaptions.h"
#include "game/economy/ShopManager.h"
#include "game/economy/ShopParts.h"
#include "game/tables/ShopTable.h"

RubyShopSlot* RubyShopSlot::Build(engine::GameObject& grid) {
    engine::GameObject& row = grid.createChild("Slot");
    auto& slot = row.addComponent<RubyShopSlot>();
    WindowParts::AddSlicedSprite(row, {.name = "Frame", .sprite = "ui_row", .size = {548, 140}, .depth = 1});
    slot.m_Image = &WindowParts::AddSprite(row, {.name = "Image",
                                                 .sprite = "shop_jewel_1",
                                                 .size = {116, 116},
                                                 .position = {-200, 0, 0},
                                                 .depth = 2});
    slot.m_NameLabel = &ShopParts::AddValue(
        row, {.name = "Name", .fontSize = 26, .position = {-20, 24, 0}, .depth = 3, .size = {240, 0}});
    slot.m_BonusLabel = &WindowParts::AddLabel(
        row, {.name = "Bonus", .fontSize = 20, .position = {-20, -22, 0}, .depth = 3, .size = {240, 0}});
    slot.m_BonusLabel->setColor(engine::Color::rgb255(130, 230, 255));
    slot.m_PriceLabel = &ShopParts::AddValue(
        row, {.name = "Price", .fontSize = 22, .position = {186, 30, 0}, .depth = 3, .size = {150, 0}});
    slot.m_BuyBtn = &ShopParts::AddCaptionButton(
        row, {.name = "BuyBtn", .size = {150, 60}, .position = {186, -24, 0}, .depth = 3},
        ShopCaptions::kJewelRowBuy, [&slot] { slot.ClickBuyBtn(); });
    slot.m_UnavailableLabel = &ShopParts::AddCaption(
        row,
        {.name = "Unavailable", .fontSize = 17, .position = {180, -18, 0}, .depth = 3, .size = {176, 84}},
        ShopCaptions::kBillingNotSupported);
    slot.m_UnavailableLabel->setMultiLine(true);
    slot.m_UnavailableLabel->setColor(engine::Color::rgb255(255, 160, 140));
    // The note lies almost on top of the buy button, so only one of the two may be active. It
    // starts hidden and SetData makes the choice.
    slot.m_UnavailableLabel->gameObject().setActive(false);
    return &slot;
}

int RubyShopSlot::ShownBonus(const ShopTable& row) {
    // Integer division drops the remainder: a getvalue of 125 shows 125 before the first purchase
    // and 12 afterwards, and anything below 10 then shows 0.
    return row.m_BuyCnt == 0 ? row.getvalue : row.getvalue / 10;
}

std::string RubyShopSlot::NameText(const ShopTable& row) {
    // For a pack named A with getvalue 500 that was bought before, this gives "A+50" followed by
    // the unit text.
    return CommonFuctions::FormatText(
        "{0}+{1}{2}", {ShopCaptions::InLanguage(row.itemname), std::to_string(ShownBonus(row)),
                       ErrorList::GetErrorText(kTextBonusUnit)});
}

void RubyShopSlot::SetData(ShopTable* _pSHT) {
    // Stored even when null, which makes ClickBuyBtn do nothing; the texts and picture then stay
    // as they were.
    m_pSHT = _pSHT;
    if (!_pSHT) return;
    if (m_Image) m_Image->setSpriteName(ShopCaptions::InLanguage(_pSHT->ShopImageName));
    if (m_NameLabel) m_NameLabel->setText(NameText(*_pSHT));
    // Uses the same m_BuyCnt test as ShownBonus. The two must change together, or the label would
    // name a different bonus from the one in the name.
    if (m_BonusLabel)
        m_BonusLabel->setText(ErrorList::GetErrorText(_pSHT->m_BuyCnt == 0 ? kTextFirstBonus : kTextBonus));
    if (m_PriceLabel) m_PriceLabel->setText(ShopCaptions::InLanguage(_pSHT->NeedPriceText));
    // A missing shop manager counts as unavailable, because ClickBuyBtn could not start a purchase
    // without it.
    const bool unavailable = !Main::m_ShopManager || Main::m_ShopManager->IsBillingNotSupported();
    if (m_BuyBtn) m_BuyBtn->setActive(!unavailable);
    if (m_UnavailableLabel) {
        m_UnavailableLabel->gameObject().setActive(unavailable);
        ShopCaptions::Refresh(m_UnavailableLabel);
    }
}

void RubyShopSlot::ClickBuyBtn() {
    if (Main::m_ShopManager && m_pSHT) Main::m_ShopManager->ClickConfirmBtn(m_pSHT);
}
