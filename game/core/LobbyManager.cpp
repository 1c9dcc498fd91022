/*
 * Takes the game from start-up to play by running one entry action for each requested state. Event
 * handlers, windows and the entry actions themselves only record a request through SetState;
 * RoomStateLoop wakes at the end of a frame and StepState carries the request out. The request is
 * a single state and a flag, so of two requests made before the next step only the later one takes
 * effect. NONE moves on by itself, GOOGLELOGIN moves on with the sign-in answer, and the states
 * after it wait for an event or a call from elsewhere.
 */
#include "game/core/LobbyManager.h"

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "game/battle/MyStat.h"
#include "game/battle/StageManager.h"
#include "game/core/DesktopGameServices.h"
#include "game/core/LoginWindow.h"
#include "game/core/Main.h"
#include "game/core/SFXManager.h"
#include "game/economy/PointWindow.h"
#include "game/lobby/EventWindow.h"
#include "game/lobby/LobbyWindow.h"
#include "game/lobby/MainMenuWindow.h"
#include "game/net/PHPServerLayer.h"
#include "game/profile/UserData.h"

namespace {
constexpr float kStartDelaySeconds = 0.1f;
constexpr float kSignInSettleSeconds = 0.1f;
}  // namespace

const char* RoomStateName(GAMEROOMSTATE state) {
    switch (state) {
        case GAMEROOMSTATE::NONE:
            return "NONE";
        case GAMEROOMSTATE::GOOGLELOGIN:
            return "GOOGLELOGIN";
        case GAMEROOMSTATE::LOGIN:
            return "LOGIN";
        case GAMEROOMSTATE::TITLE:
            return "TITLE";
        case GAMEROOMSTATE::LOBBY:
            return "LOBBY";
        case GAMEROOMSTATE::STAGE:
            return "STAGE";
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // can warn when a new state is left out.
    return "?";
}

LobbyManager::LobbyManager() : m_GameServices(std::make_unique<DesktopGameServices>()) {
    // Both handlers only arm a state, so the windows are opened and closed from the machine's own
    // step and not in the middle of the sender's code.
    PHPServerLayer::m_LoginApplied.subscribe(*this, [this] { SetState(GAMEROOMSTATE::TITLE); });
    StageManager::m_StageEntered.subscribe(*this, [this](StageType) { SetState(GAMEROOMSTATE::STAGE); });
}

LobbyManager::~LobbyManager() = default;

void LobbyManager::SetState(GAMEROOMSTATE state) {
    // The log says where the player is (a window test waits on these lines too).
    if (state != m_RoomState) engine::Log::info(std::string("room state: ") + RoomStateName(state));
    // Set even when the state stays the same: asking for STAGE while in STAGE runs EnterStage
    // again for the next stage, only without a new log line.
    m_ActiveOnce = true;
    m_RoomState = state;
}

void LobbyManager::SetGameServices(std::unique_ptr<GameServices> services) {
    // Ignoring null keeps m_GameServices filled from the constructor on; Services and the sign-in
    // step dereference it without a check.
    if (services) m_GameServices = std::move(services);
}

std::string LobbyManager::GeneratedNickName(const std::string& deviceId) {
    // An identifier such as "ab12cd" gives "NoNameab12". One shorter than 4 characters is used
    // whole, and an empty one leaves just the prefix.
    return kGeneratedNamePrefix + deviceId.substr(0, 4);
}

std::string LobbyManager::DeviceId() {
    return engine::Engine::current().platform().deviceUniqueIdentifier();
}

void LobbyManager::Start() {
    engine::Engine::current().routines().start(RoomStateLoop(), this);
}

engine::Routine LobbyManager::RoomStateLoop() {
    if (m_FSMStartDelay) {
        m_FSMStartDelay = false;
        co_await engine::WaitSeconds{kStartDelaySeconds};
    }
    for (;;) {
        // This wait also lets the loop yield: with nothing armed StepState finishes at once, and
        // without the wait the loop would spin inside a single frame.
        co_await engine::WaitEndOfFrame{};
        co_await StepState();
    }
}

engine::Routine LobbyManager::StepState() {
    if (!m_ActiveOnce) co_return;
    // Cleared before the action runs, because an action may call SetState itself, as EnterNone
    // does. Clearing it afterwards would wipe out that new request and the machine would stop.
    m_ActiveOnce = false;
    switch (m_RoomState) {
        case GAMEROOMSTATE::NONE:
            EnterNone();
            break;
        case GAMEROOMSTATE::GOOGLELOGIN:
            co_await EnterGoogleLogin();
            break;
        case GAMEROOMSTATE::LOGIN:
            co_await EnterLogin();
            break;
        case GAMEROOMSTATE::TITLE:
            EnterTitle();
            break;
        case GAMEROOMSTATE::LOBBY:
            EnterLobby();
            break;
        case GAMEROOMSTATE::STAGE:
            EnterStage();
            break;
    }
}

void LobbyManager::EnterNone() {
    if (Main::m_SFXManager) {
        Main::m_SFXManager->PlaySound("DM-CGS-01");
        Main::m_SFXManager->PlaySound("Casual Theme #3");
    }
    // The device id stands in as the player's identity until OnSignInDone decides on the final
    // one.
    if (Main::m_UserData) Main::m_UserData->m_GoogleID = DeviceId();
    SetState(GAMEROOMSTATE::GOOGLELOGIN);
}

engine::Routine LobbyManager::EnterGoogleLogin() {
    m_GameServices->Activate();
    co_await engine::WaitSeconds{kSignInSettleSeconds};
    if (m_GameServices->IsSignedIn()) {
        // An account already signed in keeps the same identity as one signed in by the request below;
        // taking the device id here would split one player over two server profiles.
        OnSignInDone(true);
    } else {
        // The callback may come after this component is gone, so it holds its own weak copy of the
        // token and tests that before it touches any member through this.
        std::weak_ptr<int> alive = m_AliveToken;
        m_GameServices->SignIn([this, alive](bool success) {
            if (!alive.expired()) OnSignInDone(success);
        });
    }
    if (Main::m_UserData) Main::m_UserData->SetNickName(Main::m_UserData->m_GoogleUserNickName);
}

// Both outcomes lead on to LOGIN; a failed sign-in only means that the player is known by the
// device id and a generated name.
void LobbyManager::OnSignInDone(bool success) {
    if (Main::m_UserData) {
        if (success) {
            Main::m_UserData->m_GoogleID = m_GameServices->PlayerId();
            Main::m_UserData->m_GoogleUserNickName = m_GameServices->PlayerDisplayName();
        } else {
            UseDeviceIdentity();
        }
    }
    SetState(GAMEROOMSTATE::LOGIN);
}

// The caller must have checked Main::m_UserData, which is dereferenced here directly.
void LobbyManager::UseDeviceIdentity() {
    std::string id = DeviceId();
    Main::m_UserData->m_GoogleID = id;
    Main::m_UserData->m_GoogleUserNickName = GeneratedNickName(id);
}

// The login exchange of the server layer; its reply handler moves the machine to TITLE. Without a
// server layer, or after a failed login, the machine waits in LOGIN.
engine::Routine LobbyManager::EnterLogin() {
    if (!Main::m_PHPServerLayer) {
        engine::Log::info("no server layer: the room state waits in LOGIN");
        co_return;
    }
    // The loop stands still until the exchange is over, so a TITLE request made by the reply is
    // carried out in a step after REQ_Login has finished.
    co_await Main::m_PHPServerLayer->REQ_Login();
}

// Opens the title and recomputes the character's stats from the freshly loaded profile.
void LobbyManager::EnterTitle() {
    if (Main::m_LoginWindow) Main::m_LoginWindow->OpenWindow();
    if (Main::m_MyStat) {
        Main::m_MyStat->ResetStat();
        Main::m_MyStat->ResetHP();
    }
}

// The announcement shows on the first entry of the run.
void LobbyManager::EnterLobby() {
    if (Main::m_LoginWindow) Main::m_LoginWindow->CloseWindow();
    if (Main::m_LobbyWindow) Main::m_LobbyWindow->OpenWindow();
    if (Main::m_MainMenuWindow) Main::m_MainMenuWindow->OpenWindow();
    if (Main::m_PointWindow) Main::m_PointWindow->OpenWindow();
    if (Main::m_StageManager) Main::m_StageManager->SetState(STAGESTATE::NONE);
    if (m_FirstLobbyOpen) {
        // Cleared whether or not an event window exists, so a missing one is not made up for on a
        // later entry.
        m_FirstLobbyOpen = false;
        if (Main::m_EventWindow) Main::m_EventWindow->OpenWindow();
    }
}

// Hands over to the stage state machine.
void LobbyManager::EnterStage() {
    // Only the lobby window is closed here; the main menu and point windows that EnterLobby opened
    // are not touched by this step.
    if (Main::m_LobbyWindow) Main::m_LobbyWindow->CloseWindow();
    if (Main::m_StageManager) Main::m_StageManager->SetState(STAGESTATE::LOADING);
}
