/*
 * Settles a lost boss fight by resuming it for jewels or giving it up. Both clicks revive the
 * character and close the window before they change the stage state, and both depend on
 * CloseWindow to leave the jewel window and the panel hidden together. m_isVisible makes a second
 * close harmless.
 */
#include "game/battle/GameOverWindow.h"

#include "engine/core/GameObject.h"
#include "game/battle/MyCharManager.h"
#include "game/battle/ResultWindowParts.h"
#include "game/battle/StageManager.h"
#include "game/core/ErrorList.h"
#include "game/core/Main.h"
#include "game/core/MessageBoxManager.h"
#include "game/economy/JewelWindow.h"
#include "game/profile/UserData.h"

void GameOverWindow::OpenWindow() {
    if (Main::m_JewelWindow) Main::m_JewelWindow->OpenWindow();
    ResultWindowParts::SlidePanel(m_PanelShowManager_Up, m_MainPanel, true);
    m_isVisible = true;
}

void GameOverWindow::ClickContinue() {
    UserData* profile = Main::m_UserData;
    if (!profile) return;
    // Exactly 50 jewels is enough and leaves 0; with 49 nothing is paid or revived.
    if (profile->m_HaveJewel < kContinueJewels) {
        if (Main::m_MessageBoxManager)
            Main::m_MessageBoxManager->Add_Message(GameMessageType::NorMessage,
                                                   ErrorList::GetErrorText(kNotEnoughJewelsText));
        return;
    }
    profile->AddJewel(-kContinueJewels);
    if (Main::m_MyCharManager) Main::m_MyCharManager->Revival();
    CloseWindow();
    // The boss keeps its HP and its attack timer.
    if (Main::m_StageManager) Main::m_StageManager->SetState(STAGESTATE::PLAYING);
}

void GameOverWindow::ClickEnd() {
    CloseWindow();
    if (Main::m_MyCharManager) Main::m_MyCharManager->Revival();
    if (!Main::m_StageManager) return;
    // The type changes before LOADING is entered, so the load already runs as a normal stage.
    Main::m_StageManager->SetStageType(StageType::Normal);
    Main::m_StageManager->SetState(STAGESTATE::LOADING);
}

void GameOverWindow::CloseWindow() {
    // Without this test a repeated close would also shut a jewel window that something else had
    // opened.
    if (!m_isVisible) return;
    if (Main::m_JewelWindow) Main::m_JewelWindow->CloseWindow();
    ResultWindowParts::SlidePanel(m_PanelShowManager_Up, m_MainPanel, false);
    m_isVisible = false;
}
