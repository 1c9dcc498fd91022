/*
 * Shows a sequence of story pages, one at a time, and remembers when the player has reached the
 * end. Build creates the hidden panel with its pages, dots and button, and connects both the
 * full-screen tap area and the button to ClickBtn. ClickBtn advances m_CurShowIndex, and ShowPage
 * turns that index into the visible page, the lit dot and the button caption.
 * LoadIntroShowStateFile has to run before OpenFirst for a completion in an earlier run to count.
 */
#include "game/core/IntroWindow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "game/core/FileIO.h"
#include "game/core/FixedCaptions.h"
#include "game/core/Main.h"
#include "game/core/WindowParts.h"

namespace {

// Page indexes run from 0 through kLastPage, so 4 means five pages.
constexpr int kPageCount = IntroWindow::kLastPage + 1;

}  // namespace

// Starting from -1 lets the ordinary click step land on page 0, so reopening restarts the intro.
// The page and texts are set before the panel becomes active.
void IntroWindow::OpenWindow() {
    m_CurShowIndex = -1;
    ClickBtn();
    RefreshTexts();
    if (m_MainPanel) m_MainPanel->setActive(true);
    m_isVisible = true;
}

void IntroWindow::ClickBtn() {
    ++m_CurShowIndex;
    // A click on page 4 raises the index to 5, which ends the intro. The index stays there until
    // OpenWindow resets it.
    if (m_CurShowIndex > kLastPage) {
        SaveIntroShowState();
        CloseWindow();
        return;
    }
    ShowPage(m_CurShowIndex);
}

// Closing alone records nothing: an intro closed before its last click is still offered by the
// next OpenFirst.
void IntroWindow::CloseWindow() {
    if (!m_isVisible) return;
    if (m_MainPanel) m_MainPanel->setActive(false);
    m_isVisible = false;
}

bool IntroWindow::OpenFirst() {
    if (m_isIntroShowed) return false;
    OpenWindow();
    return true;
}

// The flag is only ever raised here. A missing file reads as an empty line and leaves it as it
// was.
void IntroWindow::LoadIntroShowStateFile() {
    if (!FileIO::readStringFromFile(kShowStateFile).empty()) m_isIntroShowed = true;
}

void IntroWindow::SaveIntroShowState() {
    FileIO::writeStringToFile("1", kShowStateFile);
    m_isIntroShowed = true;
}

// Exactly the page and dot whose position equals index are switched on, so no earlier page has to
// be remembered.
void IntroWindow::ShowPage(int index) {
    for (size_t i = 0; i < m_Intros.size(); ++i)
        if (m_Intros[i]) m_Intros[i]->setActive(static_cast<int>(i) == index);
    for (size_t i = 0; i < m_PageDots.size(); ++i)
        if (auto* dot = m_PageDots[i]->getComponent<engine::Sprite>())
            dot->setSpriteName(static_cast<int>(i) == index ? "ui_check" : "ui_check_off");
    ShowButtonCaption(index == kLastPage);
}

// Switching between two labels, rather than rewriting one, lets each keep its own text number, so
// a later refresh by number stays correct.
void IntroWindow::ShowButtonCaption(bool lastPage) {
    if (m_NextLabel) m_NextLabel->gameObject().setActive(!lastPage);
    if (m_BeginLabel) m_BeginLabel->gameObject().setActive(lastPage);
}

void IntroWindow::RefreshTexts() {
    for (engine::Label* text : m_PageTexts) FixedCaptions::Refresh(text);
    FixedCaptions::Refresh(m_NextLabel);
    FixedCaptions::Refresh(m_BeginLabel);
}

engine::GameObject& IntroWindow::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = uiRoot.createChild("IntroWindow");
    auto& window = root.addComponent<IntroWindow>();
    Main::Register(Main::m_IntroWindow, window);
    engine::GameObject& panel = root.createChild("Panel");
    panel.addComponent<engine::Panel>().setDepth(700);
    window.m_MainPanel = &panel;
    engine::GameObject& tapArea = WindowParts::AddBlockingBackdrop(panel, 1, 699);
    // The backdrop must contain a child "Shade" with a Button, as neither lookup is checked. The
    // window outlives the callback's use because the button sits below the window's own object.
    tapArea.find("Shade")->getComponent<engine::Button>()->addOnClick([&window] { window.ClickBtn(); });
    WindowParts::CoverScreen(
        WindowParts::AddSprite(panel, {.name = "Background", .sprite = "intro_bg", .size = {640, 1316}}));

    for (int i = 0; i < kPageCount; ++i) {
        engine::GameObject& page = panel.createChild("Intro" + std::to_string(i));
        WindowParts::AddSlicedSprite(
            page,
            {.name = "Frame", .sprite = "ui_card", .size = {580, 580}, .position = {0, 190, 0}, .depth = 1});
        WindowParts::AddSprite(page, {.name = "Picture",
                                      .sprite = "intro_" + std::to_string(i),
                                      .size = {540, 540},
                                      .position = {0, 190, 0},
                                      .depth = 2});
        WindowParts::AddSlicedSprite(page, {.name = "TextCard",
                                            .sprite = "ui_card",
                                            .size = {580, 250},
                                            .position = {0, -245, 0},
                                            .depth = 1});
        // Pages 0 to 4 take numbers 20122 to 20126, which must stay consecutive. The next number,
        // 20127, is already the loading caption, so a sixth page could not simply follow on.
        engine::Label& text = FixedCaptions::Attach(
            WindowParts::AddLabel(
                page,
                {.name = "Text", .fontSize = 30, .position = {0, -245, 0}, .depth = 3, .size = {510, 210}}),
            kFirstPageText + i);
        text.setMultiLine(true);
        text.setColor(engine::Color::rgb255(250, 246, 255));
        window.m_Intros.push_back(&page);
        window.m_PageTexts.push_back(&text);
        page.setActive(false);
    }
    for (int i = 0; i < kPageCount; ++i) {
        // The 2 is the middle index of five dots, giving x = -80, -40, 0, 40 and 80; another page
        // count needs another middle.
        const float x = (static_cast<float>(i) - 2) * 40;
        window.m_PageDots.push_back(&WindowParts::AddSprite(panel, {.name = "Dot" + std::to_string(i),
                                                                    .sprite = "ui_check_off",
                                                                    .size = {24, 24},
                                                                    .position = {x, -405, 0},
                                                                    .depth = 3})
                                         .gameObject());
    }
    engine::GameObject& next = WindowParts::AddButton(
        panel, {.name = "NextBtn", .size = {300, 96}, .position = {0, -490, 0}, .depth = 4});
    next.getComponent<engine::Button>()->addOnClick([&window] { window.ClickBtn(); });
    engine::Label& nextCaption = *WindowParts::CaptionOf(next);
    window.m_NextLabel = &FixedCaptions::Attach(nextCaption, kNextText);
    // The last page's caption: a copy of the next caption under its own name and number.
    engine::Label& begin = WindowParts::AddLabel(next, {.name = "BeginCaption",
                                                        .fontSize = nextCaption.fontSize(),
                                                        .position = nextCaption.gameObject().localPosition(),
                                                        .depth = nextCaption.depth(),
                                                        .size = nextCaption.size()});
    begin.setBold(true);
    begin.setColor(nextCaption.color());
    window.m_BeginLabel = &FixedCaptions::Attach(begin, kBeginText);
    // Both captions sit at the same position on the button, so one must be hidden from the start.
    window.ShowButtonCaption(false);
    panel.setActive(false);
    return root;
}
