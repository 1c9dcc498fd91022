#include "game/battle/AngelCharManager.h"

#include "engine/core/GameObject.h"
#include "game/core/Main.h"

AngelCharManager& AngelCharManager::Build(engine::GameObject& parent) {
    AngelCharManager& manager = parent.createChild("AngelCharManager").addComponent<AngelCharManager>();
    Main::m_AngelCharManager = &manager;
    return manager;
}

void AngelCharManager::OnDestroy() {
    if (Main::m_AngelCharManager == this) Main::m_AngelCharManager = nullptr;
}
