/*
 * Lookups made before a tap: whether a panel is at rest, where a button is, and whether a point
 * lies inside a clip. A missing panel or menu gives false or null.
 */
#include "app/autoplay/AutoGrowthScreens.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Panel.h"
#include "game/core/Main.h"
#include "game/lobby/MainMenuWindow.h"

bool AutoGrowthScreens::Settled(const engine::GameObject* panel) {
    return panel && panel->activeInHierarchy() && !engine::Engine::current().tweens().isTweening(*panel);
}

engine::GameObject* AutoGrowthScreens::MenuButton(const char* name) {
    MainMenuWindow* menu = Main::m_MainMenuWindow;
    if (!menu || !menu->m_MainPanel) return nullptr;
    return menu->m_MainPanel->findPath(name);
}

bool AutoGrowthScreens::InView(const engine::GameObject* object, const engine::GameObject* view) {
    const engine::Panel* panel = view ? view->getComponent<engine::Panel>() : nullptr;
    // A scrolled view is refused outright, because the test below leaves the scroll offset out.
    if (!object || !panel || !panel->clipRect() || panel->clipOffset().x != 0 || panel->clipOffset().y != 0)
        return false;
    const engine::Rect clip = *panel->clipRect();
    const engine::Vec3 at = object->worldPosition();
    const engine::Vec3 origin = view->worldPosition();
    // Only the object's position counts, not its size, and the edges are outside: with clip.x -200
    // and clip.w 400, an x of 199 passes and 200 doesn't.
    const float x = at.x - origin.x, y = at.y - origin.y;
    return x > clip.x && x < clip.x + clip.w && y > clip.y && y < clip.y + clip.h;
}

engine::GameObject* AutoGrowthScreens::CloseButton(engine::GameObject* panel) {
    return panel ? panel->findPath("Card/CloseBtn") : nullptr;
}
