// The dialogue's objects: a full-screen tap area over the background picture, the two speaker panels
// (portrait, name plate and speech text) and the speech frame they share.
#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "game/core/Main.h"
#include "game/core/WindowParts.h"
#include "game/story/TalkWindowManager.h"
#include "game/story/TalkWindowRightFace.h"

namespace {

// Everything in the dialogue panel is layered at 650; the tap area's backdrop takes one less, 649,
// to stay beneath it.
constexpr int kPanelDepth = 650;
// Anchor height for the speech area. The other parts are offsets from it: name plate at -264,
// speech text at -408, next mark at -486, so moving this value moves them together.
constexpr float kFrameY = -392;
constexpr float kPortraitY = -262;
constexpr float kPortraitScale = 1.7f;
const engine::Color kCream = engine::Color::rgb255(255, 236, 170);

// Builds one speaker panel for side 0 (left) or 1 (right). Both share one layout, with sign
// flipping the horizontal offsets: the portrait and name plate sit at x -150 or 150, while the
// speech text stays centred for either side.
TalkWindowRightFace& BuildSpeakerPanel(engine::GameObject& panel, int side) {
    const bool right = side == 1;
    const float sign = right ? 1.f : -1.f;
    engine::GameObject& root = panel.createChild(right ? "RightFace" : "LeftFace");
    auto& face = root.addComponent<TalkWindowRightFace>();

    // Portraits face the middle of the screen: the models look to the right, so the right one is mirrored.
    engine::GameObject& faceRoot = root.createChild("FaceRoot");
    faceRoot.setLocalPosition({150 * sign, kPortraitY, 0});
    // The x scale works out at -1.7 on the right and 1.7 on the left; the y scale keeps its sign
    // so nobody stands upside down.
    faceRoot.setLocalScale({-kPortraitScale * sign, kPortraitScale, 1});
    face.m_FaceRoot = &faceRoot;

    engine::Sprite& plate = WindowParts::AddSlicedSprite(root, {.name = "NamePlate",
                                                                .sprite = "button_violet",
                                                                .size = {250, 64},
                                                                .position = {150 * sign, kFrameY + 128, 0},
                                                                .depth = 31});
    // The name is a child of the plate, so its position is relative to the plate and follows it.
    face.m_NameLabel = &WindowParts::AddLabel(
        plate.gameObject(),
        {.name = "Name", .fontSize = 28, .position = {0, 2, 0}, .depth = 32, .size = {230, 0}});
    face.m_NameLabel->setBold(true);
    face.m_NameLabel->setColor(kCream);
    face.m_NameLabel->setShadow(true);

    face.m_SpeechLabel = &WindowParts::AddLabel(root, {.name = "Speech",
                                                       .fontSize = 28,
                                                       .position = {0, kFrameY - 16, 0},
                                                       .depth = 32,
                                                       .size = {540, 170}});
    face.m_SpeechLabel->setMultiLine(true);
    face.m_SpeechLabel->setAlignment(engine::HAlign::Left, engine::VAlign::Top);
    face.m_SpeechLabel->setColor(engine::Color::rgb255(244, 240, 255));
    // Must start inactive to agree with m_isOpen = false: ShowWindow(false) returns early on an
    // unopened panel and would leave it visible.
    root.setActive(false);
    return face;
}

}  // namespace

// Returns the root, which stays active; only the inner panel is switched off at the end. The
// window keeps plain pointers to objects created here, all of them below that root.
engine::GameObject& TalkWindowManager::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = uiRoot.createChild("TalkWindowManager");
    auto& window = root.addComponent<TalkWindowManager>();
    Main::Register(Main::m_TalkWindowManager, window);

    engine::GameObject& panel = root.createChild("Panel");
    panel.addComponent<engine::Panel>().setDepth(kPanelDepth);
    window.m_MainPanel = &panel;
    engine::GameObject& tapArea = WindowParts::AddBlockingBackdrop(panel, 1, kPanelDepth - 1);
    // Relies on the backdrop having a child named "Shade" that carries the button. The handler
    // captures the window by reference, which holds because both hang under the same root.
    tapArea.find("Shade")->getComponent<engine::Button>()->addOnClick([&window] { window.ClickBtn(); });

    // The battle field's scenery at its own shape (a wider tile than the canvas), grown to cover.
    window.m_BgSprite =
        &WindowParts::AddSprite(panel, {.name = "Background", .sprite = "bg1", .size = {1280, 1316}});
    WindowParts::CoverScreen(*window.m_BgSprite);
    window.m_BgSprite->gameObject().setActive(false);
    // Darkens the lower part of the picture behind the speech so the text stays readable.
    WindowParts::SpanScreenWidth(WindowParts::AddSprite(
        panel,
        {.name = "Shade", .sprite = "talk_shade", .size = {640, 620}, .position = {0, -258, 0}, .depth = 1}));

    engine::GameObject& frame = panel.createChild("SpeechFrame");
    WindowParts::AddSlicedSprite(
        frame,
        {.name = "Frame", .sprite = "ui_card", .size = {600, 236}, .position = {0, kFrameY, 0}, .depth = 30});
    // The mark starts at y -486 and the tween below carries it to -478 and back, 8 units in 0.45
    // seconds each way, for as long as it loops.
    engine::Sprite& next = WindowParts::AddSprite(frame, {.name = "NextMark",
                                                          .sprite = "talk_next",
                                                          .size = {34, 26},
                                                          .position = {262, kFrameY - 94, 0},
                                                          .depth = 33});
    engine::Engine::current()
        .tweens()
        .moveLocalY(next.gameObject(), kFrameY - 86, 0.45f)
        .loop(engine::LoopType::PingPong)
        .ease(engine::Ease::InOutSine);
    // One frame serves both speakers, so it is kept on the window and not on either face.
    window.m_SpeechFrame = &frame;
    frame.setActive(false);

    // The array index equals the side number, matching m_CharSide (0 left, 1 right).
    for (int side = 0; side < 2; ++side)
        window.m_TalkWindowRightFace[static_cast<size_t>(side)] = &BuildSpeakerPanel(panel, side);
    panel.setActive(false);
    return root;
}
