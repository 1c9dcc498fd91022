/*
 * Restarts a scale and an alpha tween whenever its object is switched on and cancels them when it
 * is switched off; a burst runs once, a pulse swings back and forth.
 */
#include "game/battle/EffectFlash.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"

void EffectFlash::OnEnable() {
    engine::GameObject& object = gameObject();
    engine::TweenManager& tweens = engine::Engine::current().tweens();
    // Leftover tweens would compete with the new ones for the same scale and alpha.
    tweens.cancelAll(object);
    object.setLocalScale({m_StartScale, m_StartScale, 1});
    if (m_Style == Style::Burst) {
        tweens.scale(object, {m_EndScale, m_EndScale, 1}, m_Duration).ease(engine::Ease::OutQuad);
        tweens.alpha(object, 1, 0, m_Duration).ease(engine::Ease::InQuad);
    } else {
        tweens.scale(object, {m_EndScale, m_EndScale, 1}, m_Duration).loop(engine::LoopType::PingPong);
        tweens.alpha(object, 1, 0.55f, m_Duration).loop(engine::LoopType::PingPong);
    }
}

void EffectFlash::OnDisable() {
    if (engine::Engine::hasCurrent()) engine::Engine::current().tweens().cancelAll(gameObject());
}
