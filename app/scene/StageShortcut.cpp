#include "app/scene/StageShortcut.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/battle/StageManager.h"
#include "game/core/LobbyManager.h"
#include "game/core/Main.h"
#include "game/lobby/EventWindow.h"

std::optional<StageType> StageShortcut::Parse(const std::string& name) {
    if (name == "normal") return StageType::Normal;
    if (name == "boss") return StageType::Normal_Boss;
    if (name == "special") return StageType::SpecialBoss;
    if (name == "ranking") return StageType::RankingBoss;
    if (name == "ranking2") return StageType::RankingBoss2;
    return std::nullopt;
}

void StageShortcut::Build(engine::GameObject& parent, StageType type) {
    parent.createChild("StageShortcut").addComponent<StageShortcut>(type);
}

// Title → lobby (which closes the title screen) → the stage, one step per frame, like a player's
// start button, the announcement's close button and a stage list's enter button.
void StageShortcut::Update() {
    if (entered_ || !Main::m_LobbyManager || !Main::m_StageManager) return;
    const GAMEROOMSTATE state = Main::m_LobbyManager->GetState();
    if (state == GAMEROOMSTATE::TITLE) {
        Main::m_LobbyManager->SetState(GAMEROOMSTATE::LOBBY);
    } else if (state == GAMEROOMSTATE::LOBBY && Main::m_EventWindow && Main::m_EventWindow->m_isVisible) {
        Main::m_EventWindow->CloseWindow();
    } else if (state == GAMEROOMSTATE::LOBBY) {
        entered_ = true;
        engine::Log::info("entering a stage from the lobby (--stage)");
        Main::m_StageManager->EnterStage(type_);
    }
}
