/*
 * Shows the HP and MP held by Main::m_MyStat. Callers push changes through UpdateHPBar and
 * UpdateMPGauge, which move the front sliders at once, while Update lets the trailing sliders
 * chase the same fractions frame by frame. m_LastHP links one HP refresh to the next: the
 * difference decides whether a heal or a damage pop-up plays.
 */
#include "game/battle/MyHPBar.h"

#include <string>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/battle/MyStat.h"
#include "game/battle/StageWindow.h"
#include "game/core/Main.h"
#include "game/ui/UiTweens.h"

namespace {
// A maximum of 0, which MyStat holds until its stats are computed, gives an empty bar instead of a
// division by zero.
float Fraction(float current, float maximum) {
    return maximum > 0 ? current / maximum : 0.f;
}

void SetSlider(engine::Slider* slider, float value) {
    if (slider) slider->setValue(value);
}
}  // namespace

// With rate 0.1, a bar at 1.0 chasing 0.5 goes to 0.95, then 0.905; one at 0.3 chasing 0.8 lands
// on 0.8 in one step.
float MyHPBar::Trail(float shown, float target, float rate) {
    if (shown < target) return target;
    return shown + (target - shown) * rate;
}

void MyHPBar::Reset() {
    MyStat* stat = Main::m_MyStat;
    if (m_LevelLabel) m_LevelLabel->setText(stat ? std::to_string(int{stat->m_iLevel}) : "");
    if (m_AddHPLabel) m_AddHPLabel->setText("");
    if (m_MinHPLabel) m_MinHPLabel->setText("");
    // Set before UpdateHPBar so that the change it computes is 0 and opening the bar pops nothing
    // up.
    m_LastHP = stat ? float{stat->m_CurHP} : 0.f;
    UpdateHPBar();
}

void MyHPBar::UpdateHPBar() {
    MyStat* stat = Main::m_MyStat;
    if (!stat) return;
    const float hp = stat->m_CurHP;
    if (m_HPLabel) m_HPLabel->setText(std::to_string(static_cast<long long>(hp)));
    SetSlider(m_HPBar, Fraction(hp, stat->m_MaxHP));
    const float change = hp - m_LastHP;
    m_LastHP = hp;
    if (change == 0) return;
    // Truncation makes -12.7 read "-12". The number carries its own minus sign, so only the heal
    // branch adds a prefix.
    const long long shown = static_cast<long long>(change);
    if (change > 0) {
        if (m_AddHPLabel) m_AddHPLabel->setText("+" + std::to_string(shown));
        PopUp(m_AddHPLabel, m_AddHPPanel, true);
    } else {
        if (m_MinHPLabel) m_MinHPLabel->setText(std::to_string(shown));
        PopUp(m_MinHPLabel, m_MinHPPanel, false);
    }
}

void MyHPBar::PopUp(engine::Label* label, engine::GameObject* panel, bool heal) {
    auto& tweens = engine::Engine::current().tweens();
    if (label) {
        engine::GameObject& object = label->gameObject();
        // Drops the rise of an earlier pop-up, so a quick second hit starts again from y 0.
        tweens.cancelAll(object);
        engine::Vec3 p = object.localPosition();
        object.setLocalPosition({p.x, 0, p.z});
        tweens.moveLocalY(object, kPopUpY, kPopUpInSeconds);
    }
    if (!panel) return;
    tweens.cancelAll(*panel);
    panel->setActive(true);
    tweens.alpha(*panel, 0, 1, kPopUpInSeconds);
    // The delay runs from the start of the fade-in, so the panel is fully visible for about 0.75 s
    // before it fades out.
    tweens.delayedCall(
        kPopUpHoldSeconds, [this, heal] { heal ? HideAddHP() : HideMinHP(); }, panel);
}

void MyHPBar::HideAddHP() {
    if (m_AddHPPanel) engine::Engine::current().tweens().alpha(*m_AddHPPanel, 1, 0, kPopUpOutSeconds);
}

void MyHPBar::HideMinHP() {
    if (m_MinHPPanel) engine::Engine::current().tweens().alpha(*m_MinHPPanel, 1, 0, kPopUpOutSeconds);
}

void MyHPBar::UpdateMPGauge() {
    if (MyStat* stat = Main::m_MyStat) SetSlider(m_MPBar, Fraction(stat->m_CurMP, stat->m_MaxMP));
}

void MyHPBar::Update() {
    StageWindow* window = Main::m_StageWindow;
    MyStat* stat = Main::m_MyStat;
    if (!window || !window->m_isVisible || !stat) return;
    m_fLerpHPValue = Trail(m_fLerpHPValue, Fraction(stat->m_CurHP, stat->m_MaxHP), kTrailRate);
    SetSlider(m_HPBarLerp, m_fLerpHPValue);
    m_fLerpMPValue = Trail(m_fLerpMPValue, Fraction(stat->m_CurMP, stat->m_MaxMP), kTrailRate);
    SetSlider(m_MPBarLerp, m_fLerpMPValue);
}

// The delayed hide captures this, so it must not outlive the component. At shutdown the engine may
// already be gone, hence the first check.
void MyHPBar::OnDestroy() {
    if (!engine::Engine::hasCurrent()) return;
    auto& tweens = engine::Engine::current().tweens();
    if (m_AddHPPanel) tweens.cancelAll(*m_AddHPPanel);
    if (m_MinHPPanel) tweens.cancelAll(*m_MinHPPanel);
}
