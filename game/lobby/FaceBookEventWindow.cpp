/*
 * Runs a promotion window where the player can open a social page and enter a code for jewels.
 * Build reuses the shared input frame and adds a page button to its card. ClickSendMessage
 * compares the typed text with the code in m_Settings, and a match marks the profile, adds the
 * jewels, hides the lobby's button and closes the window. The outcome is reported through the
 * message box.
 */
#include "game/lobby/FaceBookEventWindow.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/core/ErrorList.h"
#include "game/core/Main.h"
#include "game/core/MessageBoxManager.h"
#include "game/core/WindowParts.h"
#include "game/lobby/ButtonFacebook.h"
#include "game/lobby/LobbyWindow.h"
#include "game/lobby/SocialCaptions.h"
#include "game/profile/UserData.h"
#include "game/ui/ButtonScale.h"

namespace {

// Takes the number of an ErrorList text, not the text itself, and does nothing while there is no
// message box manager.
void QueueMessage(int text) {
    if (Main::m_MessageBoxManager)
        Main::m_MessageBoxManager->Add_Message(GameMessageType::NorMessage, ErrorList::GetErrorText(text));
}

void BuildPageButton(FaceBookEventWindow& window, engine::GameObject& card) {
    engine::GameObject& button = WindowParts::AddButton(card, {.name = "PageBtn",
                                                               .style = WindowParts::ButtonStyle::Secondary,
                                                               .size = {300, 68},
                                                               .position = {0, 74, 0},
                                                               .depth = 4});
    button.getComponent<engine::Button>()->addOnClick([&window] { window.ClickGetCode(); });
    // The feedback component must sit on the same object as the Button, because its Start looks
    // the Button up there. Its pictures and colours are read only when a press changes the look,
    // so they can be filled in after it is added.
    auto& feedback = button.addComponent<ButtonFacebook>();
    feedback.imageFacebookNormal = "social_page_icon";
    feedback.imageFacebookPress = "social_page_icon_press";
    feedback.normalColor = engine::Color::rgb255(255, 250, 240);
    feedback.pressColor = engine::Color::rgb255(255, 229, 138);
    // Starts with the same picture as imageFacebookNormal, so the first release returns the icon
    // to how it looked at the beginning.
    feedback.facebookIcon = &WindowParts::AddSprite(button, {.name = "Icon",
                                                             .sprite = "social_page_icon",
                                                             .size = {44, 44},
                                                             .position = {-112, 2, 0},
                                                             .depth = 6});
    // The caption is narrowed and moved right to clear the icon: it spans -76 to 124, while the
    // icon ends at -90. Without a caption facebookText stays null, and the feedback changes the
    // icon alone.
    if (engine::Label* caption = WindowParts::CaptionOf(button)) {
        caption->setFontSize(26);
        caption->setSize({200, 40});
        caption->gameObject().setLocalPosition({24, 3, 0});
        SocialCaptions::Attach(*caption, SocialCaptions::kPromoPage);
        feedback.facebookText = caption;
    }
}

}  // namespace

engine::GameObject& FaceBookEventWindow::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = uiRoot.createChild("FaceBookEventWindow");
    auto& window = root.addComponent<FaceBookEventWindow>();
    Main::Register(Main::m_FaceBookEventWindow, window);
    window.m_Frame = SocialInputFrame::Build(root, {.titleId = SocialCaptions::kPromoTitle,
                                                    .descriptionId = SocialCaptions::kPromoDescription,
                                                    .hintId = SocialCaptions::kPromoHint,
                                                    .sendId = SocialCaptions::kPromoSend,
                                                    .maxChars = kMaxChars,
                                                    .cardHeight = 640,
                                                    .fieldGap = 100,
                                                    .onSend = [&window] { window.ClickSendMessage(); },
                                                    .onClose = [&window] { window.CloseWindow(); }});
    window.m_MainPanel = window.m_Frame.m_MainPanel;
    window.m_MessageInputLabel = window.m_Frame.m_Input;
    // The page button is placed on the frame's card, so this has to follow
    // SocialInputFrame::Build.
    BuildPageButton(window, *window.m_Frame.m_Card);
    return root;
}

void FaceBookEventWindow::OpenWindow() {
    m_Frame.Show(true);
    m_isVisible = true;
}

void FaceBookEventWindow::CloseWindow() {
    if (!m_isVisible) return;
    m_Frame.Show(false);
    m_isVisible = false;
}

// Opens the page and fetches nothing itself, so the player types the code in by hand. A page that
// fails to open is only logged, and the window stays as it is.
void FaceBookEventWindow::ClickGetCode() {
    if (!engine::Engine::current().platform().openUrl(m_Settings.socialPageUrl))
        engine::Log::warning("the social page " + m_Settings.socialPageUrl + " did not open");
}

void FaceBookEventWindow::ClickSendMessage() {
    if (m_Frame.IsEmpty()) return;
    // The match is exact, so a difference in case or an extra space counts as wrong. The window
    // then stays open for another try.
    if (m_Frame.Text() != m_Settings.promotionCode) {
        QueueMessage(kWrongCodeText);
        return;
    }
    if (UserData* user = Main::m_UserData) {
        user->m_FaceBookRubyEventState = 1;
        user->AddJewel(kRewardJewels);
    }
    QueueMessage(kRewardText);
    // Hiding the lobby's button takes away that way back into the window once the code has been
    // accepted.
    if (Main::m_LobbyWindow && Main::m_LobbyWindow->m_FaceBookBtnObj)
        Main::m_LobbyWindow->m_FaceBookBtnObj->setActive(false);
    CloseWindow();
}
