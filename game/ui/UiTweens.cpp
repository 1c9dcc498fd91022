/*
 * Small null-tolerant helpers over game objects and the engine's tween system. The opacity setter
 * passes through the liveness check first, and delayed deactivation is registered under the panel
 * itself.
 */
#include "game/ui/UiTweens.h"

#include "engine/app/Engine.h"
#include "engine/core/AlphaHolder.h"
#include "engine/core/GameObject.h"

namespace game::ui {

void setAlphaOf(engine::GameObject* object, float alpha) {
    if (!isLive(object)) return;
    if (auto* holder = object->getComponent<engine::AlphaHolder>()) holder->setAlpha(alpha);
}

void deactivateLater(engine::GameObject& panel, float seconds) {
    // The lambda holds the panel by reference, so the call is tied to the panel as its owner.
    engine::Engine::current()
        .tweens()
        .delayedCall(
            seconds, [&panel] { panel.setActive(false); }, &panel)
        .runWhileInactive();
}

bool isLive(const engine::GameObject* object) {
    return object && !object->isDestroyed();
}

}  // namespace game::ui
