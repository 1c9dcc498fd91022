// The lobby style list's objects: a card between the counter strip and the main menu bar with a
// title, a close button and a scrolling grid of rows, four to a line, over a dimmed backdrop.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "game/core/Main.h"
#include "game/core/WindowParts.h"
#include "game/lobby/LobbyCaptions.h"
#include "game/lobby/LobbyCharListWindow.h"
#include "game/ui/ButtonScale.h"
#include "game/ui/PanelShowManager_Scale.h"

namespace {

// The list's three panels take this depth and the next two: the window, the card, then the
// scrolling view on top.
constexpr int kPanelDepth = 300;
constexpr float kCardY = 31;  // centred between the counter strip (522) and the menu bar (-460)
// Centred at 31, the card spans -449 to 511, which leaves 11 units to the menu bar and 11 to the
// counter strip.
constexpr engine::Vec2 kCardSize{600, 960};
// 480 - 44 = 436, measured from the card's centre; header, title and close button all take their
// height from it.
constexpr float kHeaderY = kCardSize.y / 2 - 44;
// The cell is larger than the 128 x 176 row frame, which leaves gaps of 10 units across and 12
// down.
constexpr float kCellWidth = 138;
constexpr float kCellHeight = 188;
constexpr int kRowsPerLine = 4;
// The visible window of the list, in the card's space.
constexpr engine::Rect kListWindow{-284, -456, 568, 820};

void buildList(engine::GameObject& card, LobbyCharListWindow& window) {
    engine::GameObject& view = card.createChild("ScrollView");
    // The view has a panel of its own so that the clip rectangle cuts the rows only, not the
    // card's frame, header or scroll bar.
    view.addComponent<engine::Panel>().setDepth(kPanelDepth + 2);
    view.getComponent<engine::Panel>()->setClipRect(kListWindow);
    auto& scroll = view.addComponent<engine::ScrollView>();

    engine::GameObject& gridObject = view.createChild("Grid");
    // Centres the four columns in the window: 568 - 552 leaves 16 units, 8 on each side, and half
    // a cell more gives -284 + 8 + 69 = -207 as the middle of the first column.
    const float left = kListWindow.x + (kListWindow.w - kCellWidth * kRowsPerLine) / 2 + kCellWidth / 2;
    // The grid starts at the middle of its first cell, half a cell and 6 units below the window's
    // top edge: 364 - 94 - 6 = 264.
    gridObject.setLocalPosition({left, kListWindow.y + kListWindow.h - kCellHeight / 2 - 6, 0});
    auto& grid = gridObject.addComponent<engine::Grid>();
    grid.cellWidth = kCellWidth;
    grid.cellHeight = kCellHeight;
    grid.maxPerLine = kRowsPerLine;

    // The track belongs to the card, not to the view, so it neither scrolls nor gets clipped. Its
    // centre at -46 is also the middle of the list window, which runs from -456 to 364.
    engine::Sprite& track =
        WindowParts::AddSprite(card, {.name = "ScrollBar",
                                      .sprite = "lobby_scroll_track",
                                      .size = {10, 800},
                                      .position = {kListWindow.x + kListWindow.w + 6, -46, 0},
                                      .depth = 3});
    auto& bar = track.gameObject().addComponent<engine::ScrollBar>();
    bar.setThumb(&WindowParts::AddSprite(
        track.gameObject(),
        {.name = "Thumb", .sprite = "lobby_scroll_thumb", .size = {10, 120}, .depth = 4}));
    scroll.setScrollBar(&bar);

    // The pool gets the way to build a row, not finished rows; UpdateWindow later takes rows from
    // it by name.
    window.m_Pool.Attach(&grid, [](engine::GameObject& parent) { return LobbyCharListSlot::Build(parent); });
    window.m_ScrollRefresh.Attach(&scroll, &bar, &grid);
}

}  // namespace

// The window component sits on the root while opening and closing switch only the panel below it,
// so hiding the list does not deactivate the component's own object.
engine::GameObject& LobbyCharListWindow::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = uiRoot.createChild("LobbyCharListWindow");
    auto& window = root.addComponent<LobbyCharListWindow>();
    Main::Register(Main::m_LobbyCharListWindow, window);

    engine::GameObject& panel = root.createChild("Panel");
    panel.addComponent<engine::Panel>().setDepth(kPanelDepth);
    window.m_MainPanel = &panel;
    engine::GameObject& backdrop = WindowParts::AddBlockingBackdrop(panel, 0.55f, kPanelDepth);
    window.m_PanelShowManager = &panel.addComponent<PanelShowManager_Scale>();
    // The animation component is given the backdrop separately from the panel it sits on, so it
    // can tell the two apart.
    window.m_PanelShowManager->m_BlackBGPanel = &backdrop;

    engine::GameObject& card = panel.createChild("Card");
    card.setLocalPosition({0, kCardY, 0});
    card.addComponent<engine::Panel>().setDepth(kPanelDepth + 1);
    WindowParts::AddSlicedSprite(card, {.name = "Frame", .sprite = "ui_card", .size = kCardSize});
    WindowParts::AddSlicedSprite(card, {.name = "Header",
                                        .sprite = "button_violet",
                                        .size = {320, 72},
                                        .position = {0, kHeaderY, 0},
                                        .depth = 2});
    engine::Label& title = WindowParts::AddLabel(
        card,
        {.name = "Title", .fontSize = 32, .position = {0, kHeaderY + 3, 0}, .depth = 3, .size = {300, 0}});
    title.setBold(true);
    title.setColor(engine::Color::rgb255(255, 236, 170));
    LobbyCaptions::Attach(title, LobbyCaptions::kListTitle);
    // The centre lies 44 units in from the card's right and top edges, at 256 and 436, so the
    // 64-unit icon keeps 12 units clear of both.
    engine::Sprite& close = WindowParts::AddSprite(card, {.name = "CloseBtn",
                                                          .sprite = "option_icon_close",
                                                          .size = {64, 64},
                                                          .position = {kCardSize.x / 2 - 44, kHeaderY, 0},
                                                          .depth = 4});
    close.gameObject().addComponent<engine::Button>().addOnClick([&window] { window.CloseWindow(); });
    close.gameObject().addComponent<ButtonScale>();

    buildList(card, window);
    // Starts hidden to match m_isVisible, which is false at first; OpenWindow would return early
    // if the two disagreed the other way round.
    panel.setActive(false);
    return root;
}
