#pragma once
// An engine on a manual clock stepped at 30 frames per second, with a 720 x 1280 screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Panel.h"
#include "game/ui/IDManager.h"

class UiTest : public ::testing::Test {
  protected:
    static constexpr double kFrame = 1.0 / 30;

    UiTest() {
        IDManager::Reset();
        eng.screen().setSize(720, 1280);
        engine::Log::resetCounts();
        previousSink_ = engine::Log::setSink([](engine::LogLevel, std::string_view) {});
    }
    ~UiTest() override { engine::Log::setSink(previousSink_); }

    // Runs whole frames until `seconds` of app time have passed since now.
    void runFor(double seconds) { eng.runUntil(eng.time().time + seconds - 1e-6); }
    // Runs whole frames until app time reaches `seconds`.
    void runTo(double seconds) { eng.runUntil(seconds - 1e-6); }
    double now() const { return eng.time().time; }

    // A panel object under the scene root, with an opacity holder.
    engine::GameObject& makePanel(const std::string& name, engine::Vec3 position = {}) {
        engine::GameObject& panel = eng.scene().root().createChild(name);
        panel.addComponent<engine::Panel>();
        panel.setLocalPosition(position);
        return panel;
    }
    static float alphaOf(const engine::GameObject& object) {
        return object.getComponent<engine::AlphaHolder>()->alpha();
    }

    static engine::EngineConfig manualConfig(std::shared_ptr<engine::ManualClock> clock) {
        engine::EngineConfig config;
        config.clock = std::move(clock);
        return config;
    }

    std::shared_ptr<engine::ManualClock> clock_ = std::make_shared<engine::ManualClock>();
    engine::Engine eng{manualConfig(clock_)};

  private:
    engine::Log::Sink previousSink_;
};
