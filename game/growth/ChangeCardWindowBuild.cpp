// The pet card exchange's objects: a card over a dimmed backdrop with the title, a hint, the pet
// change cards owned and a scrolling list of offers, one per line.
#include "engine/core/GameObject.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "game/core/Main.h"
#include "game/growth/ChangeCardWindow.h"
#include "game/growth/GrowthCaptions.h"
#include "game/growth/GrowthParts.h"
#include "game/ui/PanelShowManager_Scale.h"

namespace {

// Base depth of the window; the list's own panel is placed 2 above it.
constexpr int kPanelDepth = 345;
constexpr float kCardY = 31;
// Ten units more than the 212 high frame that ChangeCardSlot draws, which leaves a gap between
// offers.
constexpr float kRowHeight = 222;
// Visible part of the list in the card's space: x from -284 to 284, y from -462 to 288.
constexpr engine::Rect kListWindow{-284, -462, 568, 750};

// Creates the clipped view, the one-column grid and the scroll bar, then hands them to the
// window's pool and scroll refresh. No rows are filled here; that is left to UpdateWindow.
void BuildList(engine::GameObject& card, ChangeCardWindow& window) {
    engine::GameObject& view = card.createChild("ScrollView");
    // The list has a panel of its own so that the clip cuts only the rows and not the title, hint
    // or count on the card.
    view.addComponent<engine::Panel>().setDepth(kPanelDepth + 2);
    view.getComponent<engine::Panel>()->setClipRect(kListWindow);
    auto& scroll = view.addComponent<engine::ScrollView>();
    engine::GameObject& gridObject = view.createChild("Grid");
    // Places the grid half a row and 4 units below the top of the clip: -462 + 750 - 111 - 4 =
    // 173. A row centred there has its upper edge at 284, just inside the limit of 288.
    gridObject.setLocalPosition({-6, kListWindow.y + kListWindow.h - kRowHeight / 2 - 4, 0});
    auto& grid = gridObject.addComponent<engine::Grid>();
    grid.cellWidth = 560;
    grid.cellHeight = kRowHeight;
    grid.maxPerLine = 1;
    // The track is a child of the card, not of the scroll view, so it stays outside the clip. It
    // is 730 high and stands at x = 290, 6 units right of the list.
    engine::Sprite& track = WindowParts::AddSprite(
        card, {.name = "ScrollBar",
               .sprite = "lobby_scroll_track",
               .size = {10, kListWindow.h - 20},
               .position = {kListWindow.x + kListWindow.w + 6, kListWindow.y + kListWindow.h / 2, 0},
               .depth = 3});
    auto& bar = track.gameObject().addComponent<engine::ScrollBar>();
    bar.setThumb(&WindowParts::AddSprite(
        track.gameObject(),
        {.name = "Thumb", .sprite = "lobby_scroll_thumb", .size = {10, 120}, .depth = 4}));
    scroll.setScrollBar(&bar);
    // The pool needs the grid as parent and a way to make a row; the window must have both before
    // its first UpdateWindow.
    window.m_Pool.Attach(&grid, [](engine::GameObject& parent) { return ChangeCardSlot::Build(parent); });
    window.m_ScrollRefresh.Attach(&scroll, &bar, &grid);
}

}  // namespace

// Fills the pointers that the window's methods use, so it must run before OpenWindow can show
// anything. The close callback holds a reference to the window component, which sits on the root
// above the card.
engine::GameObject& ChangeCardWindow::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = uiRoot.createChild("ChangeCardWindow");
    auto& window = root.addComponent<ChangeCardWindow>();
    Main::Register(Main::m_ChangeCardWindow, window);

    engine::GameObject& panel = root.createChild("Panel");
    panel.addComponent<engine::Panel>().setDepth(kPanelDepth);
    window.m_MainPanel = &panel;
    engine::GameObject& backdrop = WindowParts::AddBlockingBackdrop(panel, 0.55f, kPanelDepth);
    // Once this is set, OpenWindow and CloseWindow go through it instead of switching the panel on
    // and off directly.
    window.m_PanelShowManager = &panel.addComponent<PanelShowManager_Scale>();
    window.m_PanelShowManager->m_BlackBGPanel = &backdrop;
    engine::GameObject& card = GrowthParts::AddCard(panel, {.position = {0, kCardY, 0},
                                                            .panelDepth = kPanelDepth,
                                                            .titleId = GrowthCaptions::kExchangeTitle,
                                                            .onClose = [&window] { window.CloseWindow(); }});
    engine::Label& hint = GrowthParts::AddValueLabel(
        card, {.name = "Hint", .fontSize = 18, .position = {0, 372, 0}, .depth = 3, .size = {540, 0}});
    hint.setColor(engine::Color::rgb255(200, 186, 240));
    // The hint is a fixed caption attached once, whereas the owned count below gets its text from
    // UpdateLeftCardCntLabel because it changes with each trade.
    GrowthCaptions::Attach(hint, GrowthCaptions::kExchangeHint);
    WindowParts::AddSprite(card, {.name = "CardIcon",
                                  .sprite = "option_icon_petcard",
                                  .size = {44, 44},
                                  .position = {-200, 326, 0},
                                  .depth = 3});
    window.m_LeftCardCntLabel = &GrowthParts::AddValueLabel(
        card,
        {.name = "LeftCardCnt", .fontSize = 24, .position = {20, 326, 0}, .depth = 3, .size = {380, 0}});
    BuildList(card, window);
    // Only the panel is switched off, not the root that carries the window component. This matches
    // m_isVisible, which starts false, so the first OpenWindow is not turned away.
    panel.setActive(false);
    return root;
}
