/*
 * Lists the rows of the weapon table in a sliding window and shows how many change cards are held.
 * Build must come first, because it attaches the slot pool and the scroll refresher to the frame's
 * grid. OpenWindow then refills the list through UpdateWindow before the frame slides in, and
 * CloseWindow only hides it again; both rely on m_isVisible to ignore repeated calls. A refill
 * arms m_ScrollRefresh, and Update passes it the frame time until its delay has run out.
 */
#include "game/growth/ChangeWeaponWindow.h"

#include <string>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "game/core/CommonFuctions.h"
#include "game/core/ErrorList.h"
#include "game/core/Main.h"
#include "game/core/WindowParts.h"
#include "game/growth/GrowthStyle.h"
#include "game/growth/WeaponCaptions.h"
#include "game/story/TutorialManager.h"
#include "game/tables/GameTableManager.h"

namespace {

constexpr int kWeaponTab = 1;
// Upper edge of the list area. The area starts at y -458, so its height is 236 + 458 = 694;
// raising this value makes the list taller without moving its bottom.
constexpr float kListTop = 236;

}  // namespace

engine::GameObject& ChangeWeaponWindow::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = uiRoot.createChild("ChangeWeaponWindow");
    auto& window = root.addComponent<ChangeWeaponWindow>();
    Main::Register(Main::m_ChangeWeaponWindow, window);
    ChangeWeaponWindow* w = &window;
    window.m_Frame = GrowthFrame::Build(
        root, {.panelDepth = kPanelDepth,
               .show = GrowthFrame::Show::Slide,
               .titleId = WeaponCaptions::kExchangeTitle,
               .tabs = {{WeaponCaptions::kExchangePetTab, [w] { w->ClickPet(); }},
                        {WeaponCaptions::kExchangeWeaponTab, [w] { w->ClickWeapon(); }}},
               .list = GrowthFrame::List{.area = {-290, -458, 580, kListTop + 458},
                                         .cell = {ChangeWeaponSlot::kWidth, ChangeWeaponSlot::kHeight},
                                         .columns = 1},
               .onClose = [w] { w->CloseWindow(); }});
    // Index 1 is the second entry of the tabs above, the weapon tab. Its handler is empty, so the
    // mark has no effect on the rows.
    window.m_Frame.SelectTab(kWeaponTab);
    engine::GameObject& card = *window.m_Frame.m_Card;
    engine::Label& hint = WindowParts::AddLabel(
        card, {.name = "Hint", .fontSize = 23, .position = {0, 314, 0}, .depth = 3, .size = {580, 0}});
    hint.setColor(GrowthStyle::kSoft);
    WeaponCaptions::Attach(hint, WeaponCaptions::kExchangeHint);
    window.m_LeftCardCntLabel = &WindowParts::AddLabel(
        card, {.name = "LeftCardCnt", .fontSize = 28, .position = {0, 270, 0}, .depth = 3, .size = {560, 0}});
    window.m_LeftCardCntLabel->setBold(true);
    window.m_LeftCardCntLabel->setColor(GrowthStyle::kCream);
    window.m_Pool.Attach(window.m_Frame.m_Grid, &ChangeWeaponSlot::Build);
    window.m_ScrollRefresh.Attach(window.m_Frame.m_ScrollView, window.m_Frame.m_ScrollBar,
                                  window.m_Frame.m_Grid);
    return root;
}

void ChangeWeaponWindow::OpenWindow() {
    if (m_isVisible) return;
    TutorialManager::WindowOpens(TutorialManager::Hint::ChangeWeaponWindow);
    UpdateWindow();
    m_Frame.Open();
    m_isVisible = true;
}

void ChangeWeaponWindow::CloseWindow() {
    if (!m_isVisible) return;
    m_Frame.Close();
    m_isVisible = false;
}

void ChangeWeaponWindow::UpdateWindow() {
    UpdateLeftCardCntLabel();
    m_Pool.ReleaseAll();
    // A null row is skipped, and without a table manager the list stays empty. Slot names start at
    // 100, so row 0 is Slot100 and row 12 is Slot112; the equal digit count keeps name order the
    // same as table order for the first 900 rows.
    if (GameTableManager* tables = Main::m_GameTableManager)
        for (size_t position = 0; position < tables->m_WPT.size(); ++position)
            if (WeaponTable* row = tables->m_WPT[position].get())
                if (ChangeWeaponSlot* slot = m_Pool.Take("Slot" + std::to_string(100 + position)))
                    slot->SetData(row);
    m_Pool.Reposition();
    // Armed after Reposition, so the refresh a second later works on the new layout.
    m_ScrollRefresh.Arm(kFillDelay);
}

void ChangeWeaponWindow::UpdateLeftCardCntLabel() {
    const ItemTable* cards = Main::m_GameTableManager
                                 ? Main::m_GameTableManager->Find_ITM_Table(ChangeWeaponSlot::kChangeCardItem)
                                 : nullptr;
    // A missing table manager or a missing card row counts as 0 cards held.
    const int held = cards ? cards->m_CurCnt : 0;
    if (m_LeftCardCntLabel)
        m_LeftCardCntLabel->setText(
            CommonFuctions::FormatText(ErrorList::GetErrorText(kCardsHeldText), std::to_string(held)));
}

void ChangeWeaponWindow::Update() {
    m_ScrollRefresh.Tick(engine::Engine::current().time().deltaTime);
}
