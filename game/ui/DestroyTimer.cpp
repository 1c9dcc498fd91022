/*
 * Starts a routine that waits and then destroys the object.
 */
#include "game/ui/DestroyTimer.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"

namespace game::ui {

namespace {
engine::Routine destroyRoutine(engine::GameObject& object, float seconds) {
    co_await engine::WaitSeconds{seconds};
    object.destroy();
}
}  // namespace

void destroyAfter(engine::Component& owner, float seconds) {
    // Passing the owner ends the wait with it, so the object reference does not outlive its
    // object.
    engine::Engine::current().routines().start(destroyRoutine(owner.gameObject(), seconds), &owner);
}

}  // namespace game::ui
