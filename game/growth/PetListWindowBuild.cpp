// The pet list's objects: a card between the counter strip and the menu bar with the title, the total
// pet attack, the collection gift (button, gauge, count and hint) and a scrolling grid of pet cards,
// four to a line.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "game/core/Main.h"
#include "game/growth/GrowthCaptions.h"
#include "game/growth/GrowthParts.h"
#include "game/growth/PetListWindow.h"
#include "game/ui/ButtonScale.h"
#include "game/ui/PanelShowManager.h"

namespace {

// Base depth of the window; the backdrop and card are given the same value, and the list's own
// panel sits 2 above it.
constexpr int kPanelDepth = 330;
constexpr float kCardY = 31;
constexpr engine::Vec2 kCardSize{600, 960};
constexpr float kCellWidth = 138;
// Cells are 10 units larger than a 128 x 196 card in both directions, which forms the gaps between
// cards.
constexpr float kCellHeight = 206;
// Four cells take 4 * 138 = 552 of the list window's 568 units. A fifth column or wider cells
// would be cut at the sides.
constexpr int kRowsPerLine = 4;
// The visible window of the list, in the card's space.
constexpr engine::Rect kListWindow{-284, -462, 568, 690};
const engine::Color kCaptionColor = engine::Color::rgb255(200, 186, 240);

// Lays out the strip above the list. Positions are relative to the card's centre: the card reaches
// up to 480 and the list window ends at -462 + 690 = 228, so header parts have to stay above that.
// The pointers stored here are the ones UpdatePetList and UpdateGift write through.
void BuildHeader(engine::GameObject& card, PetListWindow& window) {
    engine::Label& caption = GrowthParts::AddValueLabel(card, {.name = "TotalATKCaption",
                                                               .fontSize = 20,
                                                               .position = {-150, 368, 0},
                                                               .depth = 3,
                                                               .size = {250, 0}});
    caption.setColor(kCaptionColor);
    GrowthCaptions::Attach(caption, GrowthCaptions::kTotalPetAttack);
    window.m_TotalATKLabel = &GrowthParts::AddValueLabel(
        card, {.name = "TotalATK", .fontSize = 32, .position = {-150, 336, 0}, .depth = 3, .size = {250, 0}});

    // Starts with the "off" picture; UpdateGift swaps it and sets the button's enabled state on
    // the first fill, before the window is shown.
    engine::Sprite& gift = WindowParts::AddSprite(card, {.name = "GiftBtn",
                                                         .sprite = "counter_reward_off",
                                                         .size = {96, 96},
                                                         .position = {60, 330, 0},
                                                         .depth = 3});
    window.m_GiftBtnSprite = &gift;
    window.m_GiftBtn = &gift.gameObject().addComponent<engine::Button>();
    window.m_GiftBtn->addOnClick([&window] { window.ClickGetGiftBtn(); });
    gift.gameObject().addComponent<ButtonScale>();
    engine::Label& giftCaption = GrowthParts::AddValueLabel(
        card,
        {.name = "GiftCaption", .fontSize = 20, .position = {194, 368, 0}, .depth = 3, .size = {170, 0}});
    giftCaption.setColor(kCaptionColor);
    GrowthCaptions::Attach(giftCaption, GrowthCaptions::kGiftBtn);
    window.m_GiftGauge = &GrowthParts::AddGauge(card, {.name = "GiftGauge",
                                                       .size = {150, 22},
                                                       .position = {194, 334, 0},
                                                       .depth = 3,
                                                       .frameSprite = "gift_gauge_frame",
                                                       .fillSprite = "gift_gauge_fill"});
    // Shares the gauge's centre at (194, 334); the higher depth, 7 against 3, keeps the number
    // readable on top of the bar.
    window.m_GiftCntLabel = &GrowthParts::AddValueLabel(
        card, {.name = "GiftCnt", .fontSize = 18, .position = {194, 334, 0}, .depth = 7, .size = {140, 0}});
    engine::Label& hint = GrowthParts::AddValueLabel(
        card, {.name = "GiftHint", .fontSize = 17, .position = {0, 272, 0}, .depth = 3, .size = {540, 0}});
    hint.setColor(kCaptionColor);
    GrowthCaptions::Attach(hint, GrowthCaptions::kGiftHint);
}

void BuildList(engine::GameObject& card, PetListWindow& window) {
    engine::GameObject& view = card.createChild("ScrollView");
    // The list gets a panel of its own so that the clip rectangle cuts the scrolling cards and
    // leaves the header and the scroll bar alone.
    view.addComponent<engine::Panel>().setDepth(kPanelDepth + 2);
    view.getComponent<engine::Panel>()->setClipRect(kListWindow);
    auto& scroll = view.addComponent<engine::ScrollView>();

    engine::GameObject& gridObject = view.createChild("Grid");
    // The grid's origin is the centre of its first cell. The four columns are centred in the
    // window: -284 + (568 - 552) / 2 + 69 = -207, so they stand at -207, -69, 69 and 207.
    const float left = kListWindow.x + (kListWindow.w - kCellWidth * kRowsPerLine) / 2 + kCellWidth / 2;
    gridObject.setLocalPosition({left, kListWindow.y + kListWindow.h - kCellHeight / 2 - 4, 0});
    auto& grid = gridObject.addComponent<engine::Grid>();
    grid.cellWidth = kCellWidth;
    grid.cellHeight = kCellHeight;
    grid.maxPerLine = kRowsPerLine;

    // Child of the card, not of the scroll view: its centre is at x = -284 + 568 + 6 = 290, beyond
    // the clip's right edge at 284, so inside the view it would be cut away. It is centred on the
    // window's height and 20 units shorter.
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

    // The pool creates rows through this function and places them under the grid. Passing true
    // makes them inventory cards, with count, gauge and a tap that opens the pet screen.
    window.m_Pool.Attach(&grid, [](engine::GameObject& parent) { return PetListSlot::Build(parent, true); });
    // Ties the refresh to the view, bar and grid it works on; UpdatePetList arms it and Update
    // ticks it, so this has to be done before the first opening.
    window.m_ScrollRefresh.Attach(&scroll, &bar, &grid);
}

}  // namespace

engine::GameObject& PetListWindow::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = uiRoot.createChild("PetListWindow");
    auto& window = root.addComponent<PetListWindow>();
    Main::Register(Main::m_PetListWindow, window);

    // Showing and hiding act on this child, not on the root, so the root that carries the window
    // component stays active.
    engine::GameObject& panel = root.createChild("Panel");
    panel.addComponent<engine::Panel>().setDepth(kPanelDepth);
    window.m_MainPanel = &panel;
    window.m_PanelShowManager = &panel.addComponent<PanelShowManager>();
    WindowParts::AddBlockingBackdrop(panel, 0.55f, kPanelDepth);
    engine::GameObject& card = GrowthParts::AddCard(panel, {.size = kCardSize,
                                                            .position = {0, kCardY, 0},
                                                            .panelDepth = kPanelDepth,
                                                            .titleId = GrowthCaptions::kPetListTitle,
                                                            .onClose = [&window] { window.CloseWindow(); }});
    BuildHeader(card, window);
    BuildList(card, window);
    // Hidden last, once everything is in place; this agrees with m_isVisible, which starts false,
    // so the first OpenWindow isn't refused.
    panel.setActive(false);
    return root;
}
