/*
 * Turns an object's world position into a screen point and queues pointer events there, with a
 * pointer id of its own.
 */
#include "app/autoplay/AutoTap.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

namespace {
// A finger of its own, so a held press never meets the battle taps of pointer 0.
constexpr int kPointerId = 7;
}  // namespace

bool AutoTap::Shown(const engine::GameObject* object) {
    return object && object->activeInHierarchy();
}

engine::Vec2 AutoTap::ScreenPoint(const engine::GameObject& object) {
    const engine::Vec3 at = object.worldPosition();
    return engine::Engine::current().screen().canvasToScreen({at.x, at.y});
}

bool AutoTap::Tap(const engine::GameObject* object) {
    if (!Shown(object)) return false;
    engine::Engine::current().input().queueTap(ScreenPoint(*object), kPointerId);
    return true;
}

bool AutoTap::Press(const engine::GameObject* object) {
    if (!Shown(object)) return false;
    engine::Engine::current().input().queuePointer(
        {engine::PointerPhase::Down, ScreenPoint(*object), kPointerId});
    return true;
}

// Unlike Tap and Press, this does not ask whether the object is shown: a finger that went down
// must come up even if the object was hidden meanwhile. Only a null object is refused, since it
// gives no point.
void AutoTap::Release(const engine::GameObject* object) {
    if (!object) return;
    engine::Engine::current().input().queuePointer(
        {engine::PointerPhase::Up, ScreenPoint(*object), kPointerId});
}
