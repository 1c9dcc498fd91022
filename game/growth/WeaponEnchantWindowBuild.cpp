// The enchant window's objects: a card with the weapon's tile, name and upgrade stars, its level,
// attack and next-level gain, the experience gauge, the two passives and the enchant (held), upgrade
// and change buttons.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "game/core/Main.h"
#include "game/core/WindowParts.h"
#include "game/growth/GrowthStyle.h"
#include "game/growth/WeaponCaptions.h"
#include "game/growth/WeaponEnchantWindow.h"
#include "game/growth/WeaponParts.h"
#include "game/growth/WeaponPassiveSlot.h"
#include "game/growth/WeaponSlot.h"

namespace {

constexpr engine::Vec2 kCardSize{600, 940};
constexpr float kIconSize = 150;
// Plates centred at -40 and 400 wide run from -240 to 160. That leaves the right side of the card
// free for the attack gain, whose label runs from 166 to 270.
constexpr float kRowX = -40;
constexpr float kRowWidth = 400;
constexpr float kButtonY = -352;
const engine::Color kGain = engine::Color::rgb255(120, 255, 140);

// Builds the upper part and stores the pieces that later calls change in the window's fields. The
// two effects share the tile's centre through kIconY and differ in depth: the glow at 2 lies below
// the tile at 3, the burst at 8 above it.
void BuildHeader(WeaponEnchantWindow& window, engine::GameObject& card) {
    const float y = WeaponEnchantWindow::kIconY;
    // The pulse style keeps the glow going for as long as it is switched on, which suits a held
    // button; the level-up effect below leaves it off and plays a single burst.
    window.m_EnchantEffect = &WeaponParts::AddEffect(card, {.name = "EnchantEffect",
                                                            .sprite = "fx_enchant_glow",
                                                            .size = {240, 240},
                                                            .position = {0, y, 0},
                                                            .depth = 2,
                                                            .pulse = true,
                                                            .seconds = 0.35f,
                                                            .startScale = 0.9f,
                                                            .endScale = 1.08f});
    window.m_WeaponSlot = &WeaponSlot::Build(card, {.position = {0, y, 0}, .size = kIconSize, .depth = 3});
    window.m_LevelChangeEffect = &WeaponParts::AddEffect(card, {.name = "LevelChangeEffect",
                                                                .sprite = "fx_weapon_levelup",
                                                                .size = {280, 280},
                                                                .position = {0, y, 0},
                                                                .depth = 8,
                                                                .seconds = 0.6f,
                                                                .startScale = 0.5f,
                                                                .endScale = 1.25f});
    window.m_NameLabel = &WindowParts::AddLabel(
        card, {.name = "Name", .fontSize = 34, .position = {0, 186, 0}, .depth = 3, .size = {520, 0}});
    window.m_NameLabel->setBold(true);
    window.m_NameLabel->setColor(GrowthStyle::kCream);
    window.m_NameLabel->setShadow(true, GrowthStyle::kTextShadow);
    // The sprite name here is only a starting picture; UpdateWindow sets the upgrade stars for the
    // opened weapon.
    window.m_StarSprite = &WindowParts::AddSprite(
        card,
        {.name = "Stars", .sprite = "slot_on0", .size = {126, 30}, .position = {0, 150, 0}, .depth = 3});
}

void BuildValues(WeaponEnchantWindow& window, engine::GameObject& card) {
    window.m_LevelLabel = &WeaponParts::AddValueRow(card, {.name = "LevelRow",
                                                           .captionId = WeaponCaptions::kEnchantLevel,
                                                           .position = {kRowX, 96, 0},
                                                           .width = kRowWidth});
    window.m_ATKLabel = &WeaponParts::AddValueRow(card, {.name = "ATKRow",
                                                         .captionId = WeaponCaptions::kEnchantAttack,
                                                         .position = {kRowX, 46, 0},
                                                         .width = kRowWidth});
    // Sits at the attack row's height but outside its plate, left-aligned so the gain starts 6
    // units past the plate's right edge whatever its length.
    window.m_NextATKLabel = &WindowParts::AddLabel(
        card, {.name = "NextATK", .fontSize = 26, .position = {218, 46, 0}, .depth = 3, .size = {104, 0}});
    window.m_NextATKLabel->setAlignment(engine::HAlign::Left);
    window.m_NextATKLabel->setBold(true);
    window.m_NextATKLabel->setColor(kGain);
    window.m_NextLevelLabel = &WeaponParts::AddValueRow(card, {.name = "NextLevelRow",
                                                               .captionId = WeaponCaptions::kEnchantNextLevel,
                                                               .position = {kRowX, -4, 0},
                                                               .width = kRowWidth});
    window.m_NextLevelLabel->setColor(kGain);

    engine::Label& expCaption = WindowParts::AddLabel(
        card,
        {.name = "ExpCaption", .fontSize = 24, .position = {-224, -60, 0}, .depth = 3, .size = {120, 0}});
    expCaption.setAlignment(engine::HAlign::Left);
    expCaption.setColor(GrowthStyle::kSoft);
    WeaponCaptions::Attach(expCaption, WeaponCaptions::kEnchantExp);
    engine::GameObject& gauge = card.createChild("ExpGauge");
    // Shifted right to make room for the caption: the 410 wide frame starts at -155, the caption's
    // box ends at -164.
    gauge.setLocalPosition({50, -60, 0});
    WindowParts::AddSlicedSprite(gauge,
                                 {.name = "Frame", .sprite = "hud_bar_frame", .size = {410, 34}, .depth = 2});
    engine::GameObject& fillHolder = gauge.createChild("Fill");
    window.m_ExpGauge = &fillHolder.addComponent<engine::Slider>();
    // The fill is 400 wide in a 410 frame, which leaves a rim of 5 units on each side. Its offset
    // of -200 is half that width, and setForeground gets the same 400 as the full length, so the
    // three numbers must change together.
    engine::Sprite& fill = WindowParts::AddSlicedSprite(fillHolder, {.name = "FillSprite",
                                                                     .sprite = "hud_bar_fill",
                                                                     .size = {400, 24},
                                                                     .position = {-200, 0, 0},
                                                                     .depth = 3});
    fill.setColor(engine::Color::rgb255(120, 200, 255));
    window.m_ExpGauge->setForeground(&fill, 400);
    window.m_ExpLabel =
        &WindowParts::AddLabel(gauge, {.name = "Exp", .fontSize = 22, .depth = 5, .size = {390, 0}});
    window.m_ExpLabel->setBold(true);
    window.m_ExpLabel->setColor(engine::Color::white());
    window.m_ExpLabel->setShadow(true, GrowthStyle::kTextShadow);
}

// The slots are built without weapon data, which WeaponPassiveSlot::SetData supplies later. Each
// is 78 high, so the step of 84 from -166 to -250 leaves 6 units between them.
void BuildPassives(WeaponEnchantWindow& window, engine::GameObject& card) {
    engine::Label& caption = WindowParts::AddLabel(
        card,
        {.name = "PassiveCaption", .fontSize = 26, .position = {0, -116, 0}, .depth = 3, .size = {500, 0}});
    caption.setBold(true);
    caption.setColor(GrowthStyle::kCream);
    WeaponCaptions::Attach(caption, WeaponCaptions::kEnchantPassives);
    window.m_WeaponPassiveSlot[0] = &WeaponPassiveSlot::Build(card, "Passive0", -166);
    window.m_WeaponPassiveSlot[1] = &WeaponPassiveSlot::Build(card, "Passive1", -250);
}

// Makes one button of the bottom row. Height on the card and depth are fixed here so the buttons
// stay in line, while the caller picks style, size, x and text. A button without a caption label
// is returned as it is, with no text bound.
engine::GameObject& AddCaptionButton(engine::GameObject& card, const char* name,
                                     WindowParts::ButtonStyle style, engine::Vec2 size, float x,
                                     int captionId) {
    engine::GameObject& button = WindowParts::AddButton(
        card, {.name = name, .style = style, .size = size, .position = {x, kButtonY, 0}, .depth = 4});
    if (engine::Label* label = WindowParts::CaptionOf(button)) {
        WeaponCaptions::Attach(*label, captionId);
        label->setFontSize(30);
    }
    return button;
}

// Wires the buttons to the window. The callbacks hold a copy of the plain pointer because they run
// after this function has returned, so the window component must live as long as its buttons.
void BuildButtons(WeaponEnchantWindow& window, engine::GameObject& card) {
    WeaponEnchantWindow* w = &window;
    window.m_EnchantBtn = &AddCaptionButton(card, "EnchantBtn", WindowParts::ButtonStyle::Primary, {300, 92},
                                            -80, WeaponCaptions::kEnchantButton);
    auto* enchant = window.m_EnchantBtn->getComponent<engine::Button>();
    // Press and release instead of a click, since the enchant runs while the button is held:
    // pressing starts it, EnchantStep does the work of each frame, releasing ends it.
    enchant->addOnPress([w] { w->OnPressEnchant(); });
    enchant->addOnRelease([w] { w->OnReleaseEnchant(); });
    // Takes the same place and size as the enchant button, so the two must not be active together.
    // It starts switched off and replaces the enchant button at the level cap.
    window.m_UpgradeBtn = &AddCaptionButton(card, "UpgradeBtn", WindowParts::ButtonStyle::Primary, {300, 92},
                                            -80, WeaponCaptions::kEnchantUpgradeButton);
    window.m_UpgradeBtn->getComponent<engine::Button>()->addOnClick([w] { w->ClickUpgradeBtn(); });
    window.m_UpgradeBtn->setActive(false);
    // Centred at 178 and 170 wide, it starts at 93, clear of the enchant button's right edge at
    // 70.
    window.m_ChangeBtn = &AddCaptionButton(card, "ChangeBtn", WindowParts::ButtonStyle::Secondary, {170, 80},
                                           178, WeaponCaptions::kEnchantChangeButton);
    window.m_ChangeBtn->getComponent<engine::Button>()->addOnClick([w] { w->ClickChangeBtn(); });
    engine::Label& hint = WindowParts::AddLabel(
        card, {.name = "Hint", .fontSize = 22, .position = {0, -414, 0}, .depth = 3, .size = {540, 0}});
    hint.setColor(GrowthStyle::kSoft);
    WeaponCaptions::Attach(hint, WeaponCaptions::kEnchantHint);
}

}  // namespace

// Creates the window below the UI root and returns its object. Registration puts it into
// Main::m_WeaponEnchantWindow, through which the weapon rows and the bag window reach it. The
// frame has to come before the four builders, because they hang their parts on its card.
engine::GameObject& WeaponEnchantWindow::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = uiRoot.createChild("WeaponEnchantWindow");
    auto& window = root.addComponent<WeaponEnchantWindow>();
    Main::Register(Main::m_WeaponEnchantWindow, window);
    WeaponEnchantWindow* w = &window;
    window.m_Frame = GrowthFrame::Build(root, {.panelDepth = kPanelDepth,
                                               .backdropOpacity = 0.45f,
                                               .cardSize = kCardSize,
                                               .cardY = kCardY,
                                               .titleId = WeaponCaptions::kEnchantTitle,
                                               .onClose = [w] { w->CloseWindow(); }});
    engine::GameObject& card = *window.m_Frame.m_Card;
    BuildHeader(window, card);
    BuildValues(window, card);
    BuildPassives(window, card);
    BuildButtons(window, card);
    return root;
}
