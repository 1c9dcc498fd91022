/*
 * Builds and shows an announcement card with a title plate, a banner, a notice and a close button
 * over a blocking backdrop. Start reads the show-state file into m_isShowed, and OpenWindow does
 * nothing once that flag is set, so the file has to be read before the first opening for its mark
 * to count. Closing only hides the panel and leaves the mark alone.
 */
#include "game/lobby/EventWindow.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "game/core/FileIO.h"
#include "game/core/LanguageWidgetSprite.h"
#include "game/core/Main.h"
#include "game/core/WindowParts.h"
#include "game/lobby/SocialCaptions.h"
#include "game/ui/ButtonScale.h"

namespace {

constexpr int kPanelDepth = 640;
constexpr engine::Vec2 kCardSize{580, 820};
const engine::Color kCream = engine::Color::rgb255(255, 236, 170);

// A picture whose sprite follows the language; the announcement's art carries no text of its own, so
// every language names the same picture until an event brings pictures per language.
LanguageWidgetSprite& AddLanguagePicture(engine::GameObject& card, const char* name, const char* sprite,
                                         engine::Vec2 size, float y, int depth) {
    engine::Sprite& picture = WindowParts::AddSlicedSprite(
        card, {.name = name, .sprite = sprite, .size = size, .position = {0, y, 0}, .depth = depth});
    auto& language = picture.gameObject().addComponent<LanguageWidgetSprite>();
    language.m_Target = &picture;
    language.m_Sprite.fill(sprite);
    return language;
}

}  // namespace

engine::GameObject& EventWindow::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = uiRoot.createChild("EventWindow");
    auto& window = root.addComponent<EventWindow>();
    Main::Register(Main::m_EventWindow, window);
    engine::GameObject& panel = root.createChild("Panel");
    panel.addComponent<engine::Panel>().setDepth(kPanelDepth);
    window.m_MainPanel = &panel;
    WindowParts::AddBlockingBackdrop(panel, 0.6f, kPanelDepth);
    engine::GameObject& card = panel.createChild("Card");
    // The card has its own panel one depth above the backdrop's, so that its content is drawn over
    // the dimmed area.
    card.addComponent<engine::Panel>().setDepth(kPanelDepth + 1);
    WindowParts::AddSlicedSprite(card, {.name = "Frame", .sprite = "ui_card", .size = kCardSize});
    // The card is 820 high and centred, so its top edge is at 410. A plate centred there sits half
    // above the edge.
    window.m_PlatePicture = &AddLanguagePicture(card, "TitlePlate", "button_violet", {320, 72}, 410, 2);
    engine::Label& title = WindowParts::AddLabel(
        card, {.name = "Title", .fontSize = 34, .position = {0, 413, 0}, .depth = 3, .size = {300, 0}});
    title.setBold(true);
    title.setColor(kCream);
    SocialCaptions::Attach(title, SocialCaptions::kNoticeTitle);
    window.m_BannerPicture = &AddLanguagePicture(card, "Banner", "event_banner", {520, 300}, 200, 2);

    // The notice spans 30 down to -270, between the banner's lower edge at 50 and the close
    // button's upper edge at -298. Changing one of these heights means checking the others.
    engine::Label& text = WindowParts::AddLabel(
        card, {.name = "Notice", .fontSize = 26, .position = {0, -120, 0}, .depth = 3, .size = {520, 300}});
    text.setMultiLine(true);
    text.setColor(engine::Color::rgb255(255, 246, 214));
    SocialCaptions::Attach(text, SocialCaptions::kNoticeText);

    engine::GameObject& close = WindowParts::AddButton(
        card, {.name = "CloseBtn", .size = {240, 76}, .position = {0, -336, 0}, .depth = 4});
    close.getComponent<engine::Button>()->addOnClick([&window] { window.CloseWindow(); });
    if (engine::Label* caption = WindowParts::CaptionOf(close)) {
        caption->setFontSize(32);
        SocialCaptions::Attach(*caption, SocialCaptions::kNoticeClose);
    }
    panel.setActive(false);
    return root;
}

void EventWindow::Start() {
    LoadShowStateFile();
}

void EventWindow::OpenWindow() {
    if (m_isShowed) return;
    // The language may have changed since the last opening, so both pictures are refreshed before
    // the panel becomes visible.
    for (LanguageWidgetSprite* picture : {m_BannerPicture, m_PlatePicture})
        if (picture) picture->UpdateSprite();
    if (m_MainPanel) m_MainPanel->setActive(true);
    m_isVisible = true;
}

void EventWindow::CloseWindow() {
    if (!m_isVisible) return;
    if (m_MainPanel) m_MainPanel->setActive(false);
    m_isVisible = false;
}

// Any content counts as the mark, not just the "1" that SaveShowState writes.
void EventWindow::LoadShowStateFile() {
    m_isShowed = !FileIO::readStringFromFile(kShowStateFile).empty();
}

// Writes the file only. m_isShowed keeps its value until LoadShowStateFile runs again.
void EventWindow::SaveShowState() {
    FileIO::writeStringToFile("1", kShowStateFile);
}
