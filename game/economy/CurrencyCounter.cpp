/*
 * Builds the pill of a currency counter and drives its number, its change pop-up and its pulse. A
 * profile change runs UpdateText, which compares the current amount with m_iOldPoint, restarts the
 * pop-up and schedules Settle, which moves m_iOldPoint forward. BuildPill has to fill the label
 * pointers before a refresh shows anything. Opening and closing keep m_isVisible in step with the
 * panel, and Pulse relies on that flag.
 */
#include "game/economy/CurrencyCounter.h"

#include <string>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "game/core/WindowParts.h"
#include "game/profile/UserData.h"
#include "game/ui/PanelShowManager_Side.h"

namespace {

constexpr int kPanelDepth = 610;
constexpr float kStripY = 536.f;
constexpr engine::Vec2 kPillSize{230, 40};
// The pop-up floats just under the pill, or beside it rising to the pill's middle.
constexpr engine::Vec3 kChangeBelow{14, -52, 0};
// The x offset is 115 (half the pill) + 6 (gap) + 42 (half of kChangeRightWidth) = 163, so a
// change of the width needs a change of the 42 too.
constexpr engine::Vec3 kChangeRight{kPillSize.x / 2 + 6 + 42, -14, 0};
constexpr float kChangeRightWidth = 84;

engine::TweenManager& Tweens() {
    return engine::Engine::current().tweens();
}

}  // namespace

std::string CurrencyCounter::ChangeText(int64_t difference) {
    if (difference == 0) return "";
    return difference > 0 ? "+" + std::to_string(difference) : std::to_string(difference);
}

// Zero falls into the orange branch, which does not show because ChangeText gives an empty text
// for it.
engine::Color CurrencyCounter::ChangeColor(int64_t difference) {
    return difference > 0 ? engine::Color::rgb255(78, 243, 255) : engine::Color::rgb255(255, 118, 78);
}

void CurrencyCounter::UpdateText() {
    if (!m_PointLabel || !m_ChangeLabel) return;
    const int64_t amount = CurrentAmount();
    // The difference is taken from the last settled amount, not the last shown one: with
    // m_iOldPoint at 100, refreshes at 110 and then 130 before settling show "+10" and then "+30".
    const int64_t difference = amount - m_iOldPoint;
    m_ChangeLabel->setText(ChangeText(difference));
    m_ChangeLabel->setColor(ChangeColor(difference));

    // Drops the rise, the fade and the pending Settle of the previous change, all of which are
    // tied to this label. Without it the older Settle would fade out the new pop-up too early.
    Tweens().cancelAll(m_ChangeLabel->gameObject());
    const double now = engine::Engine::current().time().time;
    // Must be worked out before the time is overwritten. Changes at 10.0 s and 10.2 s are 0.2 s
    // apart, so the second is quick; at 10.3 s it would not be.
    const bool quick = now - m_fLastUpdateTime < kQuickSeconds;
    m_fLastUpdateTime = now;
    StartPopUp(quick);

    m_PointLabel->setText(std::to_string(amount));
    if (m_isFirstOpen) {
        m_isFirstOpen = false;
        m_iOldPoint = amount;
        // The first refresh blanks the text after the pop-up has started, so its tweens run on an
        // empty label, and the loaded amount becomes the base of later differences.
        m_ChangeLabel->setText("");
    }
}

void CurrencyCounter::StartPopUp(bool quick) {
    engine::GameObject& label = m_ChangeLabel->gameObject();
    const engine::Vec3 p = label.localPosition();
    // A quick change starts at 20 and moves 1 unit in 0.1 s; any other starts at 0 and rises 21
    // units in 0.5 s.
    label.setLocalPosition({p.x, quick ? kQuickStartY : 0.f, p.z});
    auto& tweens = Tweens();
    tweens.moveLocalY(label, kRestY, quick ? kQuickRiseSeconds : kRiseSeconds);
    // For a quick change this runs from 1 to 1, which makes the label fully opaque even though the
    // fade-in just cancelled was at most half done.
    tweens.alpha(label, quick ? 1.f : 0.f, 1.f, kFadeSeconds);
    StartExtraPopUp();
    // Settles even while the pill is hidden, so a counter opened later starts from the right amount.
    tweens
        .delayedCall(
            kSettleSeconds, [this] { Settle(); }, &label)
        .runWhileInactive();
}

// Reads the amount afresh, so the next difference starts from what the profile holds now.
void CurrencyCounter::Settle() {
    m_iOldPoint = CurrentAmount();
    if (m_ChangeLabel) Tweens().alpha(m_ChangeLabel->gameObject(), 1.f, 0.f, kFadeSeconds);
}

// The previous tween id goes in and the new one is kept, so PulseDisplay knows about a pulse that
// may still be running.
void CurrencyCounter::Pulse() {
    // A hidden pill would hold the pulse until it is next shown (its tweens wait), so it skips it.
    if (m_PulseRoot && m_isVisible) m_PulseTween = UserData::PulseDisplay(*m_PulseRoot, m_PulseTween);
}

void CurrencyCounter::OpenWindow() {
    if (m_isVisible) return;
    if (m_PanelShowManager)
        m_PanelShowManager->Show();
    else if (m_MainPanel)
        m_MainPanel->setActive(true);
    m_isVisible = true;
}

void CurrencyCounter::CloseWindow() {
    if (!m_isVisible) return;
    if (m_PanelShowManager)
        m_PanelShowManager->Hide();
    else if (m_MainPanel)
        m_MainPanel->setActive(false);
    m_isVisible = false;
}

void CurrencyCounter::BuildPill(CurrencyCounter& counter, const PillOptions& options) {
    engine::GameObject& panel = counter.gameObject().createChild("Panel");
    panel.setLocalPosition({options.x, kStripY, 0});
    panel.addComponent<engine::Panel>().setDepth(kPanelDepth);
    WindowParts::AnchorTo(panel, engine::ScreenAnchor::Edge::Top);
    counter.m_MainPanel = &panel;
    auto& side = panel.addComponent<PanelShowManager_Side>();
    side.m_isLeftShow = options.enterFromLeft;
    counter.m_PanelShowManager = &side;

    // The body is separate from the panel so that the pulse scales one object while the side slide
    // works on the other.
    engine::GameObject& body = panel.createChild("Body");
    counter.m_PulseRoot = &body;
    WindowParts::AddSprite(body, {.name = "Pill", .sprite = "counter_pill", .size = kPillSize});
    WindowParts::AddSprite(body, {.name = "Icon",
                                  .sprite = options.icon,
                                  .size = {44, 44},
                                  .position = {-kPillSize.x / 2 + 20, 1, 0},
                                  .depth = 2});
    engine::Label& amount = WindowParts::AddLabel(body, {.name = "Amount",
                                                         .text = "0",
                                                         .fontSize = 26,
                                                         .position = {14, 1, 0},
                                                         .depth = 3,
                                                         .size = {170, 36}});
    amount.setAlignment(engine::HAlign::Right);
    amount.setBold(true);
    amount.setShadow(true);
    counter.m_PointLabel = &amount;

    // StartPopUp overwrites the label's own local y with values from 0 to 21, so the offset from
    // the pill has to sit on this parent object.
    engine::GameObject& anchor = body.createChild("ChangeAnchor");
    const bool beside = options.change == ChangePlace::Right;
    anchor.setLocalPosition(beside ? kChangeRight : kChangeBelow);
    engine::Label& change = WindowParts::AddLabel(
        anchor,
        {.name = "Change", .fontSize = 24, .depth = 4, .size = {beside ? kChangeRightWidth : 170, 30}});
    change.setAlignment(beside ? engine::HAlign::Left : engine::HAlign::Right);
    change.setBold(true);
    change.setShadow(true, engine::Color{0.05f, 0.02f, 0.12f, 0.85f});
    counter.m_ChangeLabel = &change;
    // Matches the initial m_isVisible of false; otherwise the first OpenWindow would find the pill
    // already showing.
    panel.setActive(false);
}

void CurrencyCounter::Follow(engine::Signal<ProfileChange>& changed) {
    // The pulse depends on the announced gain flag, not on the difference shown in the pop-up.
    changed.subscribe(*this, [this](const ProfileChange& change) {
        UpdateText();
        if (change.gain) Pulse();
    });
}
