/*
 * Keeps one pop-up card and refills it for whichever item row it is handed. Build puts the window
 * in Main::m_ItemInfoWindow, and through that pointer the item slots open the card and the bag
 * closes it. OpenWindow writes the slot and the texts before it opens the frame, and the visible
 * flag makes extra calls to CloseWindow harmless.
 */
#include "game/growth/ItemInfoWindow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/ErrorList.h"
#include "game/core/Main.h"
#include "game/core/WindowParts.h"
#include "game/growth/GrowthStyle.h"
#include "game/growth/ItemListSlot.h"
#include "game/growth/WeaponCaptions.h"
#include "game/tables/ItemTable.h"

namespace {

constexpr engine::Vec2 kCardSize{540, 560};

}  // namespace

engine::GameObject& ItemInfoWindow::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = uiRoot.createChild("ItemInfoWindow");
    auto& window = root.addComponent<ItemInfoWindow>();
    Main::Register(Main::m_ItemInfoWindow, window);
    // Both close callbacks keep this bare pointer, so the component has to exist for as long as
    // the frame and the button can be tapped.
    ItemInfoWindow* w = &window;
    window.m_Frame = GrowthFrame::Build(root, {.panelDepth = kPanelDepth,
                                               .backdropOpacity = 0.4f,
                                               .cardSize = kCardSize,
                                               .cardY = 40,
                                               .titleId = WeaponCaptions::kItemInfoTitle,
                                               .titleWidth = 300,
                                               .onClose = [w] { w->CloseWindow(); }});
    engine::GameObject& card = *window.m_Frame.m_Card;
    window.m_ItemSlot = &ItemListSlot::Build(card, {.name = "Item", .position = {0, 120, 0}, .size = 132});
    // The icon here only shows; its tap would open these details again.
    if (auto* button = window.m_ItemSlot->gameObject().getComponent<engine::Button>())
        button->setIsEnabled(false);
    window.m_NameLabel = &WindowParts::AddLabel(
        card, {.name = "Name", .fontSize = 32, .position = {0, 14, 0}, .depth = 3, .size = {480, 0}});
    window.m_NameLabel->setBold(true);
    window.m_NameLabel->setColor(GrowthStyle::kCream);
    window.m_DescLabel = &WindowParts::AddLabel(
        card,
        {.name = "Description", .fontSize = 26, .position = {0, -88, 0}, .depth = 3, .size = {470, 150}});
    window.m_DescLabel->setMultiLine(true);
    window.m_DescLabel->setColor(GrowthStyle::kSoft);
    engine::GameObject& close = WindowParts::AddButton(
        card, {.name = "CloseButton", .size = {200, 72}, .position = {0, -226, 0}, .depth = 4});
    WeaponCaptions::Attach(*WindowParts::CaptionOf(close), WeaponCaptions::kItemInfoClose);
    close.getComponent<engine::Button>()->addOnClick([w] { w->CloseWindow(); });
    return root;
}

void ItemInfoWindow::OpenWindow(ItemTable* _pITM) {
    // A null row leaves the card and the item it shows as they were.
    if (!_pITM) return;
    m_pITM = _pITM;
    // Read on each call instead of being stored, so the next item shown follows a changed
    // language. One index serves both name and description.
    const size_t language = static_cast<size_t>(ErrorList::CurrentLanguageIndex());
    // The slot gets the table index and looks the row up again by itself, while the two texts come
    // straight from the row passed in.
    if (m_ItemSlot) m_ItemSlot->SetData(_pITM->index);
    if (m_NameLabel) m_NameLabel->setText(_pITM->ItemName[language]);
    if (m_DescLabel) m_DescLabel->setText(_pITM->ItemDescription[language]);
    m_Frame.Open();
    m_isVisible = true;
}

void ItemInfoWindow::CloseWindow() {
    // The bag calls this each time it closes, whether or not details are showing, so a hidden card
    // must not close its frame again.
    if (!m_isVisible) return;
    m_Frame.Close();
    m_isVisible = false;
}
