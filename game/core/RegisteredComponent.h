#pragma once
// A component that a registry slot of Main may hold. Main::Register stores it in its slot and the
// component remembers the slot; when the component is destroyed it empties every slot that still
// holds it (a slot that has been given another component since is left alone). So no slot outlives
// its component, and no component clears its own slot by hand.
#include <vector>

#include "engine/core/Component.h"

class RegisteredComponent : public engine::Component {
  public:
    // Also empties the slots of a component freed without being destroyed first (a scene torn down
    // whole).
    ~RegisteredComponent() override;

  protected:
    // Empties the slots at once, whether or not the component ever woke, so readers later in the
    // same frame find the slot empty.
    void OnDestroying() final;

  private:
    friend class Main;
    struct Registration {
        void* slot;  // a slot of Main whose type is the registering component's type
        void (*clearIfHolds)(void* slot, const RegisteredComponent& component);
    };
    void Remember(Registration registration) { m_Registrations.push_back(registration); }
    void ForgetSlots();

    std::vector<Registration> m_Registrations;
};
