/*
 * Shows the selected deck and lets its tabs switch to another. The selection and the weapon ids
 * are kept in UserData; the window holds only widgets, and UpdateWindow rewrites them all from
 * there. DeckWeapon turns a slot of the selected deck into a weapon for the slot widgets. Opening
 * refreshes before sliding in, while a tab tap goes through SelectDeck, which also refreshes the
 * fill list if that is up. Closing takes the fill list along, since it edits the deck shown here.
 */
#include "game/growth/WeaponSettingWindow.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/battle/WeaponStat.h"
#include "game/core/Main.h"
#include "game/core/WindowParts.h"
#include "game/growth/GrowthStyle.h"
#include "game/growth/WeaponCaptions.h"
#include "game/growth/WeaponSettingInvenWindow.h"
#include "game/growth/WeaponSettingSlot.h"
#include "game/profile/UserData.h"
#include "game/story/TutorialManager.h"

namespace {

constexpr engine::Vec2 kCardSize{624, 560};
constexpr float kCardY = 242;  // the upper part of the space between the counters and the menu bar

// Creates the widgets without weapon data; captions get their text through WeaponCaptions::Attach,
// and the total stays blank until UpdateWindow.
void BuildDeck(WeaponSettingWindow& window, engine::GameObject& card) {
    window.m_MainSlot = &WeaponSettingSlot::Build(
        card, {.name = "MainSlot", .x = 0, .y = 40, .size = 120, .captionId = WeaponCaptions::kMainWeapon});
    engine::Label& subCaption = WindowParts::AddLabel(
        card, {.name = "SubCaption", .fontSize = 24, .position = {0, -76, 0}, .depth = 4, .size = {300, 0}});
    subCaption.setBold(true);
    subCaption.setColor(GrowthStyle::kSoft);
    WeaponCaptions::Attach(subCaption, WeaponCaptions::kSubWeapon);
    // Steps of 140 starting at -210 put the four slots at -210, -70, 70 and 210, symmetrical about
    // the card's middle. Array entry i stands for deck slot i + 1, as slot 0 is the main weapon.
    for (size_t i = 0; i < window.m_SubSlots.size(); ++i)
        window.m_SubSlots[i] = &WeaponSettingSlot::Build(card, {.name = "SubSlot" + std::to_string(i + 1),
                                                                .x = -210 + 140 * static_cast<float>(i),
                                                                .y = -142,
                                                                .size = 92});
    WindowParts::AddSlicedSprite(
        card,
        {.name = "TotalPlate", .sprite = "ui_row", .size = {440, 50}, .position = {0, -248, 0}, .depth = 1})
        .setColor(GrowthStyle::kShade);
    engine::Label& caption = WindowParts::AddLabel(
        card,
        {.name = "TotalCaption", .fontSize = 25, .position = {-92, -248, 0}, .depth = 3, .size = {220, 0}});
    caption.setAlignment(engine::HAlign::Right);
    caption.setColor(GrowthStyle::kSoft);
    WeaponCaptions::Attach(caption, WeaponCaptions::kDeckAttack);
    window.m_TotalATKLabel = &WindowParts::AddLabel(
        card, {.name = "TotalATK", .fontSize = 30, .position = {106, -248, 0}, .depth = 3, .size = {140, 0}});
    window.m_TotalATKLabel->setAlignment(engine::HAlign::Left);
    window.m_TotalATKLabel->setBold(true);
    window.m_TotalATKLabel->setColor(GrowthStyle::kCream);
}

}  // namespace

// The tab and close callbacks keep a plain pointer to the component, so they rely on it living as
// long as the frame. With a card height of 560 the tabs lie at y 174.
engine::GameObject& WeaponSettingWindow::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = uiRoot.createChild("WeaponSettingWindow");
    auto& window = root.addComponent<WeaponSettingWindow>();
    Main::Register(Main::m_WeaponSettingWindow, window);
    WeaponSettingWindow* w = &window;
    window.m_Frame =
        GrowthFrame::Build(root, {.panelDepth = kPanelDepth,
                                  .show = GrowthFrame::Show::Slide,
                                  .cardSize = kCardSize,
                                  .cardY = kCardY,
                                  .titleId = WeaponCaptions::kDeckTitle,
                                  .tabs = {{WeaponCaptions::kDeckTab1, [w] { w->ClickSlot1(); }},
                                           {WeaponCaptions::kDeckTab2, [w] { w->ClickSlot2(); }},
                                           {WeaponCaptions::kDeckTab3, [w] { w->ClickSlot3(); }},
                                           {WeaponCaptions::kDeckTab4, [w] { w->ClickSlot4(); }},
                                           {WeaponCaptions::kDeckTab5, [w] { w->ClickSlot5(); }}},
                                  .tabY = kCardSize.y / 2 - 106,
                                  .onClose = [w] { w->CloseWindow(); }});
    // Has to follow the frame's creation, which supplies the card the slots are placed on.
    BuildDeck(window, *window.m_Frame.m_Card);
    return root;
}

// The slot and deck numbers are both checked before the list is read: slot 3 of deck 1 is index 8.
// The id found there is then looked up in the inventory, and an id that no weapon has yields null,
// which the slot shows as empty.
std::shared_ptr<WeaponData> WeaponSettingWindow::DeckWeapon(int slot) {
    UserData* user = Main::m_UserData;
    if (!user || slot < 0 || slot >= UserData::kDeckSlots) return nullptr;
    const int deck = user->m_SelectedWeaponDeckIndex;
    if (deck < 0 || deck >= UserData::kDeckCount) return nullptr;
    return user->FindWeaponShared(
        user->m_WeaponDeckList[static_cast<size_t>(slot + UserData::kDeckSlots * deck)]);
}

// The contents are refreshed before the frame opens, so the window never slides in with an
// outdated deck. The visible flag makes a second call harmless, including for the tutorial hint.
void WeaponSettingWindow::OpenWindow() {
    if (m_isVisible) return;
    if (m_FirstOpen) m_FirstOpen = false;  // the selected deck's tab is lit by every UpdateWindow
    TutorialManager::WindowOpens(TutorialManager::Hint::WeaponSettingWindow);
    UpdateWindow();
    m_Frame.Open();
    m_isVisible = true;
}

// The fill list is closed first; its own CloseWindow does nothing if it is already hidden.
void WeaponSettingWindow::CloseWindow() {
    if (!m_isVisible) return;
    if (Main::m_WeaponSettingInvenWindow) Main::m_WeaponSettingInvenWindow->CloseWindow();
    m_Frame.Close();
    m_isVisible = false;
}

// Safe to call while hidden, as it only rewrites widgets. The total comes from the stats manager
// rather than from adding up the slots, and reads 0 without one. Selecting the tab last keeps the
// lit tab in step with a deck chosen elsewhere.
void WeaponSettingWindow::UpdateWindow() {
    const int total = Main::m_WeaponStat ? Main::m_WeaponStat->GetCurDeckWeaponTotalATK() : 0;
    if (m_TotalATKLabel) m_TotalATKLabel->setText(std::to_string(total));
    if (m_MainSlot) m_MainSlot->SetData(DeckWeapon(0), 0);
    for (size_t i = 0; i < m_SubSlots.size(); ++i)
        if (m_SubSlots[i])
            m_SubSlots[i]->SetData(DeckWeapon(static_cast<int>(i) + 1), static_cast<int>(i) + 1);
    if (Main::m_UserData) m_Frame.SelectTab(Main::m_UserData->m_SelectedWeaponDeckIndex);
}

// An invalid deck number leaves the selection as it was. The new deck is stored before the
// refreshes because both windows read it from the profile. The fill list keeps its target slot
// number, which from then on means that slot in the new deck.
void WeaponSettingWindow::SelectDeck(int deck) {
    if (!Main::m_UserData || deck < 0 || deck >= UserData::kDeckCount) return;
    Main::m_UserData->m_SelectedWeaponDeckIndex = deck;
    UpdateWindow();
    if (Main::m_WeaponSettingInvenWindow && Main::m_WeaponSettingInvenWindow->m_isVisible)
        Main::m_WeaponSettingInvenWindow->UpdateWindow();
}
