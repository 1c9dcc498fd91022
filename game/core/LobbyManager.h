#pragma once
// The room-state machine: from start-up through the platform sign-in and the server login to the
// title screen, the lobby and the stages. A routine started with the component waits for the end of
// each frame and then runs the current state's entry action once per entry (SetState arms it).
//
//   NONE -> GOOGLELOGIN -> LOGIN -> TITLE -> LOBBY -> STAGE (again for every later stage)
//
// LOGIN waits for the server layer's login exchange, whose reply announces the applied login
// (PHPServerLayer::m_LoginApplied) and so moves the machine to TITLE; while Main::m_PHPServerLayer is
// empty the machine stays in LOGIN. StageManager::EnterStage moves it to STAGE the same way.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/routine/Routine.h"
#include "game/core/GameServices.h"
#include "game/core/RegisteredComponent.h"

enum class GAMEROOMSTATE : int32_t { NONE = 0, GOOGLELOGIN = 1, LOGIN = 2, TITLE = 3, LOBBY = 4, STAGE = 5 };

const char* RoomStateName(GAMEROOMSTATE state);

class LobbyManager : public RegisteredComponent {
  public:
    static constexpr const char* kGeneratedNamePrefix = "NoName";

    GAMEROOMSTATE m_RoomState = GAMEROOMSTATE::NONE;
    // When set, the machine waits 0.1 s before its first step.
    bool m_FSMStartDelay = false;
    // The current state's entry action is still to be done.
    bool m_ActiveOnce = true;
    // The lobby has not been entered yet in this run.
    bool m_FirstLobbyOpen = true;

    LobbyManager();
    ~LobbyManager() override;

    GAMEROOMSTATE GetState() const { return m_RoomState; }
    // Arms the entry action and switches to the state; the action runs at the machine's next step.
    void SetState(GAMEROOMSTATE state);

    // Replaces the sign-in service (DesktopGameServices unless set); a null one is ignored.
    void SetGameServices(std::unique_ptr<GameServices> services);
    GameServices& Services() { return *m_GameServices; }

    // "NoName" followed by the first 4 characters of the identifier.
    static std::string GeneratedNickName(const std::string& deviceId);

  protected:
    void Start() override;

  private:
    engine::Routine RoomStateLoop();
    engine::Routine StepState();
    engine::Routine EnterGoogleLogin();
    void EnterNone();
    engine::Routine EnterLogin();
    void EnterTitle();
    void EnterLobby();
    void EnterStage();
    void OnSignInDone(bool success);
    void UseDeviceIdentity();
    static std::string DeviceId();

    std::unique_ptr<GameServices> m_GameServices;
    // Expires with the component, so a late sign-in answer after it is gone does nothing.
    std::shared_ptr<int> m_AliveToken = std::make_shared<int>(0);
};
