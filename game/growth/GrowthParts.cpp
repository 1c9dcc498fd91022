/*
 * Creates the small pieces that growth screens are assembled from, mostly by styling what
 * WindowParts makes. The builders attach a new object to the given parent and return a reference
 * to it or to its main component, so the caller can go on adding to it or keep its address.
 * Nothing is remembered between calls. Effects are made hidden and are then driven through Restart
 * and Hide, and gauges start empty, with Fraction giving the value to set on them.
 */
#include "game/growth/GrowthParts.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "game/growth/GrowthCaptions.h"
#include "game/ui/ButtonScale.h"

namespace {
const engine::Color kTitleColor = engine::Color::rgb255(255, 236, 170);
const engine::Color kShadow{0.05f, 0.03f, 0.12f, 0.85f};
constexpr float kHeaderHeight = 72;
}  // namespace

// Titles are looked up through GrowthCaptions, so titleId must be an id of that set. The options
// come by value, which lets the close handler be moved into the button instead of copied.
engine::GameObject& GrowthParts::AddCard(engine::GameObject& parent, CardOptions options) {
    engine::GameObject& card = parent.createChild("Card");
    card.setLocalPosition(options.position);
    // One above the window's own panel, so the card is drawn over what that panel holds.
    card.addComponent<engine::Panel>().setDepth(options.panelDepth + 1);
    WindowParts::AddSlicedSprite(card, {.name = "Frame", .sprite = "ui_card_solid", .size = options.size});
    // Shared by the title plate and the close button: for a card 960 high it is 480 - 44 = 436
    // above the centre.
    const float headerY = options.size.y / 2 - 44;
    if (options.titleId != 0) {
        WindowParts::AddSlicedSprite(card, {.name = "Header",
                                            .sprite = "button_violet",
                                            .size = {340, kHeaderHeight},
                                            .position = {0, headerY, 0},
                                            .depth = 2});
        engine::Label& title = WindowParts::AddLabel(
            card,
            {.name = "Title", .fontSize = 32, .position = {0, headerY + 3, 0}, .depth = 3, .size = {300, 0}});
        title.setBold(true);
        title.setColor(kTitleColor);
        GrowthCaptions::Attach(title, options.titleId);
    }
    if (options.onClose) {
        engine::Sprite& close =
            WindowParts::AddSprite(card, {.name = "CloseBtn",
                                          .sprite = "option_icon_close",
                                          .size = {64, 64},
                                          .position = {options.size.x / 2 - 44, headerY, 0},
                                          .depth = 4});
        close.gameObject().addComponent<engine::Button>().addOnClick(std::move(options.onClose));
        close.gameObject().addComponent<ButtonScale>();
    }
    return card;
}

// Builds one of two kinds of gauge, and the fill sprite's name decides which. In both, the fill
// lies two depths above the frame, so the depths from options.depth to options.depth + 2 belong to
// the gauge and neighbours should keep clear of them.
engine::Slider& GrowthParts::AddGauge(engine::GameObject& parent, GaugeOptions options) {
    engine::GameObject& gauge = parent.createChild(options.name);
    gauge.setLocalPosition(options.position);
    const engine::Vec2 size = options.size;
    auto& slider = gauge.addComponent<engine::Slider>();
    // With a fill sprite of its own the gauge takes frameSprite too, so the two names are set
    // together; options.color is not used on this path.
    if (!options.fillSprite.empty()) {
        WindowParts::AddSprite(gauge, {.name = "Frame",
                                       .sprite = options.frameSprite,
                                       .size = {size.x + 14, size.y + 12},
                                       .depth = options.depth});
        engine::Sprite& fill = WindowParts::AddSprite(
            gauge, {.name = "Fill", .sprite = options.fillSprite, .size = size, .depth = options.depth + 2});
        // The picture keeps its full size and is cut by its fill amount, so unlike the plain bar
        // below no width is handed to the slider.
        fill.setType(engine::SpriteType::Filled);
        slider.setForeground(&fill);
        slider.setValue(0);
        return slider;
    }
    WindowParts::AddSlicedSprite(gauge, {.name = "Frame",
                                         .sprite = "hud_bar_frame",
                                         .size = {size.x + 8, size.y + 8},
                                         .depth = options.depth});
    engine::Sprite& back = WindowParts::AddSlicedSprite(
        gauge, {.name = "Back", .sprite = "hud_bar_fill", .size = size, .depth = options.depth + 1});
    back.setColor(engine::Color::rgb255(40, 30, 70));
    // Placed at the left end of the gauge, half the width from its centre, since this bar grows to
    // the right from there: a gauge 200 wide has its fill at -100.
    engine::Sprite& fill = WindowParts::AddSlicedSprite(gauge, {.name = "Fill",
                                                                .sprite = "hud_bar_fill",
                                                                .size = size,
                                                                .position = {-size.x / 2, 0, 0},
                                                                .depth = options.depth + 2});
    fill.setColor(options.color);
    // The second argument is the width of a full bar. It has to match the back's width, or a full
    // gauge would stop short of it or run past it.
    slider.setForeground(&fill, size.x);
    slider.setValue(0);
    return slider;
}

engine::GameObject& GrowthParts::AddCaptionButton(engine::GameObject& parent,
                                                  WindowParts::ButtonOptions options, int captionId) {
    engine::GameObject& button = WindowParts::AddButton(parent, std::move(options));
    // A button without a caption label is still returned, just without the numbered text.
    if (engine::Label* caption = WindowParts::CaptionOf(button)) GrowthCaptions::Attach(*caption, captionId);
    return button;
}

// The sprite's object carries an EffectFlash that gets its settings here. Switching the object on
// is what plays it, so it is left off once set up.
engine::GameObject& GrowthParts::AddEffect(engine::GameObject& parent, EffectOptions options) {
    engine::Sprite& sprite = WindowParts::AddSprite(parent, {.name = std::move(options.name),
                                                             .sprite = std::move(options.sprite),
                                                             .size = options.size,
                                                             .position = options.position,
                                                             .depth = options.depth});
    engine::GameObject& effect = sprite.gameObject();
    auto& flash = effect.addComponent<EffectFlash>();
    flash.m_Style = options.style;
    flash.m_Duration = options.duration;
    flash.m_StartScale = options.startScale;
    flash.m_EndScale = options.endScale;
    effect.setActive(false);
    return effect;
}

// Both steps are needed: an effect that is still on from last time would see no change from being
// switched on again, and would not start over.
void GrowthParts::Restart(engine::GameObject* effect) {
    if (!effect) return;
    effect->setActive(false);
    effect->setActive(true);
}

void GrowthParts::Hide(engine::GameObject* effect) {
    if (effect) effect->setActive(false);
}

// The look is applied after the label is made, so it replaces any colour or shadow chosen in the
// options.
engine::Label& GrowthParts::AddValueLabel(engine::GameObject& parent, WindowParts::LabelOptions options) {
    engine::Label& label = WindowParts::AddLabel(parent, std::move(options));
    label.setBold(true);
    label.setColor(engine::Color::rgb255(255, 248, 232));
    label.setShadow(true, kShadow);
    return label;
}

// A part of 30 in a whole of 120 gives 0.25, and 150 in 120 gives 1. A part of zero or below gives
// 0.
float GrowthParts::Fraction(double part, double whole) {
    // Written as "not above 0" so that NaN, for which every comparison is false, also ends here
    // instead of reaching the gauge.
    if (!(whole > 0) || !(part > 0)) return 0.f;
    const double f = part / whole;
    return f >= 1 ? 1.f : static_cast<float>(f);
}
