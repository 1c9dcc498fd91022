/*
 * Runs a first-in, first-out queue of modal messages and the box that shows them. Add_Message only
 * appends; Update takes the front entry into m_CurWindowInfo when no box is up, and a tap on a
 * button ends in ClickYes or ClickNo, which both go through Hide. isShow is the gate for all of
 * this: while it is true no new message is taken, and while it is false taps are ignored. Build
 * must run first, since it creates the objects, wires the buttons and registers the component.
 */
#include "game/core/MessageBoxManager.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "game/core/FixedCaptions.h"
#include "game/core/Main.h"
#include "game/core/WindowParts.h"
#include "game/ui/PanelShowManager.h"

namespace {

// The darkness of the backdrop at full panel alpha. The fades run that alpha between 0 and 1, so
// the target in ShowNext stays 1 and not 0.7.
constexpr float kBackdropOpacity = 0.7f;
constexpr float kBackdropFadeSeconds = 0.3f;

constexpr int kYesText = 20000;
constexpr int kNoText = 20001;
constexpr int kOKText = 20002;
constexpr int kTitleText = 20003;

// Picks the button set by type: these three show OK alone, and every other type, such as ExitGame
// or ResetStageIndex, shows Yes and No.
bool hasOnlyOK(GameMessageType type) {
    return type == GameMessageType::NorMessage || type == GameMessageType::ExitApp ||
           type == GameMessageType::UpdateApp;
}

void refreshCaption(engine::GameObject* button) {
    if (button) FixedCaptions::Refresh(WindowParts::CaptionOf(*button));
}

void numberCaption(engine::GameObject& button, int id) {
    if (engine::Label* label = WindowParts::CaptionOf(button)) FixedCaptions::Attach(*label, id);
}

}  // namespace

void MessageBoxManager::Add_Message(GameMessageType type, std::string text, int32_t tempIndex0) {
    YesNoWindowElement message;
    message.WindowType = type;
    message.exp = std::move(text);
    message.m_TempIndex0 = tempIndex0;
    m_YesNoWindows.push_back(std::move(message));
}

// The text is looked up now and stored, so a language change while the question waits does not
// alter it.
void MessageBoxManager::MsgAddExitGame() {
    Add_Message(GameMessageType::ExitGame, FixedCaptions::Text(kExitGameText));
}

void MessageBoxManager::Update() {
    if (isShow || m_YesNoWindows.empty()) return;
    // A box hidden in frame 100 blocks frame 100 only, and the next message appears in frame 101
    // at the earliest. The initial UINT64_MAX matches no real frame, so the first message does not
    // wait.
    if (engine::Engine::current().time().frameCount == hiddenFrame_) return;
    ShowNext();
}

void MessageBoxManager::ShowNext() {
    // Moved out before the pop, which destroys the front element.
    m_CurWindowInfo = std::move(m_YesNoWindows.front());
    m_YesNoWindows.pop_front();
    isShow = true;
    if (m_PanelShowManager)
        m_PanelShowManager->Show();
    else
        SetActive(m_MainPanel, true);
    if (m_Backdrop) {
        auto& tweens = engine::Engine::current().tweens();
        // A fade-out left from the previous box would end by switching the backdrop off beneath
        // this one, so it is dropped first.
        tweens.cancelAll(*m_Backdrop);
        m_Backdrop->setActive(true);
        tweens.alpha(*m_Backdrop, 1, kBackdropFadeSeconds);
    }
    if (m_Exp) m_Exp->setText(m_CurWindowInfo.exp);
    RefreshCaptions();
    const bool okOnly = hasOnlyOK(m_CurWindowInfo.WindowType);
    SetActive(m_YesBtn, !okOnly);
    SetActive(m_NoBtn, !okOnly);
    SetActive(m_OKBtn, okOnly);
}

void MessageBoxManager::ClickYes() {
    if (!isShow) return;
    // Runs while isShow is still true, so m_CurWindowInfo stays the confirmed message even if a
    // listener queues another.
    RunConfirmAction(m_CurWindowInfo);
    Hide();
}

void MessageBoxManager::ClickNo() {
    if (!isShow) return;
    Hide();
}

void MessageBoxManager::Hide() {
    isShow = false;
    hiddenFrame_ = engine::Engine::current().time().frameCount;
    if (m_PanelShowManager)
        m_PanelShowManager->Hide();
    else
        SetActive(m_MainPanel, false);
    if (m_Backdrop) {
        auto& tweens = engine::Engine::current().tweens();
        tweens.cancelAll(*m_Backdrop);
        // The lambda gets its own copy of the pointer and does not reach through the manager; the
        // backdrop object must outlive the fade.
        engine::GameObject* backdrop = m_Backdrop;
        tweens.alpha(*backdrop, 0, kBackdropFadeSeconds).onComplete([backdrop] {
            backdrop->setActive(false);
        });
    }
}

void MessageBoxManager::RunConfirmAction(const YesNoWindowElement& message) {
    // Listeners come before the switch, so they have been called by the time a quit is requested.
    m_Confirmed.emit(message);
    engine::Engine& eng = engine::Engine::current();
    switch (message.WindowType) {
        case GameMessageType::NorMessage:
        case GameMessageType::ResetStageIndex:
            break;
        case GameMessageType::ExitGame:
        case GameMessageType::ExitApp:
            eng.requestQuit();
            break;
        case GameMessageType::UpdateApp:
            // A store page that fails to open is only logged; the quit request follows either way.
            if (!eng.platform().openUrl(m_StoreUrl)) engine::Log::warning("store page could not be opened");
            eng.requestQuit();
            break;
    }
}

void MessageBoxManager::RefreshCaptions() {
    FixedCaptions::Refresh(m_TitleLabel);
    refreshCaption(m_YesBtn);
    refreshCaption(m_NoBtn);
    refreshCaption(m_OKBtn);
}

void MessageBoxManager::SetActive(engine::GameObject* object, bool active) {
    if (object) object->setActive(active);
}

engine::GameObject& MessageBoxManager::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = uiRoot.createChild("MessageBox");
    // Above every window of the game.
    root.addComponent<engine::Panel>().setDepth(900);
    auto& manager = root.addComponent<MessageBoxManager>();
    Main::Register(Main::m_MessageBoxManager, manager);

    engine::GameObject& backdrop = WindowParts::AddBlockingBackdrop(root, kBackdropOpacity, 900);
    backdrop.getComponent<engine::Panel>()->setAlpha(0);
    backdrop.setActive(false);
    manager.m_Backdrop = &backdrop;

    engine::GameObject& box = root.createChild("Box");
    box.addComponent<engine::Panel>().setDepth(901);
    manager.m_MainPanel = &box;
    manager.m_PanelShowManager = &box.addComponent<PanelShowManager>();
    WindowParts::AddSlicedSprite(box, {.name = "Card", .sprite = "ui_card_solid", .size = {560, 420}});
    WindowParts::AddSlicedSprite(box, {.name = "Header",
                                       .sprite = "button_violet",
                                       .size = {260, 64},
                                       .position = {0, 210, 0},
                                       .depth = 2});
    engine::Label& title = WindowParts::AddLabel(
        box, {.name = "Title", .fontSize = 30, .position = {0, 213, 0}, .depth = 3, .size = {240, 0}});
    title.setBold(true);
    title.setColor(engine::Color::rgb255(255, 236, 170));
    manager.m_TitleLabel = &FixedCaptions::Attach(title, kTitleText);

    engine::Label& text = WindowParts::AddLabel(
        box, {.name = "Exp", .fontSize = 30, .position = {0, 40, 0}, .depth = 3, .size = {470, 220}});
    text.setMultiLine(true);
    text.setColor(engine::Color::rgb255(250, 246, 255));
    manager.m_Exp = &text;

    using Style = WindowParts::ButtonStyle;
    engine::GameObject& yes = WindowParts::AddButton(
        box, {.name = "YesBtn", .size = {210, 86}, .position = {-120, -138, 0}, .depth = 4});
    engine::GameObject& no = WindowParts::AddButton(box, {.name = "NoBtn",
                                                          .style = Style::Secondary,
                                                          .size = {210, 86},
                                                          .position = {120, -138, 0},
                                                          .depth = 4});
    engine::GameObject& ok = WindowParts::AddButton(
        box, {.name = "OKBtn", .size = {250, 86}, .position = {0, -138, 0}, .depth = 4});
    yes.getComponent<engine::Button>()->addOnClick([&manager] { manager.ClickYes(); });
    // OK shares the Yes handler, so ExitApp and UpdateApp, which show only OK, still reach
    // RunConfirmAction.
    ok.getComponent<engine::Button>()->addOnClick([&manager] { manager.ClickYes(); });
    no.getComponent<engine::Button>()->addOnClick([&manager] { manager.ClickNo(); });
    numberCaption(yes, kYesText);
    numberCaption(no, kNoText);
    numberCaption(ok, kOKText);
    manager.m_YesBtn = &yes;
    manager.m_NoBtn = &no;
    manager.m_OKBtn = &ok;
    // Only the box is switched off. The root stays active because its Update is what later notices
    // a waiting message.
    box.setActive(false);
    return root;
}
