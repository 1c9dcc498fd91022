#pragma once
// The point counter in the left half of the top strip (see CurrencyCounter). The room-state machine
// opens it in the lobby; it follows every change of the points the profile announces.
#include "game/economy/CurrencyCounter.h"

class PointWindow : public CurrencyCounter {
  public:
    PointWindow();

    // Builds the counter under the interface root (hidden), fills Main::m_PointWindow and returns the
    // window's root object.
    static engine::GameObject& Build(engine::GameObject& uiRoot);

    // Also refreshes the amount, which may have changed without a refresh (the login fills the profile
    // directly).
    void OpenWindow() override;

  protected:
    int64_t CurrentAmount() const override;
};
