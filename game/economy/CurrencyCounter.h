#pragma once
// The shared behaviour of the two currency counters in the top strip (PointWindow, JewelWindow): a
// pill with the amount and a short pop-up of the change since the last settled display.
//
// UpdateText shows the current amount and pops up the difference to m_iOldPoint ("+d" in cyan, "d" in
// orange, nothing for 0). A change within kQuickSeconds of the previous one starts the pop-up near its
// rest position already shown, so quick gains read as one growing total. One second after the last
// change the display settles: m_iOldPoint takes the amount and the pop-up fades out. The very first
// refresh only takes the amount (no pop-up). Opening and closing slide the pill in from / out to its
// side of the screen.
#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/tween/TweenManager.h"
#include "game/core/RegisteredComponent.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine
class PanelShowManager_Side;
struct ProfileChange;

class CurrencyCounter : public RegisteredComponent {
  public:
    static constexpr float kQuickSeconds = 0.25f;
    static constexpr float kSettleSeconds = 1.f;
    static constexpr float kQuickStartY = 20.f;
    static constexpr float kRestY = 21.f;
    static constexpr float kQuickRiseSeconds = 0.1f;
    static constexpr float kRiseSeconds = 0.5f;
    static constexpr float kFadeSeconds = 0.5f;

    // The pop-up text of a difference: "+d" above 0, "d" below, empty for 0.
    static std::string ChangeText(int64_t difference);
    // The pop-up colour: cyan (78, 243, 255) for a gain, orange (255, 118, 78) otherwise.
    static engine::Color ChangeColor(int64_t difference);

    // Refreshes the amount and pops up the difference to the last settled amount (see above).
    void UpdateText();
    // The gain pulse of the pill: scale 1.2 back to 1 in 0.2 s (quartic ease-out); none while hidden.
    void Pulse();
    // Does nothing when visible: slides the pill in and marks it visible.
    virtual void OpenWindow();
    // Does nothing when hidden: slides the pill out.
    void CloseWindow();

    int64_t m_iOldPoint = 0;
    // App time of the last change; far in the past until the first one.
    double m_fLastUpdateTime = -1000;
    bool m_isFirstOpen = true;
    bool m_isVisible = false;

    engine::GameObject* m_MainPanel = nullptr;  // the sliding pill
    PanelShowManager_Side* m_PanelShowManager = nullptr;
    engine::GameObject* m_PulseRoot = nullptr;  // the pill's body, scaled by the pulse
    engine::Label* m_PointLabel = nullptr;      // the amount
    engine::Label* m_ChangeLabel = nullptr;     // the pop-up of the change

  protected:
    // Refreshes the counter on every change the profile announces on the signal, pulsing on a gain.
    void Follow(engine::Signal<ProfileChange>& changed);
    // The amount this counter shows, from the profile (0 without one).
    virtual int64_t CurrentAmount() const = 0;
    // Extra pop-up animation of a counter, started with the others.
    virtual void StartExtraPopUp() {}

    // Where the pop-up of a change floats: under the pill, or beside it on its right (the point
    // counter, which has the battle's HP bar under it).
    enum class ChangePlace { Below, Right };
    struct PillOptions {
        const char* icon;
        float x;  // resting place in the top strip
        bool enterFromLeft;
        ChangePlace change = ChangePlace::Below;
    };
    // Builds the pill under the counter's own object (hidden), with the icon on its left.
    static void BuildPill(CurrencyCounter& counter, const PillOptions& options);

  private:
    void StartPopUp(bool quick);
    void Settle();

    engine::TweenId m_PulseTween = 0;
};
