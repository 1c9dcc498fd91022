/*
 * Both directions first cancel what is animating the panel and its backdrop, then set a fixed
 * start state, so a call in the middle of the opposite animation takes over cleanly from known
 * values.
 */
#include "game/ui/PanelShowManager_Scale.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "game/ui/UiTweens.h"

using game::ui::uniformScale;

namespace {
constexpr float kShowSeconds = 0.5f;
constexpr float kHideSeconds = 0.2f;
}  // namespace

void PanelShowManager_Scale::Show() {
    engine::GameObject& panel = gameObject();
    auto& tweens = engine::Engine::current().tweens();
    tweens.cancelAll(panel);
    // The tween is given only its target, so the starting scale must be set before it is created.
    panel.setLocalScale(uniformScale(1.5f));
    tweens.scale(panel, uniformScale(1), kShowSeconds).ease(engine::Ease::OutQuart);
    panel.setActive(true);
    if (game::ui::isLive(m_BlackBGPanel)) {
        tweens.cancelAll(*m_BlackBGPanel);
        tweens.alpha(*m_BlackBGPanel, 0, 1, kShowSeconds);
    }
}

void PanelShowManager_Scale::Hide() {
    engine::GameObject& panel = gameObject();
    auto& tweens = engine::Engine::current().tweens();
    tweens.cancelAll(panel);
    if (game::ui::isLive(m_BlackBGPanel)) {
        tweens.cancelAll(*m_BlackBGPanel);
        tweens.alpha(*m_BlackBGPanel, 1, 0, kHideSeconds);
    }
    // A Hide during the pop-in, say at scale 1.2, jumps to 1 before it shrinks.
    panel.setLocalScale(uniformScale(1));
    tweens.scale(panel, uniformScale(0.8f), kHideSeconds).ease(engine::Ease::OutQuart);
    // Uses the same time as the shrink, so the panel stays active while it plays.
    game::ui::deactivateLater(panel, kHideSeconds);
}
