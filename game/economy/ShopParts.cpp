/*
 * Builds the widget trees that the shop screens are made of and keeps no state of its own. A
 * screen starts with AddPopup and passes the resulting card to AddTabs and AddList, which place
 * their parts in the card's space, with the origin at its centre. The smaller builders wrap
 * WindowParts and add what it leaves out, such as a fixed caption, a click handler or a colour.
 * Draw order follows from depths: panels are layered by panel depth, and sprites and labels within
 * them by their own.
 */
#include "game/economy/ShopParts.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "game/economy/ShopCaptions.h"
#include "game/ui/ButtonScale.h"
#include "game/ui/PanelShowManager_Scale.h"

namespace {

constexpr engine::Color kTitleColor = engine::Color::rgb255(255, 236, 170);
constexpr engine::Color kValueColor = engine::Color::rgb255(255, 250, 236);

}  // namespace

ShopParts::Popup ShopParts::AddPopup(engine::GameObject& root, PopupOptions options) {
    Popup popup;
    engine::GameObject& panel = root.createChild("Panel");
    panel.addComponent<engine::Panel>().setDepth(options.panelDepth);
    engine::GameObject& backdrop =
        WindowParts::AddBlockingBackdrop(panel, options.backdropOpacity, options.panelDepth);
    popup.panel = &panel;
    popup.show = &panel.addComponent<PanelShowManager_Scale>();
    popup.show->m_BlackBGPanel = &backdrop;

    engine::GameObject& card = panel.createChild("Card");
    card.setLocalPosition({0, options.y, 0});
    // The card gets a panel of its own, one above the backdrop's. With the default 320 the card is
    // at 321, and a list with default options at 322 lies above both.
    card.addComponent<engine::Panel>().setDepth(options.panelDepth + 1);
    popup.card = &card;
    WindowParts::AddSlicedSprite(
        card, {.name = "Frame", .sprite = options.solid ? "ui_card_solid" : "ui_card", .size = options.size});
    // Title plate and close button share this height. For the default 600 by 960 card it is 480 -
    // 44 = 436, and the button's centre is at x 300 - 44 = 256, which leaves 12 units between the
    // 64 unit icon and the card's edges.
    const float headerY = options.size.y / 2 - 44;
    // Without a title id no plate is made and popup.title stays null, so a caller that changes the
    // title has to check it.
    if (options.titleId != 0) {
        WindowParts::AddSlicedSprite(card, {.name = "Header",
                                            .sprite = "button_violet",
                                            .size = {340, 72},
                                            .position = {0, headerY, 0},
                                            .depth = 2});
        engine::Label& title = WindowParts::AddLabel(
            card,
            {.name = "Title", .fontSize = 32, .position = {0, headerY + 3, 0}, .depth = 3, .size = {310, 0}});
        title.setBold(true);
        title.setColor(kTitleColor);
        ShopCaptions::Attach(title, options.titleId);
        popup.title = &title;
    }
    if (options.onClose)
        AddIconButton(card,
                      {.name = "CloseBtn",
                       .sprite = "option_icon_close",
                       .size = {64, 64},
                       .position = {options.size.x / 2 - 44, headerY, 0},
                       .depth = 4},
                      std::move(options.onClose));
    // Hidden only after the parts are in place. The caller can go on filling popup.card while the
    // panel is inactive and show it later.
    panel.setActive(false);
    return popup;
}

void ShopParts::AddTabs(engine::GameObject& card, TabOptions options) {
    struct TabSpec {
        Tab tab;
        int caption;
        std::function<void()> onClick;
        const char* name;
    };
    // The array order is the order on screen, from left to right.
    const TabSpec tabs[] = {{Tab::Lottery, options.lotteryId, options.onLottery, "LotteryTab"},
                            {Tab::Jewels, options.jewelsId, options.onJewels, "JewelTab"},
                            {Tab::Packs, options.packsId, options.onPacks, "PackTab"}};
    constexpr float kWidth = 176;
    constexpr float kGap = 12;
    // Centres three buttons on the card: their x positions are -188, 0 and 188, and together they
    // span 3 * 176 + 2 * 12 = 552 units. Another number of tabs would need a different start.
    float x = -(kWidth + kGap);
    for (const TabSpec& spec : tabs) {
        // The active tab gets the Primary style and an empty handler, so tapping the tab already
        // shown does not open its screen again.
        const bool active = spec.tab == options.active;
        AddCaptionButton(
            card,
            {.name = spec.name,
             .style = active ? WindowParts::ButtonStyle::Primary : WindowParts::ButtonStyle::Secondary,
             .size = {kWidth, 64},
             .position = {x, options.y, 0},
             .depth = options.depth},
            spec.caption, active ? std::function<void()>{} : spec.onClick);
        x += kWidth + kGap;
    }
}

ShopParts::List ShopParts::AddList(engine::GameObject& card, ListOptions options) {
    List list;
    engine::GameObject& view = card.createChild("ScrollView");
    view.addComponent<engine::Panel>().setDepth(options.panelDepth);
    view.getComponent<engine::Panel>()->setClipRect(options.window);
    list.view = &view.addComponent<engine::ScrollView>();

    const engine::Rect w = options.window;
    engine::GameObject& gridObject = view.createChild("Grid");
    // The centre of the first column when the whole row is centred in the window. A window from x
    // -290 with width 580 and one column of 560 gives -290 + 10 + 280 = 0; two columns of 280 give
    // -140. A row wider than the window sticks out equally on both sides.
    const float left = w.x + (w.w - options.cellWidth * options.perLine) / 2 + options.cellWidth / 2;
    // The rectangle's y is its lower edge, so y + h is the top. The first row's centre is half a
    // cell and a 6 unit margin below it: for y -400, h 800 and cells of 150 that is 400 - 75 - 6 =
    // 319.
    gridObject.setLocalPosition({left, w.y + w.h - options.cellHeight / 2 - 6, 0});
    list.grid = &gridObject.addComponent<engine::Grid>();
    list.grid->cellWidth = options.cellWidth;
    list.grid->cellHeight = options.cellHeight;
    list.grid->maxPerLine = options.perLine;

    // The track belongs to the card, not to the view, so it is neither clipped nor scrolled with
    // the list. Its centre is 6 units right of the window and it is 10 wide, leaving a gap of 1;
    // it ends 10 units short of the window at top and bottom.
    engine::Sprite& track = WindowParts::AddSprite(card, {.name = "ScrollBar",
                                                          .sprite = "lobby_scroll_track",
                                                          .size = {10, w.h - 20},
                                                          .position = {w.x + w.w + 6, w.y + w.h / 2, 0},
                                                          .depth = 3});
    list.bar = &track.gameObject().addComponent<engine::ScrollBar>();
    list.bar->setThumb(&WindowParts::AddSprite(
        track.gameObject(),
        {.name = "Thumb", .sprite = "lobby_scroll_thumb", .size = {10, 120}, .depth = 4}));
    list.view->setScrollBar(list.bar);
    return list;
}

// Works without a caption label too: if CaptionOf finds none, the button stays as WindowParts made
// it.
engine::GameObject& ShopParts::AddCaptionButton(engine::GameObject& parent,
                                                WindowParts::ButtonOptions options, int captionId,
                                                std::function<void()> onClick) {
    engine::GameObject& button = WindowParts::AddButton(parent, std::move(options));
    if (engine::Label* caption = WindowParts::CaptionOf(button)) ShopCaptions::Attach(*caption, captionId);
    // An empty handler is skipped instead of registered; AddTabs relies on this for its active
    // tab.
    if (onClick) button.getComponent<engine::Button>()->addOnClick(std::move(onClick));
    return button;
}

engine::Label& ShopParts::AddCaption(engine::GameObject& parent, WindowParts::LabelOptions options,
                                     int captionId) {
    engine::Label& label = WindowParts::AddLabel(parent, std::move(options));
    ShopCaptions::Attach(label, captionId);
    return label;
}

// Attaches no fixed caption, unlike AddCaption, so the text is the caller's to set.
engine::Label& ShopParts::AddValue(engine::GameObject& parent, WindowParts::LabelOptions options) {
    engine::Label& label = WindowParts::AddLabel(parent, std::move(options));
    label.setBold(true);
    label.setColor(kValueColor);
    label.setShadow(true, engine::Color{0.08f, 0.03f, 0.16f, 0.8f});
    return label;
}

engine::GameObject& ShopParts::AddIconButton(engine::GameObject& parent, WindowParts::SpriteOptions options,
                                             std::function<void()> onClick) {
    engine::Sprite& icon = WindowParts::AddSprite(parent, std::move(options));
    engine::GameObject& object = icon.gameObject();
    // The handler is added without a test for an empty one, so the caller decides beforehand, as
    // AddPopup does with onClose.
    object.addComponent<engine::Button>().addOnClick(std::move(onClick));
    object.addComponent<ButtonScale>();
    return object;
}

engine::Slider& ShopParts::AddGauge(engine::GameObject& parent, const std::string& name, engine::Vec2 size,
                                    engine::Vec3 position, int depth) {
    engine::GameObject& gauge = parent.createChild(name);
    gauge.setLocalPosition(position);
    auto& slider = gauge.addComponent<engine::Slider>();
    // The frame is 8 units larger than the fill in both directions, a border of 4 on each side: a
    // gauge of 300 by 24 gets a frame of 308 by 32.
    WindowParts::AddSlicedSprite(
        gauge,
        {.name = "Frame", .sprite = "hud_bar_frame", .size = {size.x + 8, size.y + 8}, .depth = depth});
    engine::Sprite& back = WindowParts::AddSlicedSprite(
        gauge, {.name = "Back", .sprite = "hud_bar_fill", .size = size, .depth = depth + 1});
    back.setColor(engine::Color::rgb255(40, 30, 70));
    // Uses the same sprite as the back in another colour, and is placed at the back's left edge, x
    // -150 for a width of 300, because it grows from there.
    engine::Sprite& fill = WindowParts::AddSlicedSprite(gauge, {.name = "Fill",
                                                                .sprite = "hud_bar_fill",
                                                                .size = size,
                                                                .position = {-size.x / 2, 0, 0},
                                                                .depth = depth + 2});
    fill.setColor(engine::Color::rgb255(242, 201, 76));
    // The slider is given the fill's full width along with the sprite. The value is set
    // afterwards, when there is a fill for it to act on.
    slider.setForeground(&fill, size.x);
    slider.setValue(0);
    return slider;
}

engine::Toggle& ShopParts::AddSwitch(engine::GameObject& parent, const std::string& name,
                                     engine::Vec3 position, int captionId, int depth) {
    engine::Sprite& box = WindowParts::AddSprite(
        parent,
        {.name = name, .sprite = "ui_check_off", .size = {56, 56}, .position = position, .depth = depth});
    engine::GameObject& object = box.gameObject();
    // The box stays visible in both states; only this mark, a child one depth higher, is handed to
    // the toggle as its check mark.
    engine::Sprite& mark = WindowParts::AddSprite(
        object, {.name = "Check", .sprite = "ui_check", .size = {56, 56}, .depth = depth + 1});
    object.addComponent<engine::Button>();
    auto& toggle = object.addComponent<engine::Toggle>();
    toggle.setCheckMark(&mark.gameObject());
    // The caption is a child of the box, so it moves and hides with it. No change handler is
    // attached here; the caller adds one through the returned toggle.
    engine::Label& caption = AddCaption(
        object,
        {.name = "Caption", .fontSize = 24, .position = {118, 0, 0}, .depth = depth + 1, .size = {170, 0}},
        captionId);
    caption.setAlignment(engine::HAlign::Left);
    caption.setColor(kValueColor);
    return toggle;
}
