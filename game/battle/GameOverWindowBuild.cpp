// The two game-over windows: a card sliding in from above with a red ribbon, a picture and the
// buttons (continue for jewels and give up; or back to the lobby).
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "game/battle/BattleCaptions.h"
#include "game/battle/GameOverWindow.h"
#include "game/battle/ResultWindowParts.h"
#include "game/battle/SpecialBossGameOverWindow.h"
#include "game/core/Main.h"
#include "game/core/WindowParts.h"
#include "game/ui/PanelShowManager_Up.h"

namespace {

constexpr int kPanelDepth = 600;
const engine::Color kSoft = engine::Color::rgb255(236, 230, 255);

// Builds what both windows share and returns the card, on which the caller puts its own buttons.
// The outer object that slides and is switched on and off comes back through panel. Positions
// count from the card's centre, so cardHeight / 2 is its top edge: a card 620 high has its ribbon
// at y 310 and the picture at 140, one 420 high at 210 and 40.
engine::GameObject& AddDefeatCard(engine::GameObject& root, int titleId, float cardHeight,
                                  engine::GameObject*& panel) {
    engine::GameObject& card =
        ResultWindowParts::AddCardPanel(root, kPanelDepth, 0.7f, {520, cardHeight}, 40, panel);
    ResultWindowParts::AddRibbon(card, "result_ribbon_red", titleId, cardHeight / 2, 460);
    WindowParts::AddSprite(card, {.name = "Picture",
                                  .sprite = "result_defeat",
                                  .size = {170, 170},
                                  .position = {0, cardHeight / 2 - 170, 0},
                                  .depth = 2});
    return card;
}

}  // namespace

engine::GameObject& GameOverWindow::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = uiRoot.createChild("GameOverWindow");
    // The button callbacks below hold this component by reference, so it must live as long as the
    // buttons do.
    auto& window = root.addComponent<GameOverWindow>();
    Main::Register(Main::m_GameOverWindow, window);
    engine::GameObject& card = AddDefeatCard(root, BattleCaptions::kDefeated, 620, window.m_MainPanel);
    // AddDefeatCard has to run first, because it fills the m_MainPanel pointer that is
    // dereferenced here.
    window.m_PanelShowManager_Up = &window.m_MainPanel->addComponent<PanelShowManager_Up>();

    engine::Label& question = WindowParts::AddLabel(
        card, {.name = "Question", .fontSize = 28, .position = {0, -20, 0}, .depth = 3, .size = {440, 80}});
    question.setMultiLine(true);
    question.setColor(kSoft);
    BattleCaptions::Attach(question, BattleCaptions::kContinueQuestion);

    engine::GameObject& next =
        ResultWindowParts::AddCaptionButton(card, "ContinueBtn", true, BattleCaptions::kContinue, {400, 118},
                                            {0, -132, 0}, [&window] { window.ClickContinue(); });
    // The caption moves 18 up from the button's centre to leave the lower half to the jewel
    // picture and the price, which share a row at y -24.
    if (engine::Label* caption = WindowParts::CaptionOf(next))
        caption->gameObject().setLocalPosition({0, 18, 0});
    WindowParts::AddSprite(
        next,
        {.name = "Jewel", .sprite = "result_jewel", .size = {38, 38}, .position = {-62, -24, 0}, .depth = 5});
    engine::Label& price = WindowParts::AddLabel(
        next, {.name = "Price", .fontSize = 26, .position = {22, -24, 0}, .depth = 5, .size = {150, 0}});
    price.setColor(engine::Color::rgb255(70, 38, 10));
    price.setBold(true);
    BattleCaptions::Attach(price, BattleCaptions::kContinuePrice);

    ResultWindowParts::AddCaptionButton(card, "EndBtn", false, BattleCaptions::kGiveUp, {400, 88},
                                        {0, -250, 0}, [&window] { window.ClickEnd(); });
    // Only the panel is switched off, which matches m_isVisible starting as false; the root object
    // is left as it is.
    window.m_MainPanel->setActive(false);
    return root;
}

// The special boss offers no paid continue, so the card is lower and carries a single button. The
// order of steps is the same as above: the card first, since it supplies the panel, then the slide
// component, and the panel hidden last.
engine::GameObject& SpecialBossGameOverWindow::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = uiRoot.createChild("SpecialBossGameOverWindow");
    auto& window = root.addComponent<SpecialBossGameOverWindow>();
    Main::Register(Main::m_SpecialBossGameOverWindow, window);
    engine::GameObject& card = AddDefeatCard(root, BattleCaptions::kChallengeFailed, 420, window.m_MainPanel);
    window.m_PanelShowManager_Up = &window.m_MainPanel->addComponent<PanelShowManager_Up>();
    ResultWindowParts::AddCaptionButton(card, "EndBtn", true, BattleCaptions::kToLobby, {400, 100},
                                        {0, -122, 0}, [&window] { window.ClickEnd(); });
    window.m_MainPanel->setActive(false);
    return root;
}
