#pragma once
// The angel on the battle field: registered like the other character managers, with no behaviour.
#include "engine/core/Component.h"

class AngelCharManager : public engine::Component {
  public:
    // Creates the object "AngelCharManager" under parent with this component and fills
    // Main::m_AngelCharManager.
    static AngelCharManager& Build(engine::GameObject& parent);

  protected:
    void OnDestroy() override;
};
