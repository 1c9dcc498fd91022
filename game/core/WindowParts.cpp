/*
 * Each Add function creates a named child under the given parent, puts its components on it and
 * returns a reference that the caller can configure further. They build on each other: AddButton
 * combines AddSlicedSprite and AddLabel, and CaptionOf finds that label again by its child's name.
 * AddBlockingBackdrop stretches its shade with CoverScreen, which shares AttachCover with
 * SpanScreenWidth. The caption functions touch no objects and only map a language index to a text
 * or a font face. Nothing is stored between calls; the one-argument Text asks ErrorList for the
 * current language each time.
 */
#include "game/core/WindowParts.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScreenCover.h"
#include "engine/ui/Sprite.h"
#include "game/core/ErrorList.h"
#include "game/ui/ButtonScale.h"

namespace {
// The canvas; the cover grows it to the window.
constexpr engine::Vec2 kBackdropSize{640, 1136};
}  // namespace

// The options come by value so that their strings can be moved on; the position goes to the new
// object, size and depth to the sprite.
engine::Sprite& WindowParts::AddSprite(engine::GameObject& parent, SpriteOptions options) {
    engine::GameObject& o = parent.createChild(std::move(options.name));
    o.setLocalPosition(options.position);
    auto& s = o.addComponent<engine::Sprite>();
    s.setSpriteName(std::move(options.sprite));
    s.setSize(options.size);
    s.setDepth(options.depth);
    return s;
}

engine::Sprite& WindowParts::AddSlicedSprite(engine::GameObject& parent, SpriteOptions options) {
    engine::Sprite& s = AddSprite(parent, std::move(options));
    s.setType(engine::SpriteType::Sliced);
    return s;
}

engine::Label& WindowParts::AddLabel(engine::GameObject& parent, LabelOptions options) {
    engine::GameObject& o = parent.createChild(std::move(options.name));
    o.setLocalPosition(options.position);
    auto& l = o.addComponent<engine::Label>();
    l.setText(std::move(options.text));
    l.setFontSize(options.fontSize);
    const engine::Vec2 size = options.size;
    // Only the height has a fallback: font size 24 with height 0 gives 38.4, while a width of 0 is
    // passed on as it is.
    l.setSize({size.x, size.y > 0 ? size.y : options.fontSize * 1.6f});
    l.setDepth(options.depth);
    return l;
}

engine::GameObject& WindowParts::AddButton(engine::GameObject& parent, ButtonOptions options) {
    const bool primary = options.style == ButtonStyle::Primary;
    const engine::Vec2 size = options.size;
    // The sprite's own object becomes the button, so the art, Button and ButtonScale sit on one
    // object and the caption hangs below it as a child.
    engine::Sprite& art = AddSlicedSprite(parent, {.name = std::move(options.name),
                                                   .sprite = primary ? "button_gold" : "button_violet",
                                                   .size = size,
                                                   .position = options.position,
                                                   .depth = options.depth});
    engine::GameObject& button = art.gameObject();
    button.addComponent<engine::Button>();
    button.addComponent<ButtonScale>();
    // The caption is sized from the button: 300 by 100 gives font size 42 and width 276, and the
    // height of 0 becomes 67.2 in AddLabel. It lies one depth step above the art. The child's name
    // must stay "Caption", because CaptionOf searches for it.
    engine::Label& caption = AddLabel(button, {.name = "Caption",
                                               .fontSize = size.y * 0.42f,
                                               .position = {0, 3, 0},
                                               .depth = options.depth + 1,
                                               .size = {size.x - 24, 0}});
    caption.setBold(true);
    caption.setColor(primary ? engine::Color::rgb255(74, 40, 6) : engine::Color::rgb255(255, 250, 240));
    if (!primary) caption.setShadow(true, engine::Color{0.1f, 0.03f, 0.2f, 0.7f});
    return button;
}

engine::Label* WindowParts::CaptionOf(engine::GameObject& button) {
    // IDManager appends "  <id>" to the name of a numbered object, so "Caption  20000" counts too.
    constexpr std::string_view kName = "Caption";
    for (const auto& child : button.children()) {
        const std::string_view name = child->name();
        if (name.substr(0, kName.size()) != kName) continue;
        // After the prefix the name must end or go on with two spaces, so "CaptionBar" is
        // rejected. A matching child without a Label does not end the search; the next children
        // are still tried.
        if (name.size() == kName.size() || name.substr(kName.size(), 2) == "  ")
            if (auto* label = child->getComponent<engine::Label>()) return label;
    }
    return nullptr;
}

engine::GameObject& WindowParts::AddBlockingBackdrop(engine::GameObject& parent, float opacity,
                                                     int panelDepth) {
    engine::GameObject& backdrop = parent.createChild("Backdrop");
    backdrop.addComponent<engine::Panel>().setDepth(panelDepth);
    engine::GameObject& shade = backdrop.createChild("Shade");
    auto& dim = shade.addComponent<engine::SolidRect>();
    dim.setSize(kBackdropSize);
    dim.setColor(engine::Color{0.03f, 0.02f, 0.08f, opacity});
    CoverScreen(dim);
    // A button without listeners: the topmost target under the pointer, so nothing below gets the tap.
    shade.addComponent<engine::Button>().pressedColor = engine::Color::white();
    return backdrop;
}

void WindowParts::AnchorTo(engine::GameObject& object, engine::ScreenAnchor::Edge edge) {
    auto* anchor = object.getComponent<engine::ScreenAnchor>();
    // An anchor that is already there is reused, so a second call changes its edge instead of
    // adding another anchor to the same object.
    if (!anchor) anchor = &object.addComponent<engine::ScreenAnchor>();
    anchor->setEdge(edge);
}

namespace {
// One object carries one cover: calling SpanScreenWidth after CoverScreen attaches the existing
// cover again with the new fill instead of adding a second one.
void AttachCover(engine::Widget& widget, engine::ScreenCover::Fill fill) {
    engine::GameObject& object = widget.gameObject();
    auto* cover = object.getComponent<engine::ScreenCover>();
    if (!cover) cover = &object.addComponent<engine::ScreenCover>();
    cover->attach(fill);
}
}  // namespace

void WindowParts::CoverScreen(engine::Widget& background) {
    AttachCover(background, engine::ScreenCover::Fill::Whole);
}

void WindowParts::SpanScreenWidth(engine::Widget& band) {
    AttachCover(band, engine::ScreenCover::Fill::Width);
}

std::string WindowParts::Text(const Caption& caption, int languageIndex) {
    // Valid indices are 0 to 5. Both -1 and 6 read entry 1, and the check has to come before the
    // cast, which would turn -1 into a huge index.
    if (languageIndex < 0 || languageIndex >= static_cast<int>(caption.size())) languageIndex = 1;
    return std::string(caption[static_cast<size_t>(languageIndex)]);
}

std::string WindowParts::Text(const Caption& caption) {
    return Text(caption, ErrorList::CurrentLanguageIndex());
}

// Indices 0, 1 and 5 and any value out of range reach the default, so callers need not check the
// index first.
engine::FontFace WindowParts::FaceForLanguage(int languageIndex) {
    switch (languageIndex) {
        case 2:
            return engine::FontFace::Japanese;
        case 3:
            return engine::FontFace::SimplifiedChinese;
        case 4:
            return engine::FontFace::TraditionalChinese;
        default:
            return engine::FontFace::Korean;
    }
}
