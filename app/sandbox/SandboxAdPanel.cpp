/*
 * Builds a hidden full-screen panel and runs one advertisement at a time on it. Play stores the
 * request and its callback, Update counts the time down, and ShowCountdown works out from the time
 * left what is visible. Both buttons and the back key finish in End, which hides the panel and
 * reports the ending. Build has to come first, since it fills the widget pointers and the list of
 * fixed labels that Play translates again.
 */
#include "app/sandbox/SandboxAdPanel.h"

#include <cmath>
#include <string>

#include "app/sandbox/SandboxCaptions.h"
#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "game/core/CommonFuctions.h"

namespace {

// Higher than the checkout sheet, whose panels use 980 and 981, so the two depth ranges stay
// apart.
constexpr int kDepth = 990;
const engine::Color kWhite = engine::Color::white();
const engine::Color kSoft = engine::Color{1, 1, 1, 0.75f};

engine::Label& AddText(engine::GameObject& parent, const char* name, engine::Vec3 at, float size, float width,
                       engine::Color color = kWhite) {
    engine::Label& label = WindowParts::AddLabel(
        parent, {.name = name, .fontSize = size, .position = at, .depth = 5, .size = {width, 0}});
    label.setColor(color);
    label.setShadow(true, engine::Color{0, 0, 0, 0.7f});
    return label;
}

}  // namespace

engine::GameObject& SandboxAdPanel::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = uiRoot.createChild("SandboxAdPanel");
    auto& panel = root.addComponent<SandboxAdPanel>();
    engine::GameObject& screen = root.createChild("Panel");
    screen.addComponent<engine::Panel>().setDepth(kDepth);
    panel.m_Panel = &screen;
    engine::GameObject& backdrop = WindowParts::AddBlockingBackdrop(screen, 1.f, kDepth);
    (void)backdrop;
    engine::Sprite& poster = WindowParts::AddSprite(screen, {.name = "Poster",
                                                             .sprite = "sandbox_ad_poster",
                                                             .size = {640, 900},
                                                             .position = {0, 0, 0},
                                                             .depth = 2});
    panel.m_Poster = &poster.gameObject();
    WindowParts::AddSprite(screen, {.name = "Steam",
                                    .sprite = "sandbox_ad_steam",
                                    .size = {220, 220},
                                    .position = {0, 150, 0},
                                    .depth = 3});
    panel.Fix(AddText(screen, "Headline", {0, -250, 0}, 52, 560), SandboxCaptions::kAdHeadline);
    // Fix was handed the label directly, so it is looked up again by name; the name has to match
    // the one above because the result is used without a null check.
    screen.find("Headline")->getComponent<engine::Label>()->setBold(true);
    panel.Fix(AddText(screen, "Tagline", {0, -320, 0}, 28, 560), SandboxCaptions::kAdTagline);

    engine::GameObject& top = screen.createChild("Top");
    top.setLocalPosition({0, 520, 0});
    WindowParts::AnchorTo(top, engine::ScreenAnchor::Edge::Top);
    engine::Label& tag = AddText(top, "AdTag", {-200, 0, 0}, 22, 200, kSoft);
    tag.setAlignment(engine::HAlign::Left);
    panel.Fix(tag, SandboxCaptions::kAdvertisement);
    panel.m_Countdown = &AddText(top, "Countdown", {120, 0, 0}, 24, 300);
    panel.m_Countdown->setAlignment(engine::HAlign::Right);
    engine::Sprite& close = WindowParts::AddSprite(top, {.name = "AdCloseBtn",
                                                         .sprite = "sandbox_ad_close",
                                                         .size = {64, 64},
                                                         .position = {264, 0, 0},
                                                         .depth = 6});
    // The capture refers to the component on the root, not to a local of Build, so it remains
    // valid for as long as that component lives.
    close.gameObject().addComponent<engine::Button>().addOnClick([&panel] { panel.ClickClose(); });
    panel.m_CloseBtn = &close.gameObject();

    engine::GameObject& bottom = screen.createChild("Bottom");
    bottom.setLocalPosition({0, -520, 0});
    WindowParts::AnchorTo(bottom, engine::ScreenAnchor::Edge::Bottom);
    engine::Label& skip = AddText(bottom, "AdSkipBtn", {0, 0, 0}, 22, 360, kSoft);
    skip.gameObject().addComponent<engine::Button>().addOnClick([&panel] { panel.ClickSkip(); });
    panel.Fix(skip, SandboxCaptions::kSkip);
    panel.m_SkipBtn = &skip.gameObject();
    panel.m_Earned = &AddText(bottom, "Earned", {0, 60, 0}, 30, 500);
    panel.Fix(*panel.m_Earned, SandboxCaptions::kRewardEarned);
    screen.setActive(false);
    return root;
}

// Keeps the addresses of both arguments: the caption has to be a lasting object, such as the
// SandboxCaptions constants, and the label has to live as long as the list is used.
void SandboxAdPanel::Fix(engine::Label& label, const Caption& caption) {
    label.setText(WindowParts::Text(caption));
    m_Fixed.emplace_back(&label, &caption);
}

void SandboxAdPanel::Play(const Ad& ad, std::function<void(Ending)> done) {
    if (m_Playing) {
        // A second request leaves the running advertisement alone and is answered with Failed
        // through a zero-delay call, so the callback does not run inside Play itself.
        engine::Engine::current().tweens().delayedCall(0.f, [done] {
            if (done) done(Ending::Failed);
        });
        return;
    }
    // The language may have changed since Build, so the fixed texts are looked up again for each
    // advertisement.
    for (auto& [label, caption] : m_Fixed) label->setText(WindowParts::Text(*caption));
    m_Playing = true;
    m_Rewarded = ad.rewarded;
    m_Left = ad.seconds;
    m_Elapsed = 0;
    m_Done = std::move(done);
    if (m_Panel) m_Panel->setActive(true);
    ShowCountdown();
}

void SandboxAdPanel::ShowCountdown() {
    // With zero or negative seconds this is already true on the call from Play, and the close
    // button shows at once.
    const bool over = m_Left <= 0;
    if (m_CloseBtn) m_CloseBtn->setActive(over);
    if (m_SkipBtn) m_SkipBtn->setActive(!over);
    if (m_Earned) m_Earned->gameObject().setActive(over && m_Rewarded);
    if (m_Countdown) {
        m_Countdown->gameObject().setActive(!over);
        // Rounding up keeps the number at 1 or more while time is left: 4.2 s shows 5 and 0.1 s
        // shows 1.
        const std::string seconds = std::to_string(static_cast<int>(std::ceil(m_Left)));
        m_Countdown->setText(CommonFuctions::FormatText(
            WindowParts::Text(m_Rewarded ? SandboxCaptions::kRewardIn : SandboxCaptions::kVideoIn), seconds));
    }
}

void SandboxAdPanel::ClickClose() {
    if (finished()) End(Ending::Completed);
}

void SandboxAdPanel::ClickSkip() {
    if (m_Playing && !finished()) End(Ending::ClosedEarly);
}

void SandboxAdPanel::End(Ending ending) {
    // The state is cleared and the callback moved out before it is called, so the callback may
    // start the next advertisement; clearing afterwards would wipe the new request.
    m_Playing = false;
    if (m_Panel) m_Panel->setActive(false);
    auto done = std::move(m_Done);
    m_Done = nullptr;
    if (done) done(ending);
}

void SandboxAdPanel::Update() {
    if (!m_Playing) return;
    engine::Engine& eng = engine::Engine::current();
    if (eng.input().takeKey(engine::Key::Back)) {
        End(finished() ? Ending::Completed : Ending::ClosedEarly);
        // Without this return, an advertisement started by the callback would lose this frame's
        // time.
        return;
    }
    const float dt = eng.time().deltaTime;
    m_Elapsed += dt;
    if (m_Left > 0) m_Left = std::max(0.f, m_Left - dt);
    // The stand-in video: the poster breathes slowly while it plays.
    if (m_Poster) {
        // The scale swings between 0.97 and 1.03, one breath taking about 3.1 s, and goes on after
        // the countdown until the panel is closed.
        const float s = 1.f + 0.03f * std::sin(m_Elapsed * 2.f);
        m_Poster->setLocalScale({s, s, 1});
    }
    ShowCountdown();
}
