/*
 * Opens, closes and refreshes the skill window, with m_isVisible making a repeated open or close
 * do nothing and the rows being refilled before the panel appears.
 */
#include "game/growth/SkillInfoWindow.h"

#include "engine/core/GameObject.h"
#include "game/core/Main.h"
#include "game/growth/SkillInfoSlot.h"
#include "game/story/TutorialManager.h"
#include "game/tables/GameTableManager.h"
#include "game/ui/PanelShowManager_Scale.h"

void SkillInfoWindow::OpenWindow() {
    if (m_isVisible) return;
    TutorialManager::WindowOpens(TutorialManager::Hint::SkillInfoWindow);
    UpdateWindow();
    // Without a show manager the panel is switched on directly, with no animation.
    if (m_PanelShowManager)
        m_PanelShowManager->Show();
    else if (m_MainPanel)
        m_MainPanel->setActive(true);
    m_isVisible = true;
}

void SkillInfoWindow::CloseWindow() {
    if (!m_isVisible) return;
    m_isVisible = false;
    if (m_PanelShowManager)
        m_PanelShowManager->Hide();
    else if (m_MainPanel)
        m_MainPanel->setActive(false);
}

void SkillInfoWindow::UpdateWindow() {
    for (int i = 0; i < kSkillCount; ++i) {
        SkillInfoSlot* slot = m_SkillSlot[static_cast<size_t>(i)];
        if (!slot) continue;
        SkillTable* skill = Main::m_GameTableManager ? Main::m_GameTableManager->Find_SKT_Table(i) : nullptr;
        // Hiding comes with the null case because SetData(nullptr) leaves the previous texts in
        // the row.
        slot->gameObject().setActive(skill != nullptr);
        slot->SetData(skill);
    }
}
