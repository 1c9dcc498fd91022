#include "game/core/FPSSHOW.h"

#include <cmath>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"

std::string FPSSHOW::FormatRate(float smoothDeltaTime) {
    double rate = smoothDeltaTime > 0 && std::isfinite(smoothDeltaTime) ? 1.0 / smoothDeltaTime : 0;
    std::string digits = std::to_string(static_cast<long long>(std::llround(std::min(rate, 1e12))));
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped + " FPS";
}

void FPSSHOW::Update() {
    if (auto* label = gameObject().getComponent<engine::Label>())
        label->setText(FormatRate(engine::Engine::current().time().smoothDeltaTime));
}
