/*
 * Builds a static title screen out of sprites and labels, with MyPanelManager components supplying
 * the motion. Build creates the window and its art, calls addGreetings for the card of translated
 * lines, and returns the window's object; the two small helpers create one child each and return
 * its component for further styling.
 */
#include "app/scene/TitlePlaceholder.h"

#include <array>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "game/ui/MyPanelManager.h"

namespace {

// Pairs a line with the face that can draw it; the English and Spanish lines share the Korean
// face.
struct Greeting {
    std::string_view text;
    engine::FontFace face;
};

// One line per language, in the game's language order.
constexpr std::array<Greeting, 6> kGreetings = {{
    {"모험을 시작하세요", engine::FontFace::Korean},
    {"Begin your adventure", engine::FontFace::Korean},
    {"冒険を始めよう", engine::FontFace::Japanese},
    {"开始你的冒险", engine::FontFace::SimplifiedChinese},
    {"開始你的冒險", engine::FontFace::TraditionalChinese},
    {"Comienza tu aventura", engine::FontFace::Korean},
}};

engine::Sprite& addSprite(engine::GameObject& parent, const char* name, const char* sprite, engine::Vec2 size,
                          engine::Vec3 position, int depth) {
    engine::GameObject& o = parent.createChild(name);
    o.setLocalPosition(position);
    auto& s = o.addComponent<engine::Sprite>();
    s.setSpriteName(sprite);
    s.setSize(size);
    s.setDepth(depth);
    return s;
}

// The label's height follows its font size: 32 gives 51.2, and the title's 66 gives 105.6. The
// width is fixed at 560.
engine::Label& addLabel(engine::GameObject& parent, const char* name, std::string_view text, float fontSize,
                        engine::Vec3 position, int depth) {
    engine::GameObject& o = parent.createChild(name);
    o.setLocalPosition(position);
    auto& l = o.addComponent<engine::Label>();
    l.setText(std::string(text));
    l.setFontSize(fontSize);
    l.setSize({560, fontSize * 1.6f});
    l.setDepth(depth);
    return l;
}

void addGreetings(engine::GameObject& window) {
    engine::GameObject& card = window.createChild("GreetingCard");
    card.setLocalPosition({0, -150, 0});
    card.addComponent<engine::Panel>().setDepth(1);
    auto& slide = card.addComponent<MyPanelManager>();
    slide.m_PlayOnStart = true;
    // Holds the card back for 0.4 while the logo's animation, which sets no delay, begins.
    slide.m_StartDelay = 0.4f;
    slide.m_CurAction = MyPanelManager::enum_Actions::Bottom;
    auto& frame = card.addComponent<engine::Sprite>();
    frame.setSpriteName("ui_card");
    frame.setType(engine::SpriteType::Sliced);
    frame.setSize({520, 430});
    frame.setDepth(2);
    for (size_t i = 0; i < kGreetings.size(); ++i) {
        // Six lines, 66 apart and centred on the card: y runs 165, 99, 33, -33, -99, -165. With
        // labels 51.2 high, the outer ones reach 190.6 from the centre, within the card's half
        // height of 215. Another language needs a new start value or step.
        auto& label = addLabel(card, "Greeting", kGreetings[i].text, 32,
                               {0, 165.f - 66.f * static_cast<float>(i), 0}, 3);
        label.setFace(kGreetings[i].face);
        label.setColor(engine::Color::rgb255(255, 247, 230));
        label.setShadow(true);
    }
}

}  // namespace

engine::GameObject& TitlePlaceholder::Build(engine::GameObject& uiRoot) {
    engine::GameObject& window = uiRoot.createChild("TitlePlaceholder");
    window.addComponent<engine::Panel>().setDepth(0);
    addSprite(window, "Background", "title_bg", {640, 1316}, {0, 0, 0}, 0);
    engine::Sprite& logo = addSprite(window, "Logo", "title_logo", {560, 250}, {0, 360, 0}, 1);
    // addSprite returns the sprite component, so the animation is attached through the object that
    // owns it.
    auto& fadeAndFloat = logo.gameObject().addComponent<MyPanelManager>();
    fadeAndFloat.m_PlayOnStart = true;
    fadeAndFloat.m_CurAction = MyPanelManager::enum_Actions::Alpha;
    fadeAndFloat.m_PingPong = true;
    fadeAndFloat.m_PingPongMoveRange = 12;
    auto& title = addLabel(window, "Title", "POCKET BLADE", 66, {0, 190, 0}, 4);
    title.setBold(true);
    title.setColor(engine::Color::rgb255(255, 226, 140));
    title.setShadow(true, engine::Color{0.12f, 0.05f, 0.2f, 0.85f});
    addGreetings(window);
    auto& version = addLabel(window, "Version", "v0.1.0", 22, {0, -520, 0}, 4);
    version.setColor(engine::Color::rgb255(230, 220, 255, 200));
    return window;
}
