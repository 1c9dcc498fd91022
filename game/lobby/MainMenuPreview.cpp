#include "game/lobby/MainMenuPreview.h"

#include "engine/core/GameObject.h"
#include "game/lobby/MainMenuWindow.h"

void MainMenuPreview::Show(engine::GameObject& windowRoot) {
    auto* menu = windowRoot.getComponent<MainMenuWindow>();
    if (!menu) return;
    menu->OpenWindow();
    // Hold the shown marks until the next periodic update instead of recomputing them at once.
    menu->m_fUpdateTime = MainMenuWindow::kMarkUpdateSeconds;
    if (menu->m_CharNewMark) menu->m_CharNewMark->setActive(true);
    if (menu->m_PetNewMark) menu->m_PetNewMark->setActive(true);
}
