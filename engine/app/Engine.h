#pragma once
// The engine context: owns the scene, the clocks and frame time, the routine scheduler, the tween
// manager, input, the screen and the backends. One Engine is current at a time; components reach
// it through Engine::current(). Windowed and headless runs differ only in the backends installed.
//
// One frame (step), in this order:
//   1. time      read the frame clock; deltaTime = elapsed, clamped to Time::maxDeltaTime
//   2. input     queued events become this frame's events
//   3. ui input  Input hooks: the UI root dispatches pointer events to widgets
//   4. start     Start on components that have not started
//   5. update    Update on every active component, in tree order
//   6. routines  timed waits, next-frame waits and conditions resume
//   7. tweens    tweens and delayed calls advance
//   8. draw      Draw hooks build the draw list; the render backend draws it (if any)
//   9. end       end-of-frame waits resume
//  10. free      objects destroyed during the frame are freed
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/routine/Scheduler.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"

namespace engine {

struct EngineConfig {
    std::shared_ptr<Clock> clock{};          // default: SteadyClock
    std::shared_ptr<WallClock> wallClock{};  // default: SystemWallClock
    std::string dataDir{};                   // default: the build's data folder
    std::string assetDir{};                  // default: the build's assets folder
    float maxDeltaTime = 1.f / 3.f;          // must be positive; anything else keeps the default (logged)
};

enum class FramePhase { Input, Draw };

class Engine {
  public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The newest live engine (engines may end in any order); throws std::logic_error when none.
    static Engine& current();
    static bool hasCurrent();

    Scene& scene() { return *scene_; }
    const Time& time() const { return time_; }
    Scheduler& routines() { return *scheduler_; }
    TweenManager& tweens() { return *tweens_; }
    Input& input() { return input_; }
    Screen& screen() { return screen_; }
    Resources& resources() { return *resources_; }
    Clock& clock() { return *clock_; }
    WallClock& wallClock() { return *wallClock_; }
    DrawList& drawList() { return drawList_; }
    // Whether a frame without a render backend still builds its draw list (default true: tests
    // read it). A headless run that draws nothing turns it off to save the frame's draw pass.
    void setBuildDrawListWithoutRenderer(bool build) { buildDrawListWithoutRenderer_ = build; }

    Audio& audio() { return *audio_; }
    void setAudio(std::unique_ptr<Audio> audio);
    // The render backend, or null when frames are not drawn.
    RenderBackend* renderer() { return renderer_.get(); }
    // Also sets the screen size to the backend's output size.
    void setRenderer(std::unique_ptr<RenderBackend> renderer);
    Platform& platform() { return *platform_; }
    void setPlatform(std::unique_ptr<Platform> platform);

    float targetFrameRate() const { return targetFrameRate_; }
    // Frames per second between 1 and 1000; anything else (zero, negative, not a number) means 30.
    void setTargetFrameRate(float fps) { targetFrameRate_ = fps >= 1 && fps <= 1000 ? fps : 30.f; }
    Color clearColor = Color::black();

    // Pause or resume the app: notifies every active component once per change.
    void setPaused(bool paused);
    bool paused() const { return paused_; }
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Runs one frame.
    void step();
    // Runs frames stepping a ManualClock by 1/targetFrameRate until app time reaches `seconds`.
    // Only valid when the engine was built with a ManualClock; returns false otherwise.
    bool runUntil(double seconds);

    // Hooks the UI layer installs; returns an id for removeHook. Hooks run in the order added; one
    // removed during its phase's pass does not run, one added during it runs from the next pass.
    int addHook(FramePhase phase, std::function<void()> hook);
    void removeHook(int id);

  private:
    void runHooks(FramePhase phase);

    std::shared_ptr<Clock> clock_;
    std::shared_ptr<WallClock> wallClock_;
    Time time_;
    double lastClock_ = 0;
    double startClock_ = 0;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<Resources> resources_;
    Input input_;
    Screen screen_;
    DrawList drawList_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<RenderBackend> renderer_;
    std::unique_ptr<Platform> platform_;
    struct Hook {
        int id;
        FramePhase phase;
        std::function<void()> fn;
    };
    std::vector<Hook> hooks_;
    int nextHookId_ = 1;
    float targetFrameRate_ = 30.f;
    bool paused_ = false;
    bool quitRequested_ = false;
    bool buildDrawListWithoutRenderer_ = true;
};

}  // namespace engine
