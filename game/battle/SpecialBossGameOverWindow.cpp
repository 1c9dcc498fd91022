/*
 * Slides the game-over panel in and out and sends the stage back to the lobby. CloseWindow does
 * nothing when the window is already closed, and ClickEnd closes it before switching the stage to
 * LOADINGLOBBY.
 */
#include "game/battle/SpecialBossGameOverWindow.h"

#include "engine/core/GameObject.h"
#include "game/battle/ResultWindowParts.h"
#include "game/battle/StageManager.h"
#include "game/core/Main.h"

void SpecialBossGameOverWindow::OpenWindow() {
    ResultWindowParts::SlidePanel(m_PanelShowManager_Up, m_MainPanel, true);
    m_isVisible = true;
}

void SpecialBossGameOverWindow::ClickEnd() {
    CloseWindow();
    if (Main::m_StageManager) Main::m_StageManager->SetState(STAGESTATE::LOADINGLOBBY);
}

void SpecialBossGameOverWindow::CloseWindow() {
    if (!m_isVisible) return;
    ResultWindowParts::SlidePanel(m_PanelShowManager_Up, m_MainPanel, false);
    m_isVisible = false;
}
