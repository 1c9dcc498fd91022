/*
 * Builds the common skeleton of a list window as a tree of engine objects and hands back a struct
 * of pointers into it. Build creates the panel and card, then adds the title, the tabs and the
 * scroll view, each step filling its own members of the frame. The tree holds the objects and the
 * frame only points at them, so a frame is usable just as long as the window's root object lives.
 * SelectTab and SetFittedText restyle what has been built and can be called again whenever the
 * content changes.
 */
#include "game/lobby/StageListFrame.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/ApproxTextMeasurer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "game/core/WindowParts.h"
#include "game/lobby/StageListCaptions.h"
#include "game/ui/ButtonScale.h"
#include "game/ui/PanelShowManager.h"

namespace {

// The card fills the space between the currency strip (top 522) and the menu bar (top -460).
constexpr float kCardY = 31;
// With its centre at y 31 the card reaches from -452 to 514, which leaves 8 units to the menu bar
// and 8 to the currency strip. Changing the height means moving kCardY as well.
constexpr engine::Vec2 kCardSize{624, 966};
// A tab is 64 high, so the row covers 340 to 404. That leaves 4 units below the header plate,
// which ends at 408, and 4 above the well, whose top is 336 with the default view.
constexpr float kTabY = 372;
// Used for the tab row and the scroll view alike, so their edges line up; in the 624 wide card it
// leaves 16 units on either side.
constexpr float kViewWidth = 592;
const engine::Color kCream = engine::Color::rgb255(255, 236, 170);
const engine::Color kDarkCaption = engine::Color::rgb255(74, 40, 6);
const engine::Color kLightCaption = engine::Color::rgb255(255, 250, 240);

void AddTitle(StageListFrame& frame, engine::GameObject& card, int titleId, std::function<void()> onClose) {
    WindowParts::AddSlicedSprite(card, {.name = "Header",
                                        .sprite = "button_violet",
                                        .size = {330, 72},
                                        .position = {0, 444, 0},
                                        .depth = 2});
    engine::Label& title = WindowParts::AddLabel(
        card, {.name = "Title", .fontSize = 34, .position = {0, 447, 0}, .depth = 3, .size = {310, 0}});
    title.setBold(true);
    title.setColor(kCream);
    frame.m_TitleLabel = &StageListCaptions::Attach(title, titleId);
    engine::Sprite& close = WindowParts::AddSprite(card, {.name = "CloseBtn",
                                                          .sprite = "option_icon_close",
                                                          .size = {64, 64},
                                                          .position = {258, 444, 0},
                                                          .depth = 4});
    close.gameObject().addComponent<engine::Button>().addOnClick(std::move(onClose));
    close.gameObject().addComponent<ButtonScale>();
}

// Shares the view's width evenly among the tabs, with gaps of 12 between them. Two tabs are (592 -
// 12) / 2 = 290 wide and centred at -151 and 151; three are about 189 wide and centred at about
// -201, 0 and 201.
void AddTabs(StageListFrame& frame, engine::GameObject& card, const std::vector<StageListFrame::Tab>& tabs) {
    // Without tabs the unsigned size() - 1 below would wrap around and the width would be divided
    // by zero.
    if (tabs.empty()) return;
    const float gap = 12;
    const float width =
        (kViewWidth - gap * static_cast<float>(tabs.size() - 1)) / static_cast<float>(tabs.size());
    float x = -kViewWidth / 2 + width / 2;
    for (size_t i = 0; i < tabs.size(); ++i) {
        engine::GameObject& tab = WindowParts::AddButton(card, {.name = "Tab" + std::to_string(i),
                                                                .style = WindowParts::ButtonStyle::Secondary,
                                                                .size = {width, 64},
                                                                .position = {x, kTabY, 0},
                                                                .depth = 4});
        if (engine::Label* caption = WindowParts::CaptionOf(tab)) {
            StageListCaptions::Attach(*caption, tabs[i].captionId);
            caption->setFontSize(28);
        }
        tab.getComponent<engine::Button>()->addOnClick(tabs[i].onClick);
        // Kept in the order of the options, because SelectTab finds a tab by its position in this
        // list.
        frame.m_Tabs.push_back(&tab);
        x += width + gap;
    }
}

// Lays out the view from its upper and lower edge in card coordinates. The defaults 330 and -462
// give a height of 792 around y -66, and the well is 12 larger each way, so it shows as a rim of 6
// around the rows.
void AddScrollView(StageListFrame& frame, engine::GameObject& card, const StageListFrame::Options& options) {
    const float rowHeight = options.rowHeight;
    const float height = options.viewTop - options.viewBottom;
    const float centreY = (options.viewTop + options.viewBottom) / 2;
    // The well behind the rows stays put while the rows scroll (it sits beside the view, not in it).
    WindowParts::AddSlicedSprite(card, {.name = "Well",
                                        .sprite = "ui_row",
                                        .size = {kViewWidth + 12, height + 12},
                                        .position = {0, centreY, 0},
                                        .depth = 1})
        .setColor(engine::Color{0.75f, 0.72f, 0.9f, 0.55f});
    engine::GameObject& view = card.createChild("ScrollView");
    view.setLocalPosition({0, centreY, 0});
    // The view gets a panel of its own, one depth above the window's, so that the clip rectangle
    // cuts the rows and not the rest of the card.
    view.addComponent<engine::Panel>().setDepth(StageListFrame::kPanelDepth + 1);
    view.getComponent<engine::Panel>()->setClipRect(
        engine::Rect{-kViewWidth / 2, -height / 2, kViewWidth, height});
    frame.m_ScrollView = &view.addComponent<engine::ScrollView>();

    engine::GameObject& grid = view.createChild("Grid");
    // Puts the first row's upper edge 6 units under the view's top: for rows of 132 the grid sits
    // at 396 - 66 - 6 = 324. The shift of 6 to the left makes a 580 wide row end at 284, clear of
    // the scroll bar, which starts at 288.
    grid.setLocalPosition({-6, height / 2 - rowHeight / 2 - 6, 0});
    frame.m_Grid = &grid.addComponent<engine::Grid>();
    // The distance from one row's centre to the next, so 8 units stay free between rows.
    frame.m_Grid->cellHeight = rowHeight + 8;
    frame.m_Grid->maxPerLine = 1;

    // The bar is a child of the card and not of the view, so it neither scrolls with the rows nor
    // gets clipped.
    engine::GameObject& bar = card.createChild("ScrollBar");
    bar.setLocalPosition({kViewWidth / 2 - 5, centreY, 0});
    auto& track = bar.addComponent<engine::SolidRect>();
    track.setSize({6, height - 24});
    track.setColor(engine::Color{0.2f, 0.14f, 0.35f, 0.35f});
    track.setDepth(2);
    frame.m_ScrollBar = &bar.addComponent<engine::ScrollBar>();
    engine::Sprite& thumb = WindowParts::AddSlicedSprite(
        bar, {.name = "Thumb", .sprite = "ui_row", .size = {8, 100}, .depth = 3});
    thumb.setColor(kCream);
    frame.m_ScrollBar->setThumb(&thumb);
    frame.m_ScrollView->setScrollBar(frame.m_ScrollBar);
}

}  // namespace

// Short form for windows without extra controls on the card; the view keeps the default edges from
// Options.
StageListFrame StageListFrame::Build(engine::GameObject& windowRoot, int titleId,
                                     const std::vector<Tab>& tabs, float rowHeight,
                                     std::function<void()> onClose) {
    return Build(windowRoot,
                 {.titleId = titleId, .tabs = tabs, .rowHeight = rowHeight, .onClose = std::move(onClose)});
}

StageListFrame StageListFrame::Build(engine::GameObject& windowRoot, Options options) {
    StageListFrame frame;
    engine::GameObject& panel = windowRoot.createChild("Panel");
    panel.addComponent<engine::Panel>().setDepth(kPanelDepth);
    frame.m_MainPanel = &panel;
    frame.m_PanelShowManager = &panel.addComponent<PanelShowManager>();

    engine::GameObject& card = panel.createChild("Card");
    card.setLocalPosition({0, kCardY, 0});
    frame.m_Card = &card;
    engine::Sprite& back =
        WindowParts::AddSlicedSprite(card, {.name = "Frame", .sprite = "ui_card", .size = kCardSize});
    // Taps on the card never reach the lobby below it.
    back.gameObject().addComponent<engine::Button>().pressedColor = engine::Color::white();

    // Only onClose is moved out of the options here; the tabs and the sizes are still read by the
    // next two steps.
    AddTitle(frame, card, options.titleId, std::move(options.onClose));
    AddTabs(frame, card, options.tabs);
    AddScrollView(frame, card, options);
    // Hidden last, once the whole tree stands; the window shows it later through
    // m_PanelShowManager.
    panel.setActive(false);
    return frame;
}

// Repaints every tab on each call, so no earlier choice has to be remembered. An index that
// matches no tab, such as -1, leaves them all violet.
void StageListFrame::SelectTab(int index) const {
    for (size_t i = 0; i < m_Tabs.size(); ++i) {
        const bool chosen = static_cast<int>(i) == index;
        if (auto* art = m_Tabs[i]->getComponent<engine::Sprite>())
            art->setSpriteName(chosen ? "button_gold" : "button_violet");
        if (engine::Label* caption = WindowParts::CaptionOf(*m_Tabs[i])) {
            // Dark text goes without a shadow on gold, light text with one on violet, so colour
            // and shadow have to change together.
            caption->setColor(chosen ? kDarkCaption : kLightCaption);
            caption->setShadow(!chosen, engine::Color{0.1f, 0.03f, 0.2f, 0.7f});
        }
    }
}

// Dividing the estimate by 0.9 makes the text count as wider than measured. At size 30 with 380
// allowed, a measured 360 counts as 400 and gives 30 * 380 / 400 = 28.5. The size stops at 60 %,
// here 18, so a text that counts as more than about 633 still runs past maxWidth.
void StageListFrame::SetFittedText(engine::Label& label, const std::string& text, float fullSize,
                                   float maxWidth) {
    // The estimate runs a little narrow for bold Latin text: keep a margin.
    const float width =
        engine::ApproxTextMeasurer::shared().measure(text, fullSize, label.face(), label.bold()).x / 0.9f;
    float size = fullSize;
    if (width > maxWidth) size = std::max(fullSize * 0.6f, fullSize * maxWidth / width);
    label.setFontSize(size);
    label.setText(text);
}
