/*
 * Shows and hides the stage-clear banner; m_isVisible follows each call even when no panel is set.
 */
#include "game/battle/NormalStageClearWindow.h"

#include "engine/core/GameObject.h"
#include "game/core/Main.h"

void NormalStageClearWindow::OpenWindow() {
    if (m_MainPanel) m_MainPanel->setActive(true);
    m_isVisible = true;
}

void NormalStageClearWindow::CloseWindow() {
    if (m_MainPanel) m_MainPanel->setActive(false);
    m_isVisible = false;
}
