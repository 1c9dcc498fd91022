#include "game/ui/SelfDisable.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"

// The time is checked each frame rather than scheduled at enable time: the first enable happens as
// the component is attached, before the scene has set m_DisableTime.
void SelfDisable::OnEnable() {
    enabledAt_ = engine::Engine::current().time().time;
}

void SelfDisable::Update() {
    if (engine::Engine::current().time().time + 1e-6 >= enabledAt_ + m_DisableTime)
        gameObject().setActive(false);
}
