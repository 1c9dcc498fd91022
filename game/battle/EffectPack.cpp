/*
 * Lists the object's direct children and restarts the first one whose name matches the request.
 */
#include "game/battle/EffectPack.h"

#include "engine/core/GameObject.h"

void EffectPack::Awake() {
    CollectEffects();
}

void EffectPack::CollectEffects() {
    // Cleared first so that collecting again does not list a child twice. The list holds plain
    // pointers and does not own the effects.
    m_EffectList.clear();
    for (const auto& child : gameObject().children()) m_EffectList.push_back(child.get());
}

void EffectPack::PlayEffect(std::string_view name) {
    if (name.empty()) return;
    for (engine::GameObject* effect : m_EffectList) {
        if (effect && effect->name() == name) {
            Retrigger(effect);
            return;
        }
    }
}

void EffectPack::Retrigger(engine::GameObject* effect) {
    if (!effect) return;
    effect->setActive(false);
    effect->setActive(true);
}
