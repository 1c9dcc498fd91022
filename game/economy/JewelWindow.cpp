/*
 * Supplies the jewel side of CurrencyCounter: which change signal to follow, which profile field
 * to read (0 without a profile) and where the pill sits.
 */
#include "game/economy/JewelWindow.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "game/core/Main.h"
#include "game/profile/UserData.h"

JewelWindow::JewelWindow() {
    Follow(UserData::m_JewelChanged);
}

engine::GameObject& JewelWindow::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = uiRoot.createChild("JewelWindow");
    auto& window = root.addComponent<JewelWindow>();
    Main::Register(Main::m_JewelWindow, window);
    BuildPill(window, {.icon = "result_jewel", .x = 160, .enterFromLeft = false});
    return root;
}

void JewelWindow::OpenWindow() {
    if (m_isVisible) return;
    // Refreshed before the base class opens the pill, so it does not come in with an outdated
    // amount.
    UpdateText();
    CurrencyCounter::OpenWindow();
}

int64_t JewelWindow::CurrentAmount() const {
    return Main::m_UserData ? int64_t{Main::m_UserData->m_HaveJewel} : 0;
}

void JewelWindow::StartExtraPopUp() {
    // Runs the label's alpha from 0 to 1; without a label there is nothing to fade.
    if (m_ChangeLabel)
        engine::Engine::current().tweens().alpha(m_ChangeLabel->gameObject(), 0.f, 1.f, kFadeSeconds);
}
