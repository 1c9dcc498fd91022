/*
 * Each page call passes its anchor to one helper, which does nothing unless icon and anchor are
 * both live.
 */
#include "game/ui/PageNavi.h"

#include "engine/core/GameObject.h"
#include "game/ui/UiTweens.h"

void PageNavi::PageNavi_01() {
    moveIconTo(navi_01);
}
void PageNavi::PageNavi_02() {
    moveIconTo(navi_02);
}
void PageNavi::PageNavi_03() {
    moveIconTo(navi_03);
}

void PageNavi::moveIconTo(const engine::GameObject* anchor) {
    if (!game::ui::isLive(naviIcon) || !game::ui::isLive(anchor)) return;
    // Only x is copied, and it is a local x, so icon and anchor need parents that line up.
    engine::Vec3 p = naviIcon->localPosition();
    naviIcon->setLocalPosition({anchor->localPosition().x, p.y, p.z});
}
