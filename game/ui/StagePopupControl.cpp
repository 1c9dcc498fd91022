/*
 * The buttons pass a zero-based tab to select, which clears the old highlight by resetting every
 * image, so no current tab is stored.
 */
#include "game/ui/StagePopupControl.h"

#include "engine/core/Log.h"
#include "engine/ui/Sprite.h"

void StagePopupControl::Button_01() {
    select(0);
}
void StagePopupControl::Button_02() {
    select(1);
}
void StagePopupControl::Button_03() {
    select(2);
}

void StagePopupControl::select(size_t tab) {
    for (engine::Sprite* image : buttons)
        if (image) image->setSpriteName(normalBg);
    // With two images, Button_03 gives tab 2, logs "tab 3" and leaves both normal.
    if (tab >= buttons.size() || !buttons[tab]) {
        engine::Log::warning("stage popup: tab " + std::to_string(tab + 1) + " has no image");
        return;
    }
    buttons[tab]->setSpriteName(activeBg);
}
