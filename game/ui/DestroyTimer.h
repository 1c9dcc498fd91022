#pragma once
// Destroys the owner's object after a delay; the wait ends with the owner.
namespace engine {
class Component;
}

namespace game::ui {

void destroyAfter(engine::Component& owner, float seconds);

}  // namespace game::ui
