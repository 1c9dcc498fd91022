/*
 * Supplies the point side of CurrencyCounter: the signal to follow, the pill's place and the
 * amount, which reads as 0 while there is no profile.
 */
#include "game/economy/PointWindow.h"

#include "engine/core/GameObject.h"
#include "game/core/Main.h"
#include "game/profile/UserData.h"

PointWindow::PointWindow() {
    Follow(UserData::m_PointChanged);
}

engine::GameObject& PointWindow::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = uiRoot.createChild("PointWindow");
    auto& window = root.addComponent<PointWindow>();
    Main::Register(Main::m_PointWindow, window);
    BuildPill(window,
              {.icon = "result_point", .x = -160, .enterFromLeft = true, .change = ChangePlace::Right});
    return root;
}

void PointWindow::OpenWindow() {
    if (m_isVisible) return;
    // Must precede the base call, which opens the pill with whatever text it holds.
    UpdateText();
    CurrencyCounter::OpenWindow();
}

int64_t PointWindow::CurrentAmount() const {
    return Main::m_UserData ? int64_t{Main::m_UserData->m_Point} : 0;
}
