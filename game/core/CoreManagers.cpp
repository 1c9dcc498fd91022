/*
 * Puts each manager component on a new child object and hands it to Main::Register together with
 * the slot it belongs to. CreateMain fills no slot itself and simply returns the new component.
 */
#include "game/core/CoreManagers.h"

#include "engine/core/GameObject.h"
#include "game/core/FileIO.h"
#include "game/core/LobbyManager.h"
#include "game/core/Main.h"
#include "game/core/SFXManager.h"

engine::GameObject& CoreManagers::Build(engine::GameObject& parent) {
    Main::Register(Main::m_LobbyManager, parent.createChild("LobbyManager").addComponent<LobbyManager>());
    Main::Register(Main::m_SFXManager, parent.createChild("SFXManager").addComponent<SFXManager>());
    Main::Register(Main::m_FileIO, parent.createChild("FileIO").addComponent<FileIO>());
    return parent;
}

Main& CoreManagers::CreateMain(engine::GameObject& parent) {
    return parent.createChild("Main").addComponent<Main>();
}
