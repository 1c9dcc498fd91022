#pragma once
// The game's start-up component and its registry. Every manager and window of the scene is one
// long-lived component, and every cross-component access goes through a static slot of Main.
//
// Filling the slots: whoever creates a component for the scene (the window builders and the scene
// builder, standing in for references set in an editor) registers it in its slot right away, e.g.
//     auto& window = root.addComponent<OptionWindow>();
//     Main::Register(Main::m_OptionWindow, window);
// Slots are filled before Main's Awake and never changed afterwards; a slot whose component does not
// exist (yet) stays null, and every reader checks for null. A registered component empties its slot
// when it is destroyed (RegisteredComponent), so no slot outlives its component; Main::ClearSlots
// empties all of them and resets the clock, for tests between runs. A new slot is one line of
// MainSlots.def, which declares, defines and clears it.
//
// Each frame Main counts down the automatic save, advances the server clock by the wall clock and
// handles the back key (see BackKeyHandler). Pausing after login stamps the profile's pause time and
// saves; resuming credits the reward points of the time away. Before login both do nothing.
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/guard/CheatDetector.h"
#include "engine/guard/SpeedHackDetector.h"
#include "game/core/RegisteredComponent.h"

namespace engine {
class GameObject;
}

#define MAIN_SLOT(Type, Slot) class Type;
#include "game/core/MainSlots.def"
#undef MAIN_SLOT

class Main : public engine::Component {
  public:
    static constexpr float kAutoSaveInterval = 300.f;
    static constexpr float kFrameRate = 30.f;

    // Component slots, one per process (the list is in MainSlots.def).
#define MAIN_SLOT(Type, Slot) static Type* Slot;
#include "game/core/MainSlots.def"
#undef MAIN_SLOT

    // The server's clock: seconds since 1970-01-01 00:00 UTC, with fraction. Set by the login reply,
    // advanced every frame by the wall clock; meaningless before login.
    static double m_ServerTime;
    // The device's local wall-clock reading (engine WallClock::localSeconds) at the previous frame.
    static double m_LastCheckTime;
    // Set by the login reply when the installed app is too old; while set the back key does nothing.
    static bool m_MustUpdate;
    // The object that holds the interface (the "UI Root (2D)" object); our stand-in for the UI camera.
    static engine::GameObject* m_UICamera;

    // Time left until the next automatic save.
    float m_fAutoSaveTime = kAutoSaveInterval;
    // Saves Main has asked the profile for (automatic and on pause), for the debug overlay and tests.
    int m_SaveRequestCount = 0;

    // Stores a component in its slot, e.g. Main::Register(Main::m_OptionWindow, window). The component
    // empties the slot again when it is destroyed, as long as the slot still holds it.
    template <class T>
    static void Register(T*& slot, T& component) {
        static_assert(std::is_base_of_v<RegisteredComponent, T>,
                      "a registry slot holds a RegisteredComponent");
        slot = &component;
        static_cast<RegisteredComponent&>(component).Remember(
            {&slot, [](void* s, const RegisteredComponent& c) {
                 T*& held = *static_cast<T**>(s);
                 if (held == &c) held = nullptr;
             }});
    }

    // Empties every slot and resets the server clock, the last check time and m_MustUpdate.
    static void ClearSlots();
    // The names of the component slots that hold a component, in list order.
    static std::vector<std::string_view> FilledSlots();

    // The reaction to a detected cheat: speed hacks and tampered guarded numbers are reported to the
    // server (when the server layer exists) and quit the app. Installed as the CheatDetector callback.
    static void OnCheatDetected(engine::CheatKind kind);

  protected:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

  private:
    // Asks the profile to save, but only once the login has completed: a login that failed part-way
    // leaves a half-loaded profile that must never overwrite the stored one.
    void RequestSave();
    void tickAutoSave(float deltaTime);
    void tickServerClock();

    bool m_CheatCallbackInstalled = false;
    // Compares the frame clock with the wall clock every frame. Not fed on a manual frame clock
    // (tests, headless runs), whose time runs as fast as the frames are computed on purpose.
    engine::SpeedHackDetector m_SpeedHackDetector;
};
