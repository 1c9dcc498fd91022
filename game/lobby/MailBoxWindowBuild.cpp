// The mail box's objects: the list frame of the lobby's lists with the "claim all" button where other
// lists have their tabs, and a note in the empty list.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/Main.h"
#include "game/core/WindowParts.h"
#include "game/lobby/MailBoxWindow.h"
#include "game/lobby/SocialCaptions.h"

namespace {

constexpr float kControlRowY = 372;

// Adds the button to the frame's card. The click captures the window by reference, which holds
// because the window is a component and not a local of Build.
void BuildClaimAll(MailBoxWindow& window, engine::GameObject& card) {
    engine::GameObject& button = WindowParts::AddButton(
        card, {.name = "AllGetBtn", .size = {240, 64}, .position = {172, kControlRowY, 0}, .depth = 4});
    button.getComponent<engine::Button>()->addOnClick([&window] { window.ClickAllGet(); });
    if (engine::Label* caption = WindowParts::CaptionOf(button)) {
        caption->setFontSize(28);
        SocialCaptions::Attach(*caption, SocialCaptions::kMailClaimAll);
    }
    window.m_AllGetBtnObj = &button;
}

// Keeps the label's object and not the label, since UpdateWindow only switches the note on and
// off; its text is set here once.
void BuildEmptyNote(MailBoxWindow& window, engine::GameObject& card) {
    engine::Label& note = WindowParts::AddLabel(
        card, {.name = "EmptyNote", .fontSize = 28, .position = {0, 120, 0}, .depth = 6, .size = {520, 0}});
    note.setColor(engine::Color::rgb255(255, 246, 214));
    note.setShadow(true, engine::Color{0.05f, 0.03f, 0.1f, 0.85f});
    SocialCaptions::Attach(note, SocialCaptions::kMailEmpty);
    window.m_EmptyNote = &note.gameObject();
}

}  // namespace

// The component comes first: its constructor already subscribes to the mail list, before the
// frame, the note and the pool exist. UpdateWindow therefore checks the grid and the note before
// using them.
engine::GameObject& MailBoxWindow::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = uiRoot.createChild("MailBoxWindow");
    auto& window = root.addComponent<MailBoxWindow>();
    Main::Register(Main::m_MailBoxWindow, window);
    window.m_Frame = StageListFrame::Build(root, {.titleId = SocialCaptions::kMailTitle,
                                                  .rowHeight = MailBoxListSlot::kHeight,
                                                  .onClose = [&window] { window.CloseWindow(); }});
    SocialCaptions::Attach(*window.m_Frame.m_TitleLabel, SocialCaptions::kMailTitle);
    window.m_MainPanel = window.m_Frame.m_MainPanel;
    window.m_PanelShowManager = window.m_Frame.m_PanelShowManager;
    // Both helpers need the card, so they can run only after the frame is built and stored in the
    // window.
    BuildClaimAll(window, *window.m_Frame.m_Card);
    BuildEmptyNote(window, *window.m_Frame.m_Card);
    // The pool gets the grid and the row factory; until this line UpdateWindow has no grid to
    // fill.
    window.m_Pool.Attach(window.m_Frame.m_Grid, &MailBoxListSlot::Build);
    window.m_ScrollRefresh.Attach(window.m_Frame.m_ScrollView, window.m_Frame.m_ScrollBar,
                                  window.m_Frame.m_Grid);
    return root;
}
