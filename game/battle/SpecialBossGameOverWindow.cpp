#include "game/battle/SpecialBossGameOverWindow.h"

#include "engine/core/GameObject.h"
#include "game/battle/StageManager.h"
#include "game/core/Main.h"
#include "game/ui/PanelShowManager_Up.h"

void SpecialBossGameOverWindow::OpenWindow() {
    if (m_PanelShowManager_Up)
        m_PanelShowManager_Up->Show();
    else if (m_MainPanel)
        m_MainPanel->setActive(true);
    m_isVisible = true;
}

void SpecialBossGameOverWindow::ClickEnd() {
    CloseWindow();
    if (Main::m_StageManager) Main::m_StageManager->SetState(STAGESTATE::LOADINGLOBBY);
}

void SpecialBossGameOverWindow::CloseWindow() {
    if (!m_isVisible) return;
    if (m_PanelShowManager_Up)
        m_PanelShowManager_Up->Hide();
    else if (m_MainPanel)
        m_MainPanel->setActive(false);
    m_isVisible = false;
}

void SpecialBossGameOverWindow::OnDestroy() {
    if (Main::m_SpecialBossGameOverWindow == this) Main::m_SpecialBossGameOverWindow = nullptr;
}
