/*
 * Looks up the picture name for the current language and hands it to the target sprite; nothing
 * here watches for a language change, so UpdateSprite has to run again after one.
 */
#include "game/core/LanguageSprite.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Sprite.h"
#include "game/core/ErrorList.h"

void LanguageSprite::UpdateSprite() {
    if (!m_Target) {
        engine::Log::warnOnce("LanguageSprite-target:" + gameObject().name(),
                              "LanguageSprite on '" + gameObject().name() + "' has no target");
        return;
    }
    // The index is not range-checked, so it must lie between 0 and 5.
    const std::string& name = m_Sprite[static_cast<size_t>(ErrorList::CurrentLanguageIndex())];
    if (name.empty()) {
        engine::Log::warnOnce(
            "LanguageSprite-entry:" + gameObject().name(),
            "LanguageSprite on '" + gameObject().name() + "' has no picture for the language");
        return;
    }
    m_Target->setSpriteName(name);
}
