/*
 * Builds one exchange row, fills it with a pet and carries out the trade when its button is
 * clicked. Build creates the widgets once, and SetData can then be called again and again to point
 * the row at another pet. ClickBuy works on the pet set last, changes the card counts in the game
 * tables, and then asks the exchange window and the row itself to redraw.
 */
#include "game/growth/ChangeCardSlot.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/core/CommonFuctions.h"
#include "game/core/ErrorList.h"
#include "game/core/Main.h"
#include "game/core/MessageBoxManager.h"
#include "game/core/SFXManager.h"
#include "game/core/WindowParts.h"
#include "game/growth/ChangeCardWindow.h"
#include "game/growth/GrowthCaptions.h"
#include "game/growth/GrowthParts.h"
#include "game/growth/PetListSlot.h"
#include "game/profile/UserData.h"
#include "game/tables/GameTableManager.h"
#include "game/tables/QuestCounter.h"

namespace {
constexpr engine::Vec2 kRowSize{540, 212};
}

// The price is the grade step of the pet table, with no range check here; ClickBuy refuses a price
// of zero or less.
int ChangeCardSlot::Price(int grade) {
    return PetTable::GradeStep(grade);
}

// The row has no pet until SetData is called, and a click before that does nothing.
ChangeCardSlot* ChangeCardSlot::Build(engine::GameObject& gridObject) {
    engine::GameObject& row = gridObject.createChild("Slot");
    auto& slot = row.addComponent<ChangeCardSlot>();
    WindowParts::AddSlicedSprite(row, {.name = "Frame", .sprite = "ui_row", .size = kRowSize, .depth = 1});
    // The pet card is centred 84 units in from the row's left edge, at x = -540 / 2 + 84 = -186.
    slot.m_PetListSlot = PetListSlot::Build(row, true, {-kRowSize.x / 2 + 84, 0, 0});
    slot.m_NameLabel = &GrowthParts::AddValueLabel(
        row, {.name = "Name", .fontSize = 24, .position = {70, 52, 0}, .depth = 3, .size = {330, 0}});
    WindowParts::AddSprite(row, {.name = "PriceIcon",
                                 .sprite = "option_icon_petcard",
                                 .size = {44, 44},
                                 .position = {10, 0, 0},
                                 .depth = 3});
    slot.m_PriceLabel = &GrowthParts::AddValueLabel(
        row, {.name = "Price", .fontSize = 26, .position = {110, 0, 0}, .depth = 3, .size = {150, 0}});
    slot.m_PriceLabel->setAlignment(engine::HAlign::Left);
    // With the pivot on the left edge the price starts at x = 110 and grows to the right, so
    // longer prices do not shift towards the icon.
    slot.m_PriceLabel->setPivot({0, 0.5f});
    engine::GameObject& buy = GrowthParts::AddCaptionButton(
        row, {.name = "BuyBtn", .size = {220, 64}, .position = {70, -56, 0}, .depth = 3},
        GrowthCaptions::kExchangeBtn);
    buy.getComponent<engine::Button>()->addOnClick([&slot] { slot.ClickBuy(); });
    slot.m_BuyCaption = WindowParts::CaptionOf(buy);
    slot.m_BuyBtn = &buy;
    // Shares the pet card's x and has the highest depth given in this row, so the burst plays over
    // the card.
    slot.m_GetEffect = &GrowthParts::AddEffect(row, {.name = "GetEffect",
                                                     .sprite = "fx_card_get",
                                                     .size = {150, 150},
                                                     .position = {-kRowSize.x / 2 + 84, 24, 0},
                                                     .depth = 9,
                                                     .duration = 0.7f,
                                                     .startScale = 0.5f,
                                                     .endScale = 1.4f});
    return &slot;
}

// A null pet is stored and passed to the card, but the name and price keep their former text,
// because the function returns before it reads the pet.
void ChangeCardSlot::SetData(PetTable* _pPET) {
    m_pPET = _pPET;
    if (m_PetListSlot) m_PetListSlot->SetData(_pPET);
    if (m_BuyCaption) m_BuyCaption->setText(GrowthCaptions::Text(GrowthCaptions::kExchangeBtn));
    if (!_pPET) return;
    // The language is read on every fill, so filling the row again after a language change updates
    // the name.
    const size_t language = static_cast<size_t>(ErrorList::CurrentLanguageIndex());
    if (m_NameLabel) m_NameLabel->setText(_pPET->m_Name[language]);
    if (m_PriceLabel)
        m_PriceLabel->setText(CommonFuctions::FormatText("x{0}", std::to_string(Price(_pPET->m_iGrade))));
}

// All checks come before the first change, so a refused click leaves both card counts as they
// were.
void ChangeCardSlot::ClickBuy() {
    PetTable* pet = m_pPET;
    if (!pet || !Main::m_GameTableManager) return;
    const int price = Price(pet->m_iGrade);
    ItemTable* cards = Main::m_GameTableManager->Find_ITM_Table(ChangeCardWindow::kPetChangeCardItem);
    // A missing item row and a price of zero or less end in the same message as too few cards. At
    // a price of 40, 39 cards are refused and 40 are accepted, leaving 0.
    if (!cards || price <= 0 || cards->m_CurCnt < price) {
        if (Main::m_MessageBoxManager)
            Main::m_MessageBoxManager->Add_Message(GameMessageType::NorMessage,
                                                   ErrorList::GetErrorText(kTextNotEnough));
        return;
    }
    pet->m_HaveCardCnt = pet->m_HaveCardCnt + 1;
    QuestCounter::AddQuestCnt(QuestCounter::kCardBought, 1);
    cards->m_CurCnt -= price;
    GrowthParts::Restart(m_GetEffect);
    if (Main::m_SFXManager) Main::m_SFXManager->PlaySound("Collect star 3");
    // Must follow the deduction, because the window's label reads the item row's count again.
    if (Main::m_ChangeCardWindow) Main::m_ChangeCardWindow->UpdateLeftCardCntLabel();
    // Fills the row again with the same pet, so its card is redrawn after the pet's card count has
    // gone up.
    SetData(pet);
}
