#pragma once
// Shared fixtures of the engine core tests: an engine on a manual clock and a component that
// records its lifecycle calls into a shared journal.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/time/Clock.h"

namespace coretest {

using Journal = std::vector<std::string>;

class Recorder : public engine::Component {
  public:
    Recorder(Journal& journal, std::string name) : journal_(&journal), name_(std::move(name)) {}
    ~Recorder() override {
        if (freed) *freed = true;
    }

    std::function<void()> onUpdate;  // runs inside Update, after recording it
    std::function<void()> onStart;
    std::function<void()> onDisable;
    std::function<void()> onDestroy;
    std::function<void(bool)> onPause;
    bool* freed = nullptr;  // set when the component is freed
    int updates = 0;

  protected:
    void Awake() override { note("Awake"); }
    void OnEnable() override { note("OnEnable"); }
    void Start() override {
        note("Start");
        if (onStart) onStart();
    }
    void Update() override {
        ++updates;
        note("Update");
        if (onUpdate) onUpdate();
    }
    void OnDisable() override {
        note("OnDisable");
        if (onDisable) onDisable();
    }
    void OnApplicationPause(bool paused) override {
        note(paused ? "Pause" : "Resume");
        if (onPause) onPause(paused);
    }
    void OnDestroy() override {
        note("OnDestroy");
        if (onDestroy) onDestroy();
    }

  private:
    void note(const char* what) { journal_->push_back(name_ + "." + what); }
    Journal* journal_;
    std::string name_;
};

// An engine on a manual clock; frame() advances it by one 30 fps frame and steps.
inline engine::EngineConfig configFor(std::shared_ptr<engine::Clock> clock) {
    engine::EngineConfig config;
    config.clock = std::move(clock);
    return config;
}

struct ManualEngine {
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    engine::Engine eng{configFor(clock)};

    static constexpr double kFrame = 1.0 / 30.0;
    void frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            clock->advance(kFrame);
            eng.step();
        }
    }
    engine::GameObject& root() { return eng.scene().root(); }
};

}  // namespace coretest
