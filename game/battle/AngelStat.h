#pragma once
// The angel's stats: registered like the other stat holders, with no behaviour (nothing reads it).
#include "game/core/RegisteredComponent.h"

class AngelStat : public RegisteredComponent {
  public:
    // Creates the object "AngelStat" under parent with this component and fills Main::m_AngelStat.
    static AngelStat& Build(engine::GameObject& parent);

    // The angel's initialisation: does nothing.
    void Init() {}
};
