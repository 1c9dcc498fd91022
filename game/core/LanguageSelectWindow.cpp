/*
 * Lets the player pick one of six languages and applies the choice to the whole interface at once.
 * Build creates a row per language, and pressing one calls SelectLanguage, which stores the index,
 * switches the font face on the interface root and rewrites the numbered labels below it.
 * ErrorList holds access to the current index, while FixedCaptions supplies the texts. The order
 * matters: the index has to be stored before labels are rewritten, because text lookup uses the
 * current language.
 */
#include "game/core/LanguageSelectWindow.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRoot.h"
#include "game/core/ErrorList.h"
#include "game/core/FixedCaptions.h"
#include "game/core/Main.h"
#include "game/core/WindowParts.h"
#include "game/ui/PanelShowManager_Scale.h"
#include "game/ui/WidgetID.h"

namespace {

// All row toggles share this group. OpenWindow switches on only the current row and leaves
// clearing the others to the group.
constexpr int kToggleGroup = 61;
// Rows are 80 high, so a step of 96 leaves a gap of 16.
constexpr float kRowStep = 96;

// The list shows all languages together, so each name needs its own face instead of the one chosen
// for the interface. The same Han character can have different Japanese and Chinese forms.
struct LanguageName {
    std::string_view text;
    engine::FontFace face;
};

// Each language named in its own language and drawn in its own glyph forms.
constexpr std::array<LanguageName, 6> kLanguageNames = {{
    {"한국어", engine::FontFace::Korean},
    {"English", engine::FontFace::Korean},
    {"日本語", engine::FontFace::Japanese},
    {"简体中文", engine::FontFace::SimplifiedChinese},
    {"繁體中文", engine::FontFace::TraditionalChinese},
    {"Español", engine::FontFace::Korean},
}};

constexpr int kTitleText = 20085;
constexpr int kCloseText = 20086;

}  // namespace

void LanguageSelectWindow::OpenWindow() {
    if (m_MainPanel) {
        m_MainPanel->setActive(true);
        if (auto* pop = m_MainPanel->getComponent<PanelShowManager_Scale>()) pop->Show();
    }
    m_isVisible = true;
    // This index is within 0 to 5 even without a profile, when it is 1, so it can index m_Btns
    // unchecked.
    const int current = ErrorList::CurrentLanguageIndex();
    if (engine::GameObject* button = m_Btns[static_cast<size_t>(current)])
        if (auto* toggle = button->getComponent<engine::Toggle>()) toggle->setValue(true);
    RefreshOwnCaptions();
}

// With a PanelShowManager_Scale the panel is left active and Hide takes over; only without one is
// it switched off directly. The flag makes a second call do nothing.
void LanguageSelectWindow::CloseWindow() {
    if (!m_isVisible) return;
    m_isVisible = false;
    if (!m_MainPanel) return;
    if (auto* pop = m_MainPanel->getComponent<PanelShowManager_Scale>())
        pop->Hide();
    else
        m_MainPanel->setActive(false);
}

// The parameter is a row number from Build, which is also the language index: row 2 is Japanese in
// kLanguageNames and in the caption columns alike.
void LanguageSelectWindow::SelectLanguage(int index) {
    if (!ErrorList::SetCurrentLanguageIndex(index))
        engine::Log::warning("language choice without a profile: it is not kept");
    ApplyFace(index);
    ChangeLabelText();
    RefreshOwnCaptions();
}

void LanguageSelectWindow::ApplyFace(int index) {
    if (!m_UIRoot) return;
    if (auto* root = m_UIRoot->getComponent<engine::UiRoot>())
        root->setFace(WindowParts::FaceForLanguage(index));
}

// Brings the font face in line with the stored language without touching any label text.
void LanguageSelectWindow::ApplyCurrentFace() {
    ApplyFace(ErrorList::CurrentLanguageIndex());
}

void LanguageSelectWindow::ChangeLabelText() {
    if (!m_UIRoot) {
        engine::Log::warning("language window: no interface root to re-text");
        return;
    }
    for (WidgetID* id : m_UIRoot->getComponentsInChildren<WidgetID>(true)) {
        // This is the same as skipping ids below kFirstNumberedLabelId; that id itself is still
        // rewritten. Lower ids keep their text.
        if (id->m_ID <= kFirstNumberedLabelId - 1) continue;
        // Before the numbered texts are loaded the fixed labels of the first screens keep their captions.
        if (auto* label = id->gameObject().getComponent<engine::Label>())
            label->setText(FixedCaptions::Text(id->m_ID));
    }
}

// OpenWindow needs this because the title and close captions were set in Build, possibly under
// another language or before the numbered texts were loaded.
void LanguageSelectWindow::RefreshOwnCaptions() {
    FixedCaptions::Refresh(m_TitleLabel);
    FixedCaptions::Refresh(m_CloseLabel);
}

engine::GameObject& LanguageSelectWindow::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = uiRoot.createChild("LanguageSelectWindow");
    auto& window = root.addComponent<LanguageSelectWindow>();
    Main::Register(Main::m_LanguageSelectWindow, window);
    // Keeping the interface root, not this window's own object, is what lets a choice reach the
    // labels and font of the other windows.
    window.m_UIRoot = &uiRoot;

    engine::GameObject& panel = root.createChild("Panel");
    panel.addComponent<engine::Panel>().setDepth(600);
    window.m_MainPanel = &panel;
    auto& pop = panel.addComponent<PanelShowManager_Scale>();
    pop.m_BlackBGPanel = &WindowParts::AddBlockingBackdrop(panel, 0.6f, 600);

    engine::GameObject& card = panel.createChild("Card");
    // The card has its own panel at 601, one above the 600 given to the window panel and the
    // backdrop.
    card.addComponent<engine::Panel>().setDepth(601);
    WindowParts::AddSlicedSprite(card, {.name = "Frame", .sprite = "ui_card_solid", .size = {540, 820}});
    WindowParts::AddSlicedSprite(card, {.name = "Header",
                                        .sprite = "button_violet",
                                        .size = {320, 72},
                                        .position = {0, 410, 0},
                                        .depth = 2});
    window.m_TitleLabel = &FixedCaptions::Attach(
        WindowParts::AddLabel(
            card, {.name = "Title", .fontSize = 34, .position = {0, 413, 0}, .depth = 3, .size = {300, 0}}),
        kTitleText);
    window.m_TitleLabel->setBold(true);
    window.m_TitleLabel->setColor(engine::Color::rgb255(255, 236, 170));

    for (int i = 0; i < kLanguageCount; ++i) {
        // Row 0 lies at y = 300 and row 5 at 300 - 5 * 96 = -180, which leaves room for the close
        // button at -320.
        const float y = 300 - kRowStep * static_cast<float>(i);
        engine::Sprite& row = WindowParts::AddSlicedSprite(card, {.name = "Lang" + std::to_string(i),
                                                                  .sprite = "ui_row",
                                                                  .size = {440, 80},
                                                                  .position = {0, y, 0},
                                                                  .depth = 1});
        engine::GameObject& rowObject = row.gameObject();
        // Button and Toggle share the row object, so one press can both move the check mark and
        // run SelectLanguage.
        rowObject.addComponent<engine::Button>();
        auto& toggle = rowObject.addComponent<engine::Toggle>();
        toggle.setGroup(kToggleGroup);
        WindowParts::AddSprite(rowObject, {.name = "Off",
                                           .sprite = "ui_check_off",
                                           .size = {48, 48},
                                           .position = {-170, 0, 0},
                                           .depth = 2});
        // The "Off" box is not tied to the toggle and stays in place; the mark is slightly larger
        // and one depth higher, so it covers the box when shown.
        engine::Sprite& check = WindowParts::AddSprite(
            rowObject,
            {.name = "On", .sprite = "ui_check", .size = {52, 52}, .position = {-170, 0, 0}, .depth = 3});
        toggle.setCheckMark(&check.gameObject());
        // The name is not numbered through FixedCaptions, so ChangeLabelText passes it by and it
        // stays in its own language.
        engine::Label& name = WindowParts::AddLabel(rowObject, {.name = "Name",
                                                                .text = std::string(kLanguageNames[i].text),
                                                                .fontSize = 34,
                                                                .position = {30, 0, 0},
                                                                .depth = 3,
                                                                .size = {300, 0}});
        name.setFace(kLanguageNames[i].face);
        name.setColor(engine::Color::rgb255(250, 246, 255));
        // The row index is captured by value because the loop variable is gone by the time of a
        // press; the window is captured by reference and owns the row's parent object.
        rowObject.getComponent<engine::Button>()->addOnClick([&window, i] { window.SelectLanguage(i); });
        window.m_Btns[static_cast<size_t>(i)] = &rowObject;
    }

    engine::GameObject& close = WindowParts::AddButton(
        card, {.name = "CloseBtn", .size = {260, 86}, .position = {0, -320, 0}, .depth = 4});
    close.getComponent<engine::Button>()->addOnClick([&window] { window.CloseWindow(); });
    window.m_CloseLabel = &FixedCaptions::Attach(*WindowParts::CaptionOf(close), kCloseText);
    panel.setActive(false);
    return root;
}
