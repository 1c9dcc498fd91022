#pragma once
// The jewel counter in the right half of the top strip (see CurrencyCounter). Windows that spend or
// pay jewels (options, game over) open it beside them; it follows every change of the jewels the
// profile announces. Its pop-up also fades in from nothing on every change, quick ones included.
#include "game/economy/CurrencyCounter.h"

class JewelWindow : public CurrencyCounter {
  public:
    JewelWindow();

    // Builds the counter under the interface root (hidden), fills Main::m_JewelWindow and returns the
    // window's root object.
    static engine::GameObject& Build(engine::GameObject& uiRoot);

    // Refreshes the amount, then slides the pill in (nothing when already visible).
    void OpenWindow() override;

  protected:
    int64_t CurrentAmount() const override;
    void StartExtraPopUp() override;
};
