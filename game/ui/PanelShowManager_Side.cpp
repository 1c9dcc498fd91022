/*
 * Slides the panel between its resting x and an off-side x, changing x only. The resting x is read
 * once, and both directions cancel earlier tweens on the panel and backdrop before starting their
 * own.
 */
#include "game/ui/PanelShowManager_Side.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "game/ui/UiTweens.h"

namespace {
constexpr float kSideX = 640.f;
constexpr float kShowSeconds = 0.3f;
constexpr float kHideSeconds = 0.5f;
constexpr float kBackdropFadeSeconds = 0.3f;
constexpr float kDeactivateAfter = 0.3f;
}  // namespace

float PanelShowManager_Side::sideX() const {
    return m_isLeftShow ? -kSideX : kSideX;
}

void PanelShowManager_Side::Show() {
    engine::GameObject& panel = gameObject();
    engine::Vec3 p = panel.localPosition();
    // Must run before the jump below, and only once: a later Show may find the panel still at the
    // side, and would store -640 or 640 as its resting x.
    if (!isInit) {
        isInit = true;
        m_fOffsetX = p.x;
    }
    panel.setLocalPosition({sideX(), p.y, p.z});
    auto& tweens = engine::Engine::current().tweens();
    tweens.cancelAll(panel);
    if (game::ui::isLive(m_BlackBGPanel)) tweens.cancelAll(*m_BlackBGPanel);
    tweens.moveLocalX(panel, m_fOffsetX, kShowSeconds).ease(engine::Ease::OutQuart);
    panel.setActive(true);
    game::ui::setAlphaOf(m_BlackBGPanel, 1);
}

void PanelShowManager_Side::Hide() {
    engine::GameObject& panel = gameObject();
    auto& tweens = engine::Engine::current().tweens();
    tweens.cancelAll(panel);
    if (game::ui::isLive(m_BlackBGPanel)) {
        tweens.cancelAll(*m_BlackBGPanel);
        tweens.alpha(*m_BlackBGPanel, 1, 0, kBackdropFadeSeconds);
    }
    tweens.moveLocalX(panel, sideX(), kHideSeconds).ease(engine::Ease::OutQuart);
    // This comes 0.2 s before the slide's full time. With OutQuart, 0.3 of 0.5 s already covers 1
    // - 0.4^4, about 97% of the way.
    game::ui::deactivateLater(panel, kDeactivateAfter);
}
