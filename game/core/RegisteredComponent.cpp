/*
 * The destructor and OnDestroying both go through ForgetSlots, which clears its list, so a second
 * pass finds nothing to do.
 */
#include "game/core/RegisteredComponent.h"

RegisteredComponent::~RegisteredComponent() {
    ForgetSlots();
}

void RegisteredComponent::OnDestroying() {
    ForgetSlots();
}

void RegisteredComponent::ForgetSlots() {
    for (const Registration& r : m_Registrations) r.clearIfHolds(r.slot, *this);
    m_Registrations.clear();
}
