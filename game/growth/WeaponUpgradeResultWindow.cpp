/*
 * Builds and runs the popup that follows a weapon upgrade. Build creates the objects once and
 * keeps pointers to those that change; OpenWindow fills them through UpdateWindow and schedules
 * PlayEffect, which reveals the gains after a short delay. The weapon passed in must already carry
 * the raised upgrade count, since the gain is worked out by looking one upgrade back. m_isVisible
 * links the steps: OpenWindow sets it, CloseWindow clears it, and the delayed reveal does nothing
 * once it is false.
 */
#include "game/growth/WeaponUpgradeResultWindow.h"

#include <string>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/battle/WeaponStat.h"
#include "game/core/Main.h"
#include "game/core/SFXManager.h"
#include "game/core/WindowParts.h"
#include "game/growth/GrowthStyle.h"
#include "game/growth/WeaponCaptions.h"
#include "game/growth/WeaponParts.h"
#include "game/growth/WeaponSlot.h"
#include "game/growth/WeaponUpgradeWindow.h"
#include "game/profile/WeaponData.h"

namespace {

constexpr engine::Vec2 kCardSize{540, 560};
const engine::Color kGain = engine::Color::rgb255(120, 255, 140);

// Makes a hidden-on-open gain text to the right of a value row; y must match the y of that row,
// -46 for the level and -100 for the attack. The text itself is set later by UpdateWindow.
engine::Label& GainLabel(engine::GameObject& card, const std::string& name, float y) {
    // The holder keeps the row's place; the label rises inside it.
    engine::GameObject& holder = card.createChild(name + "Holder");
    holder.setLocalPosition({176, y, 0});
    engine::Label& label =
        WindowParts::AddLabel(holder, {.name = name, .fontSize = 26, .depth = 5, .size = {150, 0}});
    label.setBold(true);
    label.setColor(kGain);
    label.setShadow(true, GrowthStyle::kTextShadow);
    return label;
}

}  // namespace

engine::GameObject& WeaponUpgradeResultWindow::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = uiRoot.createChild("WeaponUpgradeResultWindow");
    auto& window = root.addComponent<WeaponUpgradeResultWindow>();
    Main::Register(Main::m_WeaponUpgradeResultWindow, window);
    WeaponUpgradeResultWindow* w = &window;
    window.m_Frame = GrowthFrame::Build(root, {.panelDepth = kPanelDepth,
                                               .show = GrowthFrame::Show::Pop,
                                               .backdropOpacity = 0.6f,
                                               .cardSize = kCardSize,
                                               .cardY = 60,
                                               .titleId = WeaponCaptions::kResultTitle,
                                               .titleWidth = 380});
    engine::GameObject& card = *window.m_Frame.m_Card;
    // Shares its centre with the weapon tile and sits one depth below it. The scales take the 300
    // unit sprite from 120 to 390 units within the second.
    window.m_SummonEffect = &WeaponParts::AddEffect(card, {.name = "SummonEffect",
                                                           .sprite = "fx_upgrade_summon",
                                                           .size = {300, 300},
                                                           .position = {0, 110, 0},
                                                           .depth = 2,
                                                           .seconds = 1.0f,
                                                           .startScale = 0.4f,
                                                           .endScale = 1.3f});
    window.m_WeaponSlot = &WeaponSlot::Build(card, {.position = {0, 110, 0}, .size = 150, .depth = 3});
    // The sprite named here is only a starting value; UpdateWindow picks the one for the weapon's
    // upgrade count.
    window.m_StarSprite = &WindowParts::AddSprite(
        card, {.name = "Stars", .sprite = "slot_on1", .size = {126, 30}, .position = {0, 12, 0}, .depth = 3});
    window.m_LevelLabel = &WeaponParts::AddValueRow(card, {.name = "LevelRow",
                                                           .captionId = WeaponCaptions::kResultLevelCap,
                                                           .position = {-50, -46, 0},
                                                           .width = 330});
    window.m_ATKLabel = &WeaponParts::AddValueRow(card, {.name = "ATKRow",
                                                         .captionId = WeaponCaptions::kResultAttack,
                                                         .position = {-50, -100, 0},
                                                         .width = 330});
    window.m_LevelUpLabel = &GainLabel(card, "LevelUp", -46);
    window.m_ATKUpLabel = &GainLabel(card, "ATKUp", -100);
    engine::GameObject& ok = WindowParts::AddButton(
        card, {.name = "CloseBtn", .size = {220, 80}, .position = {0, -198, 0}, .depth = 4});
    // A button without a caption label is left as it is rather than treated as an error.
    if (engine::Label* label = WindowParts::CaptionOf(ok))
        WeaponCaptions::Attach(*label, WeaponCaptions::kResultClose);
    // The pointer stays good for the button's lifetime because the component lives on the root
    // above it.
    ok.getComponent<engine::Button>()->addOnClick([w] { w->CloseWindow(); });
    return root;
}

void WeaponUpgradeResultWindow::OpenWindow(std::shared_ptr<WeaponData> _pWeaponData) {
    // Without a weapon nothing changes, so a window that is already open keeps showing its current
    // one.
    if (!_pWeaponData) return;
    m_pWeaponData = std::move(_pWeaponData);
    auto& tweens = engine::Engine::current().tweens();
    for (engine::Label* label : {m_LevelUpLabel, m_ATKUpLabel}) {
        if (!label) continue;
        // A rise left over from the last opening would go on moving the label after the reset
        // below, so it is stopped first.
        tweens.cancelAll(label->gameObject());
        // Zero is the holder's own place, where every rise has to start; without the reset a
        // second opening would begin at the height the first one ended on.
        label->gameObject().setLocalPosition({0, 0, 0});
        label->gameObject().setActive(false);
    }
    // Hides the effect of an earlier opening, which PlayEffect starts afresh after the delay.
    if (m_SummonEffect) m_SummonEffect->setActive(false);
    UpdateWindow();
    tweens.cancelAll(gameObject());  // a reopening restarts the half second
    // The call is tied to this window's object, which is what lets the cancelAll above find and
    // drop it when the window opens again within the delay.
    tweens.delayedCall(
        kEffectDelay, [this] { PlayEffect(); }, &gameObject());
    m_Frame.Open();
    m_isVisible = true;
}

void WeaponUpgradeResultWindow::UpdateWindow() {
    const WeaponStat* stat = Main::m_WeaponStat;
    // With no weapon or no stat calculator the labels keep whatever they showed before.
    if (!m_pWeaponData || !stat) return;
    const WeaponData& weapon = *m_pWeaponData;
    if (m_WeaponSlot) m_WeaponSlot->SetData(weapon.m_WPTIndex);
    if (m_StarSprite) m_StarSprite->setSpriteName(GrowthStyle::StarSprite(weapon.m_iCurUpGrade));
    // The level comes from experience, which an upgrade leaves alone, while the cap has already
    // grown: a weapon upgraded at level 40 of 40 reads "40/50".
    if (m_LevelLabel)
        m_LevelLabel->setText(std::to_string(stat->GetLevel(weapon.m_iCurExp)) + "/" +
                              std::to_string(stat->GetMaxLevel(weapon)));
    // Offset 0 is the weapon as it stands after the upgrade and -1 the same weapon one upgrade
    // earlier. With attacks of 150 and 138 the gain label reads "+12 ATK".
    const int attack = stat->GetATK(weapon, 0);
    if (m_ATKUpLabel) m_ATKUpLabel->setText("+" + std::to_string(attack - stat->GetATK(weapon, -1)) + " ATK");
    // Taken from the upgrade window's constant so that its preview and this result promise the
    // same step.
    if (m_LevelUpLabel) m_LevelUpLabel->setText("+" + std::to_string(WeaponUpgradeWindow::kCapStep));
    if (m_ATKLabel) m_ATKLabel->setText(std::to_string(attack));
}

void WeaponUpgradeResultWindow::PlayEffect() {
    // CloseWindow does not cancel the delayed call, so a window closed within the first half
    // second gets here hidden and must stay silent.
    if (!m_isVisible) return;
    auto& tweens = engine::Engine::current().tweens();
    for (engine::Label* label : {m_LevelUpLabel, m_ATKUpLabel}) {
        if (!label) continue;
        label->gameObject().setActive(true);
        // Moves from the 0 set by OpenWindow up to 18 inside the holder, so the level gain ends at
        // -46 + 18 = -28 on the card.
        tweens.moveLocalY(label->gameObject(), kRiseY, kRiseSeconds).ease(engine::Ease::OutQuart);
    }
    WeaponParts::Restart(m_SummonEffect);
    if (Main::m_SFXManager) Main::m_SFXManager->PlaySound(kRevealSound);
}

void WeaponUpgradeResultWindow::CloseWindow() {
    // A second click during closing does not close the frame again. The weapon stays held until
    // the next opening replaces it.
    if (!m_isVisible) return;
    m_Frame.Close();
    m_isVisible = false;
}
