/*
 * Builds the object tree of a window in one pass and hands back a GrowthFrame of plain pointers
 * into it. Build makes the panel, its optional backdrop and animation, then the card, and lets
 * three helpers add the title, the tabs and the list, each filling its own fields of the frame.
 * Fields of parts that were not asked for stay null or empty. Open and Close later choose their
 * way of showing from which animation pointer was set. The frame deletes nothing, so its pointers
 * are good only while the window's objects exist.
 */
#include "game/growth/GrowthFrame.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "game/core/WindowParts.h"
#include "game/growth/GrowthStyle.h"
#include "game/growth/WeaponCaptions.h"
#include "game/ui/ButtonScale.h"
#include "game/ui/PanelShowManager.h"
#include "game/ui/PanelShowManager_Scale.h"

namespace {

// The title plate and the close button are independent: either can be present without the other,
// and both sit at the same height. The title id goes through WeaponCaptions, so callers pass ids
// of that set and not of GrowthCaptions.
void AddTitle(GrowthFrame& frame, engine::GameObject& card, const GrowthFrame::Options& options) {
    // Card space has its origin in the middle, so the default height of 966 puts the header at 483
    // - 40 = 443.
    const float y = options.cardSize.y / 2 - 40;
    if (options.titleId != 0) {
        WindowParts::AddSlicedSprite(card, {.name = "Header",
                                            .sprite = "button_violet",
                                            .size = {options.titleWidth, 72},
                                            .position = {0, y, 0},
                                            .depth = 2});
        engine::Label& title = WindowParts::AddLabel(card, {.name = "Title",
                                                            .fontSize = 34,
                                                            .position = {0, y + 3, 0},
                                                            .depth = 3,
                                                            .size = {options.titleWidth - 24, 0}});
        title.setBold(true);
        title.setColor(GrowthStyle::kCream);
        frame.m_TitleLabel = &WeaponCaptions::Attach(title, options.titleId);
    }
    if (!options.onClose) return;
    engine::Sprite& close = WindowParts::AddSprite(card, {.name = "CloseBtn",
                                                          .sprite = "option_icon_close",
                                                          .size = {64, 64},
                                                          .position = {options.cardSize.x / 2 - 46, y, 0},
                                                          .depth = 4});
    close.gameObject().addComponent<engine::Button>().addOnClick(options.onClose);
    close.gameObject().addComponent<ButtonScale>();
}

// Shares the card's width, less 20 units at each side, evenly among the tabs. With a card 624 wide
// and three tabs, span is 584, each tab is (584 - 20) / 3 = 188 wide, and the centres fall at
// -198, 0 and 198.
void AddTabs(GrowthFrame& frame, engine::GameObject& card, const GrowthFrame::Options& options) {
    if (options.tabs.empty()) return;
    const float span = options.cardSize.x - 40;
    const float gap = 10;
    const float count = static_cast<float>(options.tabs.size());
    const float width = (span - gap * (count - 1)) / count;
    // Positions are centres, so the first tab starts half its width in from the left end of the
    // span.
    float x = -span / 2 + width / 2;
    for (size_t i = 0; i < options.tabs.size(); ++i) {
        engine::GameObject& tab = WindowParts::AddButton(card, {.name = "Tab" + std::to_string(i),
                                                                .style = WindowParts::ButtonStyle::Secondary,
                                                                .size = {width, 62},
                                                                .position = {x, options.tabY, 0},
                                                                .depth = 4});
        if (engine::Label* caption = WindowParts::CaptionOf(tab)) {
            WeaponCaptions::Attach(*caption, options.tabs[i].captionId);
            caption->setFontSize(26);
        }
        tab.getComponent<engine::Button>()->addOnClick(options.tabs[i].onClick);
        // Kept in the order of options.tabs, because SelectTab finds a tab by its place in this
        // list.
        frame.m_Tabs.push_back(&tab);
        x += width + gap;
    }
}

// Here depth is the card's panel depth. The cells get a clipped panel of their own one step above
// it, while the well and the scroll bar are children of the card, so they neither scroll nor get
// clipped with the cells.
void AddList(GrowthFrame& frame, engine::GameObject& card, const GrowthFrame::List& list, int depth) {
    const engine::Rect& area = list.area;
    // The area is given by its lowest x and y, but objects are placed by their centre.
    const engine::Vec2 centre{area.x + area.w / 2, area.y + area.h / 2};
    // The well behind the cells stays put while the cells scroll.
    WindowParts::AddSlicedSprite(card, {.name = "Well",
                                        .sprite = "ui_row",
                                        .size = {area.w + 12, area.h + 12},
                                        .position = {centre.x, centre.y, 0},
                                        .depth = 1})
        .setColor(GrowthStyle::kWell);
    engine::GameObject& view = card.createChild("ScrollView");
    view.setLocalPosition({centre.x, centre.y, 0});
    view.addComponent<engine::Panel>().setDepth(depth + 1);
    // The view stands at the centre of the area, so in its own space the visible window is
    // symmetric around zero.
    view.getComponent<engine::Panel>()->setClipRect(engine::Rect{-area.w / 2, -area.h / 2, area.w, area.h});
    frame.m_ScrollView = &view.addComponent<engine::ScrollView>();

    engine::GameObject& gridObject = view.createChild("Grid");
    const float columns = static_cast<float>(list.columns);
    // Centres the row of columns: with three columns of 190 the first column stands at -190 and
    // the last at 190. A single column gives 0.
    const float left = -list.cell.x * (columns - 1) / 2;
    // Puts the top of the first row 4 units below the clip edge. For an area 700 high and cells
    // 200 high, y is 350 - 100 - 4 = 246, so the cells' top is at 346 of 350.
    gridObject.setLocalPosition({left, area.h / 2 - list.cell.y / 2 - 4, 0});
    frame.m_Grid = &gridObject.addComponent<engine::Grid>();
    frame.m_Grid->cellWidth = list.cell.x;
    frame.m_Grid->cellHeight = list.cell.y;
    frame.m_Grid->maxPerLine = list.columns;

    engine::GameObject& bar = card.createChild("ScrollBar");
    // The track is 6 wide and centred 2 units past the area's right edge, which keeps it inside
    // the 6 unit margin that the well adds on that side.
    bar.setLocalPosition({area.x + area.w + 2, centre.y, 0});
    auto& track = bar.addComponent<engine::SolidRect>();
    track.setSize({6, area.h - 24});
    track.setColor(engine::Color{0.2f, 0.14f, 0.35f, 0.35f});
    track.setDepth(2);
    frame.m_ScrollBar = &bar.addComponent<engine::ScrollBar>();
    engine::Sprite& thumb = WindowParts::AddSlicedSprite(
        bar, {.name = "Thumb", .sprite = "ui_row", .size = {8, 100}, .depth = 3});
    thumb.setColor(GrowthStyle::kCream);
    frame.m_ScrollBar->setThumb(&thumb);
    frame.m_ScrollView->setScrollBar(frame.m_ScrollBar);
}

}  // namespace

GrowthFrame GrowthFrame::Build(engine::GameObject& windowRoot, const Options& options) {
    GrowthFrame frame;
    frame.m_CardSize = options.cardSize;
    engine::GameObject& panel = windowRoot.createChild("Panel");
    panel.addComponent<engine::Panel>().setDepth(options.panelDepth);
    frame.m_MainPanel = &panel;
    // Stays null when the opacity is 0, and the pop animation below is then given null as its
    // background panel.
    engine::GameObject* backdrop = nullptr;
    if (options.backdropOpacity > 0)
        backdrop = &WindowParts::AddBlockingBackdrop(panel, options.backdropOpacity, options.panelDepth);
    // At most one of the two animation components is added, and neither for Show::Plain. Open and
    // Close rely on this.
    if (options.show == Show::Slide) frame.m_SlideShow = &panel.addComponent<PanelShowManager>();
    if (options.show == Show::Pop) {
        frame.m_PopShow = &panel.addComponent<PanelShowManager_Scale>();
        frame.m_PopShow->m_BlackBGPanel = backdrop;
    }

    engine::GameObject& card = panel.createChild("Card");
    card.setLocalPosition({0, options.cardY, 0});
    // Panels stack in steps of one: with panelDepth 480 the window is at 480, the card at 481 and
    // the scrolling list at 482. Windows meant to lie over each other need depths further apart
    // than that.
    card.addComponent<engine::Panel>().setDepth(options.panelDepth + 1);
    frame.m_Card = &card;
    engine::Sprite& back = WindowParts::AddSlicedSprite(
        card, {.name = "Frame", .sprite = "ui_card_solid", .size = options.cardSize});
    // Taps on the card never reach the screen below it.
    back.gameObject().addComponent<engine::Button>().pressedColor = engine::Color::white();

    AddTitle(frame, card, options);
    AddTabs(frame, card, options);
    if (options.list) AddList(frame, card, *options.list, options.panelDepth + 1);
    panel.setActive(false);
    return frame;
}

// Const because only the objects pointed to change. A frame that was never built has all pointers
// null, and the call does nothing.
void GrowthFrame::Open() const {
    if (m_SlideShow)
        m_SlideShow->Show();
    else if (m_PopShow)
        m_PopShow->Show();
    else if (m_MainPanel)
        m_MainPanel->setActive(true);
}

// Tests the pointers in the same order as Open, so a panel is hidden by the component that showed
// it.
void GrowthFrame::Close() const {
    if (m_SlideShow)
        m_SlideShow->Hide();
    else if (m_PopShow)
        m_PopShow->Hide();
    else if (m_MainPanel)
        m_MainPanel->setActive(false);
}

// Changes only the look of the tabs: the tab's onClick is not run and the list is left alone, so
// the caller switches the content. An index that matches no tab, such as -1, leaves them all
// violet.
void GrowthFrame::SelectTab(int index) const {
    for (size_t i = 0; i < m_Tabs.size(); ++i) {
        const bool chosen = static_cast<int>(i) == index;
        if (auto* art = m_Tabs[i]->getComponent<engine::Sprite>())
            art->setSpriteName(chosen ? "button_gold" : "button_violet");
        if (engine::Label* caption = WindowParts::CaptionOf(*m_Tabs[i])) {
            caption->setColor(chosen ? GrowthStyle::kDarkCaption : GrowthStyle::kLightCaption);
            // The dark caption on gold goes without a shadow; the light one on violet has it.
            caption->setShadow(!chosen, engine::Color{0.1f, 0.03f, 0.2f, 0.7f});
        }
    }
}
