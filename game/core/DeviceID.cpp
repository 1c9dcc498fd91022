/*
 * Writes a shortened device identifier into the label on the component's own object at start;
 * without a label it logs a warning and does nothing more.
 */
#include "game/core/DeviceID.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"

void DeviceID::Start() {
    auto* label = gameObject().getComponent<engine::Label>();
    if (!label) {
        engine::Log::warning("DeviceID on '" + gameObject().name() + "' has no label");
        return;
    }
    label->setText(ShownText(engine::Engine::current().platform().deviceUniqueIdentifier()));
}

std::string DeviceID::ShownText(const std::string& identifier) {
    // Eight characters stay whole; the ninth brings the cut and the ellipsis.
    if (identifier.size() <= kShownCharacters) return identifier;
    return identifier.substr(0, kShownCharacters) + "…";
}
