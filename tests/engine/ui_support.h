#pragma once
// Shared fixture of the widget tests: an engine on a manual clock with a UI root, a text measurer
// with fixed advances, and helpers to tap and drag in canvas units.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Utf8.h"

namespace uitest {

// Every code point is 10 units wide (CJK 20), lines are 20 high: layouts are easy to predict.
class FixedMeasurer : public engine::RenderBackend {
  public:
    engine::Vec2 measure(std::string_view text, float, engine::FontFace, bool) override {
        ++measureCalls;
        float w = 0;
        for (size_t pos = 0; pos < text.size();) {
            char32_t cp = 0;
            pos = engine::utf8::next(text, pos, &cp);
            w += engine::utf8::isCjk(cp) ? 20.f : 10.f;
        }
        return {w, 20};
    }
    int outputWidth() const override { return 720; }
    int outputHeight() const override { return 1280; }
    void render(const engine::DrawList&, engine::Color) override {}
    bool saveScreenshot(const std::string&) override { return false; }
    int measureCalls = 0;
};

inline engine::EngineConfig configWith(std::shared_ptr<engine::ManualClock> clock) {
    engine::EngineConfig config;
    config.clock = std::move(clock);
    return config;
}

class UiFixture : public ::testing::Test {
  protected:
    UiFixture() {
        rootObject = &eng.scene().root().createChild("UI Root (2D)");
        root = &rootObject->addComponent<engine::UiRoot>();
    }

    FixedMeasurer& installMeasurer() {
        auto owned = std::make_unique<FixedMeasurer>();
        FixedMeasurer& ref = *owned;
        eng.setRenderer(std::move(owned));
        return ref;
    }

    engine::Vec2 pixel(engine::Vec2 canvas) { return eng.screen().canvasToScreen(canvas); }
    void pointer(engine::PointerPhase phase, engine::Vec2 canvas, int id = 0) {
        eng.input().queuePointer({phase, pixel(canvas), id});
    }
    void tap(engine::Vec2 canvas) {
        pointer(engine::PointerPhase::Down, canvas);
        pointer(engine::PointerPhase::Up, canvas);
        eng.step();
    }

    engine::GameObject& child(const std::string& name, engine::Vec3 position = {},
                              engine::GameObject* parent = nullptr) {
        engine::GameObject& o = (parent ? *parent : *rootObject).createChild(name);
        o.setLocalPosition(position);
        return o;
    }

    // A button with a widget of type W, counting its clicks into `clicks`.
    template <class W>
    engine::Button& button(engine::GameObject& o, engine::Vec2 size, int& clicks) {
        o.addComponent<W>().setSize(size);
        auto& b = o.addComponent<engine::Button>();
        b.addOnClick([&clicks] { ++clicks; });
        return b;
    }

    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    engine::Engine eng{configWith(clock)};
    engine::GameObject* rootObject;
    engine::UiRoot* root;
};

}  // namespace uitest
