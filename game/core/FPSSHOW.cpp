/*
 * Turns the engine's smoothed frame time into a grouped whole number and writes it on each update
 * to the Label beside the component, which Build puts on the same object.
 */
#include "game/core/FPSSHOW.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"

std::string FPSSHOW::FormatRate(float smoothDeltaTime) {
    // A zero, negative, infinite or NaN time gives rate 0. The cap of 1e12 below keeps llround
    // within long long for tiny times.
    double rate = smoothDeltaTime > 0 && std::isfinite(smoothDeltaTime) ? 1.0 / smoothDeltaTime : 0;
    std::string digits = std::to_string(static_cast<long long>(std::llround(std::min(rate, 1e12))));
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever a multiple of three digits remains: "1234567" gets one at i = 1
        // and i = 4, giving "1,234,567".
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped + " FPS";
}

void FPSSHOW::Update() {
    if (auto* label = gameObject().getComponent<engine::Label>())
        label->setText(FormatRate(engine::Engine::current().time().smoothDeltaTime));
}

engine::GameObject& FPSSHOW::Build(engine::GameObject& uiRoot) {
    engine::GameObject& overlay = uiRoot.createChild("FPSSHOW");
    overlay.addComponent<engine::Panel>().setDepth(1000);
    overlay.setLocalPosition({-230, 540, 0});
    auto& label = overlay.addComponent<engine::Label>();
    label.setFontSize(24);
    label.setSize({160, 36});
    label.setColor(engine::Color::rgb255(120, 255, 160));
    label.setShadow(true);
    overlay.addComponent<FPSSHOW>();
    return overlay;
}
