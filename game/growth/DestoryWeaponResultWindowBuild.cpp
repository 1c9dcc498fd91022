// The destroy confirmation's objects: the weapon's tile and name (or, once dismantled, the two
// materials given back), the question, the dismantling gauge and the dismantle and cancel buttons.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "game/core/Main.h"
#include "game/core/WindowParts.h"
#include "game/growth/DestoryWeaponResultWindow.h"
#include "game/growth/GrowthStyle.h"
#include "game/growth/ItemListSlot.h"
#include "game/growth/WeaponCaptions.h"
#include "game/growth/WeaponParts.h"
#include "game/growth/WeaponSlot.h"

namespace {

constexpr engine::Vec2 kCardSize{560, 720};
// Shared by the weapon tile, the two material tiles and the burst effect, so the materials appear
// at the height where the weapon stood and the effect plays over it. Change it here to move all of
// them together.
constexpr float kTileY = 166;

// Puts the tile and the name under one root, so OpenWindow and DestoryingComplete can show or hide
// both with a single setActive. The contents are filled later by UpdateWindow.
void BuildWeapon(DestoryWeaponResultWindow& window, engine::GameObject& card) {
    engine::GameObject& weapon = card.createChild("Weapon");
    window.m_WeaponRoot = &weapon;
    window.m_WeaponSlot = &WeaponSlot::Build(weapon, {.position = {0, kTileY, 0}, .size = 150, .depth = 3});
    window.m_NameLabel = &WindowParts::AddLabel(
        weapon, {.name = "Name", .fontSize = 30, .position = {0, 66, 0}, .depth = 3, .size = {500, 0}});
    window.m_NameLabel->setBold(true);
    window.m_NameLabel->setColor(GrowthStyle::kCream);
}

// Shares the upper part of the card with the weapon group. The two roots take turns: OpenWindow
// shows the weapon and hides this one, and DestoryingComplete swaps them.
void BuildResult(DestoryWeaponResultWindow& window, engine::GameObject& card) {
    engine::GameObject& result = card.createChild("Result");
    window.m_ResultRoot = &result;
    engine::Label& caption = WindowParts::AddLabel(
        result, {.name = "Caption", .fontSize = 28, .position = {0, 262, 0}, .depth = 3, .size = {400, 0}});
    caption.setBold(true);
    caption.setColor(GrowthStyle::kCream);
    WeaponCaptions::Attach(caption, WeaponCaptions::kDismantleYield);
    // Slot order follows m_NeedResourceIndex, so Material0 shows the first material. The centres
    // are 180 apart and the tiles 120 wide, which leaves a gap of 60. When the second material is
    // absent its slot is hidden and the first one stays at x -90.
    for (size_t i = 0; i < 2; ++i)
        window.m_ResultSlots[i] =
            &ItemListSlot::Build(result, {.name = i == 0 ? "Material0" : "Material1",
                                          .position = {i == 0 ? -90.f : 90.f, kTileY, 0},
                                          .size = 120,
                                          .depth = 3});
    result.setActive(false);
}

// The effect hangs on the card and not on the Destroying root, so hiding that root does not hide
// the effect. Its depth of 8 puts it above the tiles at depth 3. It lasts 1 second, the same as
// kDestroySeconds; keep the two equal so the burst ends with the gauge. Scaled from 0.6 to 1.4,
// its 260 units grow from 156 to 364.
void BuildDestroying(DestoryWeaponResultWindow& window, engine::GameObject& card) {
    window.m_DestroyEffect = &WeaponParts::AddEffect(card, {.name = "DestroyEffect",
                                                            .sprite = "fx_weapon_destroy",
                                                            .size = {260, 260},
                                                            .position = {0, kTileY, 0},
                                                            .depth = 8,
                                                            .seconds = 1.0f,
                                                            .startScale = 0.6f,
                                                            .endScale = 1.4f});
    engine::GameObject& destroying = card.createChild("Destroying");
    destroying.setLocalPosition({0, -124, 0});
    window.m_DestroyingRoot = &destroying;
    WindowParts::AddSlicedSprite(destroying,
                                 {.name = "Frame", .sprite = "hud_bar_frame", .size = {410, 34}, .depth = 2});
    // The slider sits on its own object, so cancelling the tweens of the gauge in OpenWindow
    // leaves those of other objects alone.
    engine::GameObject& fillHolder = destroying.createChild("Fill");
    window.m_Gauge = &fillHolder.addComponent<engine::Slider>();
    engine::Sprite& fill = WindowParts::AddSlicedSprite(fillHolder, {.name = "FillSprite",
                                                                     .sprite = "hud_bar_fill",
                                                                     .size = {400, 24},
                                                                     .position = {-200, 0, 0},
                                                                     .depth = 3});
    fill.setColor(engine::Color::rgb255(255, 150, 80));
    // 400 is the width of the fill sprite and twice its offset of -200, and the frame of 410
    // leaves 5 on each side. Change these numbers together.
    window.m_Gauge->setForeground(&fill, 400);
    destroying.setActive(false);
}

// Places the two buttons side by side: centres 236 apart and 210 wide, so 26 lies between them.
void BuildButtons(DestoryWeaponResultWindow& window, engine::GameObject& card) {
    DestoryWeaponResultWindow* w = &window;
    engine::GameObject& destroy = WindowParts::AddButton(
        card, {.name = "DestroyBtn", .size = {210, 80}, .position = {-118, -262, 0}, .depth = 4});
    // CaptionOf can yield null, in which case the button simply gets no text.
    if (engine::Label* label = WindowParts::CaptionOf(destroy)) {
        WeaponCaptions::Attach(*label, WeaponCaptions::kDismantleButton);
    }
    // Kept because OpenWindow enables this button and ClickDestoryBtn disables it for the length
    // of the dismantling and after.
    window.m_DestroyButton = destroy.getComponent<engine::Button>();
    window.m_DestroyButton->addOnClick([w] { w->ClickDestoryBtn(); });
    engine::GameObject& cancel = WindowParts::AddButton(card, {.name = "CancelBtn",
                                                               .style = WindowParts::ButtonStyle::Secondary,
                                                               .size = {210, 80},
                                                               .position = {118, -262, 0},
                                                               .depth = 4});
    if (engine::Label* label = WindowParts::CaptionOf(cancel)) {
        WeaponCaptions::Attach(*label, WeaponCaptions::kDismantleCancel);
    }
    // Cancelling during the dismantling only hides the window. CloseWindow leaves the delayed call
    // running, so a weapon whose destruction was already confirmed is still removed and paid out.
    cancel.getComponent<engine::Button>()->addOnClick([w] { w->CloseWindow(); });
}

}  // namespace

engine::GameObject& DestoryWeaponResultWindow::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = uiRoot.createChild("DestoryWeaponResultWindow");
    auto& window = root.addComponent<DestoryWeaponResultWindow>();
    Main::Register(Main::m_DestoryWeaponResultWindow, window);
    // The frame has to exist before the helpers run, as they attach their objects to its card. No
    // onClose is passed here, so the cancel button is what this Build connects to CloseWindow.
    window.m_Frame = GrowthFrame::Build(root, {.panelDepth = kPanelDepth,
                                               .backdropOpacity = 0.5f,
                                               .cardSize = kCardSize,
                                               .cardY = 40,
                                               .titleId = WeaponCaptions::kDismantleConfirmTitle,
                                               .titleWidth = 300});
    engine::GameObject& card = *window.m_Frame.m_Card;
    BuildWeapon(window, card);
    BuildResult(window, card);
    window.m_QuestionLabel = &WindowParts::AddLabel(
        card, {.name = "Question", .fontSize = 26, .position = {0, -28, 0}, .depth = 3, .size = {500, 96}});
    // Allows the question to wrap inside its 500 by 96 box; the single-line labels give a height
    // of 0 instead.
    window.m_QuestionLabel->setMultiLine(true);
    window.m_QuestionLabel->setColor(GrowthStyle::kSoft);
    WeaponCaptions::Attach(*window.m_QuestionLabel, WeaponCaptions::kDismantleQuestion);
    BuildDestroying(window, card);
    BuildButtons(window, card);
    return root;
}
