/*
 * Builds one weapon offer, fills it from a weapon table row and trades change cards for the
 * weapon. CostOfGrade is the single source of the price: SetData uses it for the label and the
 * button, and ClickBuy asks it again before paying. The cards are counted in the item table, the
 * new weapon goes to the user data, and the exchange window is told to redraw its count
 * afterwards.
 */
#include "game/growth/ChangeWeaponSlot.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/core/ErrorList.h"
#include "game/core/GameMessageType.h"
#include "game/core/Main.h"
#include "game/core/MessageBoxManager.h"
#include "game/core/SFXManager.h"
#include "game/core/WindowParts.h"
#include "game/growth/ChangeWeaponWindow.h"
#include "game/growth/GrowthStyle.h"
#include "game/growth/WeaponCaptions.h"
#include "game/growth/WeaponParts.h"
#include "game/growth/WeaponSlot.h"
#include "game/profile/UserData.h"
#include "game/tables/GameTableManager.h"
#include "game/tables/QuestCounter.h"

// Grades start at 1 and the array at 0, so grade 3 reads entry 2 and costs 40. Grades such as 0 or
// 6 give no price instead of reading outside the array.
std::optional<int> ChangeWeaponSlot::CostOfGrade(int grade) {
    static constexpr std::array<int, 5> kCost = {10, 20, 40, 80, 160};
    if (grade < 1 || grade > static_cast<int>(kCost.size())) return std::nullopt;
    return kCost[static_cast<size_t>(grade - 1)];
}

// A null weapon only clears the stored pointer; the widgets keep their former content, but a click
// then does nothing.
void ChangeWeaponSlot::SetData(WeaponTable* _pWPT) {
    m_pWPT = _pWPT;
    if (!_pWPT) return;
    if (m_WeaponSlot) m_WeaponSlot->SetData(_pWPT->index);
    const size_t language = static_cast<size_t>(ErrorList::CurrentLanguageIndex());
    if (m_NameLabel) m_NameLabel->setText(_pWPT->ItemName[language]);
    const std::optional<int> cost = CostOfGrade(_pWPT->m_iGrade);
    // A weapon without a price gets an empty label and a hidden button, and both are set on every
    // fill because a reused row may have shown a priced weapon before.
    if (m_CostLabel) m_CostLabel->setText(cost ? "x" + std::to_string(*cost) : "");
    if (m_BuyButton) m_BuyButton->setActive(cost.has_value());
}

// Everything that can refuse the purchase is tested before the weapon is made, so a refused click
// changes neither the inventory nor the card count.
void ChangeWeaponSlot::ClickBuy() {
    UserData* user = Main::m_UserData;
    GameTableManager* tables = Main::m_GameTableManager;
    if (!m_pWPT || !user || !tables) return;
    const std::optional<int> cost = CostOfGrade(m_pWPT->m_iGrade);
    ItemTable* cards = tables->Find_ITM_Table(kChangeCardItem);
    // A grade without a price ends silently, ahead of the card check, which needs the price to
    // compare with.
    if (!cost) return;
    // A missing item row counts as too few cards. Owning exactly the price is enough: 80 cards pay
    // for grade 4 and leave 0.
    if (!cards || cards->m_CurCnt < *cost) {
        if (Main::m_MessageBoxManager)
            Main::m_MessageBoxManager->Add_Message(GameMessageType::NorMessage,
                                                   ErrorList::GetErrorText(kNotEnoughCardsText));
        return;
    }
    user->CreateWeapon(m_pWPT->index);
    QuestCounter::AddQuestCnt(QuestCounter::kWeaponBought, 1);
    cards->m_CurCnt -= *cost;
    WeaponParts::Restart(m_GetEffect);
    if (Main::m_SFXManager) Main::m_SFXManager->PlaySound(kBuySound);
    // Comes after the payment, since the window reads the count anew. The row is not filled again,
    // because its name and price do not depend on the cards owned.
    if (Main::m_ChangeWeaponWindow) Main::m_ChangeWeaponWindow->UpdateLeftCardCntLabel();
}

// Creates the widgets and wires the button to ClickBuy; the weapon itself arrives later through
// SetData.
ChangeWeaponSlot* ChangeWeaponSlot::Build(engine::GameObject& grid) {
    engine::GameObject& row = grid.createChild("ChangeWeaponSlot");
    auto& slot = row.addComponent<ChangeWeaponSlot>();
    // The background is 124 - 8 = 116 high, so rows spaced by kHeight show a gap of 8 between
    // them.
    WindowParts::AddSlicedSprite(
        row, {.name = "Back", .sprite = "ui_row", .size = {kWidth, kHeight - 8}, .depth = 1})
        .setColor(GrowthStyle::kShade);
    // The icon is centred 62 units in from the left edge, at x = -288 + 62 = -226; the get effect
    // below uses the same position to play over it.
    slot.m_WeaponSlot =
        &WeaponSlot::Build(row, {.position = {-kWidth / 2 + 62, 0, 0}, .size = 96, .depth = 2});
    slot.m_NameLabel = &WindowParts::AddLabel(
        row, {.name = "Name", .fontSize = 28, .position = {-62, 16, 0}, .depth = 3, .size = {220, 0}});
    slot.m_NameLabel->setAlignment(engine::HAlign::Left);
    slot.m_NameLabel->setBold(true);
    slot.m_NameLabel->setColor(GrowthStyle::kCream);
    WindowParts::AddSprite(
        row,
        {.name = "CardIcon", .sprite = "item_24", .size = {44, 44}, .position = {-148, -26, 0}, .depth = 3});
    slot.m_CostLabel = &WindowParts::AddLabel(
        row, {.name = "Cost", .fontSize = 26, .position = {-74, -26, 0}, .depth = 3, .size = {100, 0}});
    slot.m_CostLabel->setAlignment(engine::HAlign::Left);
    slot.m_CostLabel->setColor(GrowthStyle::kSoft);
    // Centred at x = 288 - 100 = 188 and 170 wide, so it ends at 273, inside the row's right edge
    // at 288.
    engine::GameObject& buy = WindowParts::AddButton(
        row, {.name = "BuyButton", .size = {170, 70}, .position = {kWidth / 2 - 100, 0, 0}, .depth = 4});
    if (engine::Label* caption = WindowParts::CaptionOf(buy)) {
        WeaponCaptions::Attach(*caption, WeaponCaptions::kExchangeButton);
        caption->setFontSize(26);
    }
    // The reference stays good for as long as the button can be clicked, because the slot
    // component sits on the row that holds the button.
    buy.getComponent<engine::Button>()->addOnClick([&slot] { slot.ClickBuy(); });
    slot.m_BuyButton = &buy;
    slot.m_GetEffect = &WeaponParts::AddEffect(row, {.name = "GetEffect",
                                                     .sprite = "fx_weapon_get",
                                                     .size = {150, 150},
                                                     .position = {-kWidth / 2 + 62, 0, 0},
                                                     .depth = 6,
                                                     .seconds = 0.6f});
    // The row starts hidden and neither SetData nor ClickBuy shows it, so whoever takes a row for
    // the list has to activate it.
    row.setActive(false);
    return &slot;
}
