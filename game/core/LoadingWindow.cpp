/*
 * Covers the screen with one of two pictures, a turning ring and a caption, and later fades them
 * out together through the alpha of their common panel. Build creates everything once and leaves
 * the panel inactive; OpenWindow and CloseWindow then work on that panel, and m_isVisible tells
 * CloseWindow whether there is anything to close. A close leaves work pending on the panel, which
 * is why OpenWindow first clears the panel's tweens.
 */
#include "game/core/LoadingWindow.h"

#include <random>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "game/core/FixedCaptions.h"
#include "game/core/Main.h"
#include "game/core/WindowParts.h"
#include "game/ui/UiTweens.h"

namespace {
constexpr int kLoadingText = 20127;
}

int LoadingWindow::PickPicture() {
    // Any non-zero answer of the replacement counts as 1, so the result is a valid index into the
    // two pictures whatever it returns.
    if (m_PickPicture) return m_PickPicture() == 0 ? 0 : 1;
    // The generator is static, so it is seeded once, on the first call that gets here, and later
    // calls continue its sequence.
    static std::mt19937 random{std::random_device{}()};
    return std::uniform_int_distribution<int>(0, 1)(random);
}

void LoadingWindow::OpenWindow() {
    if (m_MainPanel) {
        // Cancelling comes before the alpha reset: a fade still running would otherwise go on
        // lowering the alpha just set to 1.
        engine::Engine::current().tweens().cancelAll(*m_MainPanel);
        game::ui::setAlphaOf(m_MainPanel, 1);
    }
    const int shown = PickPicture();
    for (int i = 0; i < 2; ++i)
        if (m_LoadingImage[i]) m_LoadingImage[i]->setActive(i == shown);
    FixedCaptions::Refresh(m_LoadingLabel);
    if (m_MainPanel) m_MainPanel->setActive(true);
    m_isVisible = true;
}

void LoadingWindow::CloseWindow() {
    // A second call during the fade ends here, so the fade does not start over from full alpha.
    if (!m_isVisible) return;
    m_isVisible = false;
    if (!m_MainPanel) return;
    engine::Engine::current().tweens().alpha(*m_MainPanel, 1, 0, kFadeSeconds);
    game::ui::deactivateLater(*m_MainPanel, kFadeSeconds);
}

engine::GameObject& LoadingWindow::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = uiRoot.createChild("LoadingWindow");
    auto& window = root.addComponent<LoadingWindow>();
    Main::Register(Main::m_LoadingWindow, window);
    engine::GameObject& panel = root.createChild("Panel");
    panel.addComponent<engine::Panel>().setDepth(800);
    window.m_MainPanel = &panel;
    WindowParts::AddBlockingBackdrop(panel, 1, 799);
    for (int i = 0; i < 2; ++i) {
        engine::Sprite& image = WindowParts::AddSprite(panel, {.name = "LoadingImage" + std::to_string(i),
                                                               .sprite = "loading_" + std::to_string(i),
                                                               .size = {640, 1316}});
        WindowParts::CoverScreen(image);
        window.m_LoadingImage[i] = &image.gameObject();
    }
    engine::Sprite& ring = WindowParts::AddSprite(panel, {.name = "Spinner",
                                                          .sprite = "loading_ring",
                                                          .size = {96, 96},
                                                          .position = {0, -380, 0},
                                                          .depth = 2});
    // One full turn takes 1.2 s. It ends at the angle where it began, so the restart shows no
    // jump, and the linear ease keeps the speed even across it.
    engine::Engine::current()
        .tweens()
        .rotateBy(ring.gameObject(), -360, 1.2f)
        .loop(engine::LoopType::Restart)
        .ease(engine::Ease::Linear);
    window.m_LoadingLabel = &FixedCaptions::Attach(
        WindowParts::AddLabel(panel,
                              {.name = "LoadingText", .fontSize = 32, .position = {0, -470, 0}, .depth = 3}),
        kLoadingText);
    window.m_LoadingLabel->setBold(true);
    window.m_LoadingLabel->setColor(engine::Color::rgb255(255, 236, 170));
    window.m_LoadingLabel->setShadow(true);
    panel.setActive(false);
    return root;
}
