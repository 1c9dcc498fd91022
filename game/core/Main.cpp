#include "game/core/Main.h"

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "game/core/BackKeyHandler.h"
#include "game/core/CommonFuctions.h"
#include "game/core/IntroWindow.h"
#include "game/core/OptionWindow.h"
#include "game/net/PHPServerLayer.h"
#include "game/profile/UserData.h"
#include "game/ui/IDManager.h"

void Main::OnCheatDetected(engine::CheatKind kind) {
    engine::Log::warning(std::string("cheat detected: ") + engine::cheatKindName(kind));
    if (!engine::Engine::hasCurrent()) return;
    // The report quits the app once it is over; without a server layer the app quits at once.
    if (m_PHPServerLayer)
        engine::Engine::current().routines().start(
            m_PHPServerLayer->REQ_ReportHack(engine::cheatKindName(kind)), m_PHPServerLayer);
    else
        engine::Engine::current().requestQuit();
}

void Main::RequestSave() {
    if (!m_UserData || !m_UserData->m_isLoginEnd) return;
    ++m_SaveRequestCount;
    m_UserData->SaveData();
}

void Main::Awake() {
    engine::Engine& eng = engine::Engine::current();
    eng.platform().setScreenNeverSleeps(true);
    eng.setTargetFrameRate(kFrameRate);
    m_LastCheckTime = eng.wallClock().localSeconds();
    if (!m_UICamera) m_UICamera = eng.scene().root().find(IDManager::kUiRootName);
    engine::CheatDetector::setCallback(&Main::OnCheatDetected);
    m_CheatCallbackInstalled = true;
    IDManager::Init();
    if (m_OptionWindow) m_OptionWindow->LoadOptionStateFile();
    if (m_IntroWindow) m_IntroWindow->LoadIntroShowStateFile();
}

void Main::Update() {
    engine::Engine& eng = engine::Engine::current();
    tickAutoSave(eng.time().deltaTime);
    tickServerClock();
    if (!dynamic_cast<const engine::ManualClock*>(&eng.clock()))
        m_SpeedHackDetector.sample(eng.clock(), eng.wallClock());
    if (eng.input().backKeyDown()) BackKeyHandler::Handle();
}

void Main::OnApplicationPause(bool paused) {
    if (!m_UserData || !m_UserData->m_isLoginEnd) return;
    if (paused) {
        // The time since the last accrual is credited before the pause time is stamped, or it
        // would be lost at every pause.
        m_UserData->AddRewardPoint();
        m_UserData->m_LastPauseTime = CommonFuctions::GetRealTimeSec();
        RequestSave();
    } else {
        m_UserData->AddRewardPoint();
    }
}

void Main::OnDestroy() {
    // Back to logging only: nothing is left to report to once the game's scene is gone.
    if (m_CheatCallbackInstalled) engine::CheatDetector::setCallback({});
}

// The timer cycles from start-up on; the save itself waits for the login (RequestSave).
void Main::tickAutoSave(float deltaTime) {
    m_fAutoSaveTime -= deltaTime;
    if (m_fAutoSaveTime >= 0) return;
    m_fAutoSaveTime = kAutoSaveInterval;
    RequestSave();
}

void Main::tickServerClock() {
    double now = engine::Engine::current().wallClock().localSeconds();
    m_ServerTime += now - m_LastCheckTime;
    m_LastCheckTime = now;
}
