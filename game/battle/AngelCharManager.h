#pragma once
// The angel on the battle field: registered like the other character managers, with no behaviour.
#include "game/core/RegisteredComponent.h"

class AngelCharManager : public RegisteredComponent {
  public:
    // Creates the object "AngelCharManager" under parent with this component and fills
    // Main::m_AngelCharManager.
    static AngelCharManager& Build(engine::GameObject& parent);
};
