/*
 * Puts the component on a child object of its own and registers it before handing it back.
 */
#include "game/battle/AngelCharManager.h"

#include "engine/core/GameObject.h"
#include "game/core/Main.h"

AngelCharManager& AngelCharManager::Build(engine::GameObject& parent) {
    AngelCharManager& manager = parent.createChild("AngelCharManager").addComponent<AngelCharManager>();
    Main::Register(Main::m_AngelCharManager, manager);
    return manager;
}
