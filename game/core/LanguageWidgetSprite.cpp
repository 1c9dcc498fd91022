/*
 * Swaps a widget's picture for the one belonging to the current language, at the moment
 * UpdateSprite is called and not by itself when the language changes later.
 */
#include "game/core/LanguageWidgetSprite.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Sprite.h"
#include "game/core/ErrorList.h"

void LanguageWidgetSprite::UpdateSprite() {
    if (!m_Target) {
        engine::Log::warnOnce("LanguageWidgetSprite-target:" + gameObject().name(),
                              "LanguageWidgetSprite on '" + gameObject().name() + "' has no target");
        return;
    }
    const std::string& name = m_Sprite[static_cast<size_t>(ErrorList::CurrentLanguageIndex())];
    if (name.empty()) {
        // The key contains the object's name, so objects with different names each get their own
        // warning.
        engine::Log::warnOnce(
            "LanguageWidgetSprite-entry:" + gameObject().name(),
            "LanguageWidgetSprite on '" + gameObject().name() + "' has no picture for the language");
        return;
    }
    m_Target->setSpriteName(name);
}
