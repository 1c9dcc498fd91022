/*
 * A routine started once drives the slider back and forth through tweens, while Update separately
 * turns the slider's current value into text. The two share only the slider, so the text follows
 * any change of its value.
 */
#include "game/ui/SliderControl.h"

#include <string>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace {
constexpr float kMoveSeconds = 2.f;
constexpr float kWaitAfterFill = 2.2f;
constexpr float kWaitAfterEmpty = 2.f;
}  // namespace

void SliderControl::Start() {
    if (!mySlider) {
        engine::Log::warning("slider control on '" + gameObject().name() + "' has no slider");
        // cycle and slideTo use mySlider unchecked, so the routine must not start without it.
        return;
    }
    engine::Engine::current().routines().start(cycle(), this);
}

engine::Routine SliderControl::cycle() {
    for (;;) {
        slideTo(1);
        // The waits count from the start of each slide: the bar rests full for 0.2 s, and one
        // round takes 4.2 s.
        co_await engine::WaitSeconds{kWaitAfterFill};
        slideTo(0);
        co_await engine::WaitSeconds{kWaitAfterEmpty};
    }
}

void SliderControl::slideTo(float to) {
    // A local copy lets the callback capture the slider itself rather than this component.
    engine::Slider* slider = mySlider;
    // Targeted at the slider's object: the tween goes when that object does.
    engine::Engine::current()
        .tweens()
        .value(&slider->gameObject(), slider->value(), to, kMoveSeconds)
        .onUpdate([slider](float v) { slider->setValue(v); });
}

void SliderControl::Update() {
    if (!_isLoadingBar || !perText || !mySlider) return;
    // A small margin keeps 0.29 from showing as 28% through float rounding.
    const int percent = static_cast<int>(mySlider->value() * 100.f + 1e-3f);
    perText->setText(std::to_string(percent) + "%");
}
