/*
 * Builds the start-up screen from two children, the art and the connecting line, under one panel
 * of depth -100, then adds the component that ends it. That component polls the login window's
 * slot in Update and deactivates the splash's own object; nothing here activates it again.
 */
#include "app/scene/StartupSplash.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "game/core/ErrorList.h"
#include "game/core/LoginWindow.h"
#include "game/core/Main.h"
#include "game/core/WindowParts.h"
#include "game/ui/MyPanelManager.h"

namespace {

// Shown before the numbered texts exist (they arrive with the login), so the line carries its own
// translations, in language-index order.
constexpr Caption kConnecting = {
    "게임 서버에 연결하는 중…", "Connecting to the game server…",
    "ゲームサーバーに接続中…",  "正在连接游戏服务器…",
    "正在連線遊戲伺服器…",      "Conectando con el servidor…",
};

void addArt(engine::GameObject& splash) {
    engine::GameObject& bg = splash.createChild("Background");
    auto& bgSprite = bg.addComponent<engine::Sprite>();
    bgSprite.setSpriteName("title_bg");
    bgSprite.setSize({640, 1316});
    engine::GameObject& logo = splash.createChild("Logo");
    logo.setLocalPosition({0, 360, 0});
    auto& logoSprite = logo.addComponent<engine::Sprite>();
    logoSprite.setSpriteName("title_logo");
    logoSprite.setSize({560, 250});
    logoSprite.setDepth(1);
}

void addConnectingLine(engine::GameObject& splash) {
    engine::GameObject& line = splash.createChild("Connecting");
    line.setLocalPosition({0, -380, 0});
    // The line has its own panel, and the pulse below is attached to this object and not to the
    // splash, so the artwork stays steady while the text fades.
    line.addComponent<engine::Panel>().setDepth(1);
    auto& label = line.addComponent<engine::Label>();
    label.setText(WindowParts::Text(kConnecting));
    // Text and face both follow the current language: the Chinese and Japanese lines need a face
    // that holds their characters.
    label.setDefaultFace(WindowParts::FaceForLanguage(ErrorList::CurrentLanguageIndex()));
    label.setFontSize(28);
    label.setSize({600, 44});
    label.setShadow(true);
    auto& pulse = line.addComponent<MyPanelManager>();
    pulse.m_PlayOnStart = true;
    pulse.m_CurAction = MyPanelManager::enum_Actions::Alpha;
    pulse.m_Blink = true;
    // The fade stops at 0.35 and not at 0, so the line stays faintly readable at its dimmest.
    pulse.m_BlinkingMinAlpha = 0.35f;
    pulse.m_BlinkingTime = 0.9f;
    pulse.m_BlinkingDelayTime = 0;
}

}  // namespace

engine::GameObject& StartupSplash::Build(engine::GameObject& uiRoot) {
    engine::GameObject& splash = uiRoot.createChild("StartupSplash");
    splash.addComponent<engine::Panel>().setDepth(-100);
    addArt(splash);
    addConnectingLine(splash);
    splash.addComponent<StartupSplash>();
    return splash;
}

void StartupSplash::Update() {
    // The slot is null until the login window has been built, which happens after the splash.
    if (Main::m_LoginWindow && Main::m_LoginWindow->m_isVisible) gameObject().setActive(false);
}
