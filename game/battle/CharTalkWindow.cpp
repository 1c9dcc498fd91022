/*
 * Runs the speech bubble as a timed sequence: ShowTalk opens it, and two delayed calls close and
 * then hide it. Requests come from outside through ShowSpecialTalk or ShowTalk, or from the
 * chatter countdown that Update drives. m_isShow marks the bubble as busy, and m_TalkSerial tells
 * the current bubble's timers from those of a replaced one.
 */
#include "game/battle/CharTalkWindow.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "game/battle/BattleRandom.h"
#include "game/battle/StageManager.h"
#include "game/battle/StageWindow.h"
#include "game/core/ErrorList.h"
#include "game/core/Main.h"
#include "game/core/WindowParts.h"
#include "game/tables/GameTableManager.h"

namespace {
constexpr int kPanelDepth = 420;
// Above the head of the character, who stands at (-170, -170) on the battle field.
constexpr float kBubbleX = -160;
constexpr float kBubbleY = 95;
}  // namespace

void CharTalkWindow::ShowSpecialTalk(int n) {
    // This check is made here and in TickChatter, not in ShowTalk, where a direct call replaces
    // the bubble on screen.
    if (m_isShow) return;
    ShowTalk(ErrorList::GetErrorText(n));
}

void CharTalkWindow::ShowTalk(const std::string& text) {
    m_isShow = true;
    // Each timer keeps the serial of its own bubble. If bubble 2 replaces bubble 1 after a second,
    // the timers holding 1 no longer match and cannot close bubble 2 early.
    const int serial = ++m_TalkSerial;
    if (m_TalkText) m_TalkText->setText(text);
    if (!m_TalkRoot) return;
    engine::TweenManager& tweens = engine::Engine::current().tweens();
    // Stops a closing or opening animation still running on the bubble, which would fight with the
    // new one over the scale.
    tweens.cancelAll(*m_TalkRoot);
    m_TalkRoot->setLocalScale({1, 0, 1});
    m_TalkRoot->setActive(true);
    tweens.scale(*m_TalkRoot, {1, 1, 1}, kOpenSeconds).ease(engine::Ease::OutQuart);
    // Timers without a target: they run even if the bubble's object is switched off meanwhile.
    tweens.delayedCall(kHideAfter, [this, serial] {
        if (serial == m_TalkSerial) Hide();
    });
    tweens.delayedCall(kHide2After, [this, serial] {
        if (serial == m_TalkSerial) Hide2();
    });
}

// Only flattens the bubble. m_isShow stays set until Hide2 a second later, so new requests are
// still refused while it closes.
void CharTalkWindow::Hide() {
    if (m_TalkRoot) engine::Engine::current().tweens().scale(*m_TalkRoot, {1, 0, 1}, kOpenSeconds);
}

void CharTalkWindow::Hide2() {
    if (m_TalkRoot) m_TalkRoot->setActive(false);
    m_isShow = false;
}

void CharTalkWindow::TickChatter(float deltaTime) {
    m_fTalkUpdateTime -= deltaTime;
    // The countdown goes on below zero while a bubble is up, so the chatter comes on the first
    // tick after that bubble has gone.
    if (m_fTalkUpdateTime > 0 || m_isShow) return;
    // Drawn before the state check: outside a fight the turn is skipped, not saved up for the next
    // one.
    m_fTalkUpdateTime =
        static_cast<float>(BattleRandom::Range(kChatterMinSeconds, kChatterMaxSecondsExclusive));
    if (Main::m_StageManager && Main::m_StageManager->m_StageState == STAGESTATE::PLAYING)
        ShowRandomChatter();
}

void CharTalkWindow::ShowRandomChatter() {
    if (!Main::m_GameTableManager) return;
    const auto& rows = Main::m_GameTableManager->m_CTT;
    // Needed before the draw: Range(0, 0) returns 0, which would index an empty table.
    if (rows.empty()) return;
    const CharTalkTable* row =
        rows[static_cast<size_t>(BattleRandom::Range(0, static_cast<int>(rows.size())))].get();
    if (row) ShowTalk(row->Talk[static_cast<size_t>(ErrorList::CurrentLanguageIndex())]);
}

// The countdown stands still while the stage window is hidden or missing.
void CharTalkWindow::Update() {
    if (Main::m_StageWindow && Main::m_StageWindow->m_isVisible)
        TickChatter(engine::Engine::current().time().deltaTime);
}

engine::GameObject& CharTalkWindow::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = uiRoot.createChild("CharTalkWindow");
    auto& window = root.addComponent<CharTalkWindow>();
    Main::Register(Main::m_CharTalkWindow, window);
    root.addComponent<engine::Panel>().setDepth(kPanelDepth);
    // The bubble's origin is the tip of its tail, above the character's head, so it opens upwards.
    engine::GameObject& bubble = root.createChild("TalkRoot");
    bubble.setLocalPosition({kBubbleX, kBubbleY, 0});
    WindowParts::AddSprite(
        bubble, {.name = "Bubble", .sprite = "talk_bubble", .size = {330, 150}, .position = {95, 73, 0}});
    window.m_TalkText = &WindowParts::AddLabel(
        bubble, {.name = "Text", .fontSize = 25, .position = {95, 88, 0}, .depth = 2, .size = {296, 96}});
    window.m_TalkText->setMultiLine(true);
    window.m_TalkText->setColor(engine::Color::rgb255(46, 35, 86));
    window.m_TalkText->setBold(true);
    window.m_TalkRoot = &bubble;
    // Only the bubble is switched off; the root stays active.
    bubble.setActive(false);
    return root;
}
