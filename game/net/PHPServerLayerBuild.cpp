// The server layer's object and its loading panel: a dimmed backdrop that takes every tap, and a
// small card with a turning ring in the middle of the screen.
#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "game/core/Main.h"
#include "game/core/WindowParts.h"
#include "game/net/PHPServerLayer.h"

namespace {
// Above every window and the message box, below the frame-rate overlay.
constexpr int kPanelDepth = 950;
constexpr float kBackdropOpacity = 0.55f;
constexpr float kTurnSeconds = 1.2f;
}  // namespace

engine::GameObject& PHPServerLayer::Build(engine::GameObject& uiRoot, const Settings& settings) {
    engine::GameObject& root = uiRoot.createChild("PHPServerLayer");
    auto& layer = root.addComponent<PHPServerLayer>();
    layer.ApplySettings(settings);
    Main::Register(Main::m_PHPServerLayer, layer);

    engine::GameObject& panel = root.createChild("LoadingPanel");
    panel.addComponent<engine::Panel>().setDepth(kPanelDepth);
    WindowParts::AddBlockingBackdrop(panel, kBackdropOpacity, kPanelDepth);
    engine::GameObject& card = panel.createChild("Card");
    card.addComponent<engine::Panel>().setDepth(kPanelDepth + 1);
    WindowParts::AddSlicedSprite(card, {.name = "CardBG", .sprite = "ui_card_solid", .size = {176, 176}});
    engine::Sprite& ring = WindowParts::AddSprite(
        card, {.name = "Spinner", .sprite = "loading_ring", .size = {104, 104}, .depth = 1});
    engine::Engine::current()
        .tweens()
        .rotateBy(ring.gameObject(), -360, kTurnSeconds)
        .loop(engine::LoopType::Restart)
        .ease(engine::Ease::Linear);
    layer.m_LoadingPanel = &panel;
    panel.setActive(false);
    return root;
}
