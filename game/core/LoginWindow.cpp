/*
 * Builds and runs the title screen, whose start button leads to the lobby. Build creates the whole
 * hierarchy once, stores the parts that change later in the window's fields and leaves the panel
 * hidden. OpenWindow then refreshes pictures, captions and nickname before it shows the panel. The
 * window does not close itself: the start button only requests LOBBY, and that state's entry
 * action calls CloseWindow.
 */
#include "game/core/LoginWindow.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "game/core/DeviceID.h"
#include "game/core/FixedCaptions.h"
#include "game/core/LanguageWidgetSprite.h"
#include "game/core/LobbyManager.h"
#include "game/core/Main.h"
#include "game/core/WindowParts.h"
#include "game/profile/UserData.h"
#include "game/ui/MyPanelManager.h"

namespace {

constexpr int kStartText = 20111;
constexpr int kTaglineText = 20114;

// Creates a ribbon sprite with a LanguageWidgetSprite on the same object that points back at it.
// The picture given here is only a starting value; the first UpdateSprite, called from OpenWindow,
// replaces it with the one for the current language.
LanguageWidgetSprite& addRibbon(engine::GameObject& parent, const char* name, engine::Vec2 size, float y) {
    engine::Sprite& art = WindowParts::AddSprite(
        parent, {.name = name, .sprite = "title_lang_1", .size = size, .position = {0, y, 0}, .depth = 2});
    auto& perLanguage = art.gameObject().addComponent<LanguageWidgetSprite>();
    perLanguage.m_Target = &art;
    // Each entry gets its own index as suffix, so language 3 shows "title_lang_3". The names run
    // from 0 to 5, and a new language needs a picture that follows the same pattern.
    for (size_t i = 0; i < perLanguage.m_Sprite.size(); ++i)
        perLanguage.m_Sprite[i] = "title_lang_" + std::to_string(i);
    return perLanguage;
}

}  // namespace

void LoginWindow::Start() {
    if (Main::m_UserData && !Main::m_UserData->m_NickNameLabel)
        Main::m_UserData->m_NickNameLabel = m_NickNameLabel;
}

void LoginWindow::OpenWindow() {
    // The contents are brought up to date before the panel is activated, so a language or nickname
    // changed while the title was hidden is right from the moment it appears. Calling this on an
    // open window simply refreshes it.
    if (m_LanguageSprite1) m_LanguageSprite1->UpdateSprite();
    if (m_LanguageSprite2) m_LanguageSprite2->UpdateSprite();
    RefreshCaptions();
    if (m_MainPanel) m_MainPanel->setActive(true);
    m_isVisible = true;
}

void LoginWindow::CloseWindow() {
    if (!m_isVisible) return;
    if (m_MainPanel) m_MainPanel->setActive(false);
    m_isVisible = false;
}

void LoginWindow::ClickStartBtn() {
    if (!Main::m_LobbyManager) {
        engine::Log::warning("start button: no room-state machine");
        return;
    }
    // The title stays up until the machine's next step, where EnterLobby closes it and opens the
    // lobby windows. A second tap before that step only repeats the same request.
    Main::m_LobbyManager->SetState(GAMEROOMSTATE::LOBBY);
}

void LoginWindow::RefreshCaptions() {
    FixedCaptions::Refresh(m_TaglineLabel);
    FixedCaptions::Refresh(m_StartLabel);
    // The nickname comes from the profile and not from the numbered captions. Without a profile
    // the label keeps the text it has.
    if (m_NickNameLabel && Main::m_UserData) m_NickNameLabel->setText(Main::m_UserData->m_NickName);
}

engine::GameObject& LoginWindow::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = uiRoot.createChild("LoginWindow");
    auto& window = root.addComponent<LoginWindow>();
    Main::Register(Main::m_LoginWindow, window);
    engine::GameObject& panel = root.createChild("Panel");
    panel.addComponent<engine::Panel>().setDepth(10);
    window.m_MainPanel = &panel;
    // Taps anywhere on the title do nothing but must not reach the windows behind it.
    WindowParts::AddBlockingBackdrop(panel, 0, 9);
    WindowParts::CoverScreen(
        WindowParts::AddSprite(panel, {.name = "Background", .sprite = "title_bg", .size = {640, 1316}}));

    engine::Sprite& logo = WindowParts::AddSprite(
        panel,
        {.name = "Logo", .sprite = "title_logo", .size = {560, 250}, .position = {0, 330, 0}, .depth = 1});
    window.m_TitleSprite = &logo.gameObject();
    auto& floatLogo = logo.gameObject().addComponent<MyPanelManager>();
    floatLogo.m_PlayOnStart = true;
    floatLogo.m_CurAction = MyPanelManager::enum_Actions::Alpha;
    floatLogo.m_PingPong = true;
    floatLogo.m_PingPongMoveRange = 12;

    engine::Label& title = WindowParts::AddLabel(
        panel,
        {.name = "Title", .text = "POCKET BLADE", .fontSize = 66, .position = {0, 170, 0}, .depth = 4});
    title.setBold(true);
    title.setColor(engine::Color::rgb255(255, 226, 140));
    title.setShadow(true, engine::Color{0.12f, 0.05f, 0.2f, 0.85f});

    // The ribbon and the tagline are siblings at nearly the same height, 62 and 65; the tagline's
    // depth of 4 against the ribbon's 2 keeps the text in front of the picture.
    window.m_LanguageSprite1 = &addRibbon(panel, "LanguageRibbon1", {600, 110}, 62);
    window.m_TaglineLabel = &FixedCaptions::Attach(
        WindowParts::AddLabel(
            panel, {.name = "Tagline", .fontSize = 28, .position = {0, 65, 0}, .depth = 4, .size = {460, 0}}),
        kTaglineText);
    window.m_TaglineLabel->setColor(engine::Color::rgb255(255, 247, 230));
    window.m_TaglineLabel->setShadow(true);

    // The button breathes gently on a holder of its own, so press scaling on the button stays separate.
    engine::GameObject& pulse = panel.createChild("StartPulse");
    pulse.setLocalPosition({0, -250, 0});
    // The holder grows by 5 percent in 0.9 s and shrinks back in the same time, so one breath
    // takes 1.8 s. At the peak the 340 wide button measures 357.
    engine::Engine::current()
        .tweens()
        .scale(pulse, {1.05f, 1.05f, 1}, 0.9f)
        .ease(engine::Ease::InOutSine)
        .loop(engine::LoopType::PingPong);
    engine::GameObject& start =
        WindowParts::AddButton(pulse, {.name = "StartBtn", .size = {340, 108}, .depth = 4});
    // Capturing by reference is valid after Build returns, because the reference names the
    // component on the root object and not a local. The button sits below that same root.
    start.getComponent<engine::Button>()->addOnClick([&window] { window.ClickStartBtn(); });
    // The result of CaptionOf is dereferenced directly, so the button must have a caption label at
    // this point.
    window.m_StartLabel = &FixedCaptions::Attach(*WindowParts::CaptionOf(start), kStartText);

    window.m_LanguageSprite2 = &addRibbon(panel, "LanguageRibbon2", {430, 92}, -390);
    // Created without text: RefreshCaptions fills it at each opening, and Start offers this same
    // label to the profile. It lies on the second ribbon, again with the higher depth.
    window.m_NickNameLabel = &WindowParts::AddLabel(
        panel, {.name = "NickName", .fontSize = 28, .position = {0, -388, 0}, .depth = 4, .size = {300, 0}});
    window.m_NickNameLabel->setColor(engine::Color::rgb255(255, 236, 170));

    engine::Label& device = WindowParts::AddLabel(
        panel, {.name = "DeviceID", .fontSize = 18, .position = {0, -500, 0}, .depth = 4});
    device.setColor(engine::Color::rgb255(230, 220, 255, 170));
    device.gameObject().addComponent<DeviceID>();
    engine::Label& version = WindowParts::AddLabel(
        panel, {.name = "Version", .text = "v0.1.0", .fontSize = 20, .position = {0, -530, 0}, .depth = 4});
    version.setColor(engine::Color::rgb255(230, 220, 255, 200));
    // Only the panel is switched off. The root with the LoginWindow component is left as it is,
    // and OpenWindow and CloseWindow likewise switch the panel alone.
    panel.setActive(false);
    return root;
}
