/*
 * Shows one difficulty's stages as a scrollable list whose content follows from a single value,
 * m_DiffListOffset. The tabs change that offset and refill; opening the window and a move of the
 * profile's current stage run the same refill. UpdateStageList returns the old rows to the pool,
 * takes a row for each stage found and lets NormalStageListSlot fill it. Build has to finish
 * first, because the refill uses the frame, the pool and the scroll refresh that it connects.
 */
#include "game/lobby/NormalStageListWindow.h"

#include <string>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "game/core/FixedCaptions.h"
#include "game/core/Main.h"
#include "game/core/WindowParts.h"
#include "game/lobby/StageListCaptions.h"
#include "game/profile/UserData.h"
#include "game/story/TutorialManager.h"
#include "game/tables/GameTableManager.h"
#include "game/ui/PanelShowManager.h"
#include "game/ui/PanelShowManager_Scale.h"

namespace {

// The message box's OK (its number belongs to the message box's label, so this one carries none).
constexpr int kOkCaption = 20002;

// Offsets 0, 15 and 30 give tabs 0, 1 and 2. The order of the tabs passed to StageListFrame::Build
// must stay the same, or the wrong tab lights up.
int TabOf(int offset) {
    return offset / NormalStageListWindow::kStagesPerDifficulty;
}

// A note over the list explaining how stages open; hidden whenever a difficulty tab is pressed.
PanelShowManager_Scale& BuildLockPanel(engine::GameObject& card) {
    // Its own panel, five above the list's depth, puts the note in front of the rows.
    engine::GameObject& panel = card.createChild("LockPanel");
    panel.addComponent<engine::Panel>().setDepth(StageListFrame::kPanelDepth + 5);
    auto& show = panel.addComponent<PanelShowManager_Scale>();
    WindowParts::AddSlicedSprite(panel, {.name = "Frame", .sprite = "ui_card_solid", .size = {480, 220}});
    engine::Label& text = WindowParts::AddLabel(
        panel, {.name = "Text", .fontSize = 28, .position = {0, 30, 0}, .depth = 2, .size = {420, 120}});
    text.setMultiLine(true);
    text.setColor(engine::Color::rgb255(255, 246, 214));
    StageListCaptions::Attach(text, StageListCaptions::kLockPanelText);
    engine::GameObject& ok = WindowParts::AddButton(
        panel, {.name = "OkBtn", .size = {180, 64}, .position = {0, -60, 0}, .depth = 3});
    if (engine::Label* caption = WindowParts::CaptionOf(ok))
        caption->setText(FixedCaptions::Text(kOkCaption));
    ok.getComponent<engine::Button>()->addOnClick([&show] { show.Hide(); });
    panel.setActive(false);
    return show;
}

}  // namespace

// The refill runs whether or not the window is visible, so the markers on the rows follow the
// profile even while the list is closed.
NormalStageListWindow::NormalStageListWindow() {
    UserData::m_CurStageMoved.subscribe(*this, [this] { UpdateStageList(); });
}

engine::GameObject& NormalStageListWindow::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = uiRoot.createChild("NormalStageListWindow");
    auto& window = root.addComponent<NormalStageListWindow>();
    Main::Register(Main::m_NormalStageListWindow, window);
    // The frame comes first because the lock panel needs its card, and the pool and the scroll
    // refresh need its grid. The callbacks hold a reference to the window, so it must outlive the
    // frame's buttons.
    window.m_Frame =
        StageListFrame::Build(root, StageListCaptions::kNormalTitle,
                              {{StageListCaptions::kNormalTab, [&window] { window.ClickNormal(); }},
                               {StageListCaptions::kHardTab, [&window] { window.ClickHard(); }},
                               {StageListCaptions::kHellTab, [&window] { window.ClickHell(); }}},
                              NormalStageListSlot::kHeight, [&window] { window.CloseWindow(); });
    window.m_MainPanel = window.m_Frame.m_MainPanel;
    window.m_PanelShowManager = window.m_Frame.m_PanelShowManager;
    window.m_LockPanel = &BuildLockPanel(*window.m_Frame.m_Card);
    // The pool gets the slot's Build as its way of making rows.
    window.m_Pool.Attach(window.m_Frame.m_Grid, &NormalStageListSlot::Build);
    window.m_ScrollRefresh.Attach(window.m_Frame.m_ScrollView, window.m_Frame.m_ScrollBar,
                                  window.m_Frame.m_Grid);
    // Only the tab is set here; the rows are filled by the first UpdateStageList.
    window.m_Frame.SelectTab(TabOf(window.m_DiffListOffset));
    return root;
}

// The rows are filled before the panel starts to show, so the list slides in with current
// progress. The early return keeps the tutorial call and the refill from running again on an open
// window.
void NormalStageListWindow::OpenWindow() {
    if (m_isVisible) return;
    TutorialManager::WindowOpens(TutorialManager::Hint::NormalStageListWindow);
    UpdateStageList();
    if (m_PanelShowManager) m_PanelShowManager->Show();
    m_isVisible = true;
}

// The flag drops right after Hide is called, without waiting for any animation, so OpenWindow
// works again at once.
void NormalStageListWindow::CloseWindow() {
    if (!m_isVisible) return;
    if (m_PanelShowManager) m_PanelShowManager->Hide();
    m_isVisible = false;
}

// Without the game tables the list ends up empty, but the layout, the scroll refresh and the tab
// are still brought up to date.
void NormalStageListWindow::UpdateStageList() {
    m_Pool.ReleaseAll();
    GameTableManager* tables = Main::m_GameTableManager;
    for (int i = 0; tables && i < kStagesPerDifficulty; ++i) {
        const int position = m_DiffListOffset + i;
        StageTable* sst = tables->Find_SST_Table(position);
        if (!sst) {
            // The key contains the position, so each missing stage is reported once rather than on
            // every refill.
            engine::Log::warnOnce(
                "NormalStageList missing " + std::to_string(position),
                "normal stage list: no stage at table position " + std::to_string(position));
            continue;
        }
        // Starting at 100 gives every name three digits, Slot100 to Slot114, so that sorting by
        // name matches the stage order. With plain numbers Slot10 would come before Slot2.
        if (NormalStageListSlot* slot = m_Pool.Take("Slot" + std::to_string(100 + i))) slot->SetSlot(sst);
    }
    // Has to follow the loop, when the number of rows in use is known.
    m_Pool.Reposition();
    m_ScrollRefresh.Arm();
    m_Frame.SelectTab(TabOf(m_DiffListOffset));
}

void NormalStageListWindow::ClickNormal() {
    ChooseDifficulty(kNormalOffset);
}

void NormalStageListWindow::ClickHard() {
    ChooseDifficulty(kHardOffset);
}

void NormalStageListWindow::ClickHell() {
    ChooseDifficulty(kHellOffset);
}

// The offset must be stored before the refill, which reads it for both the rows and the tab.
// Pressing the tab already shown simply refills the list.
void NormalStageListWindow::ChooseDifficulty(int offset) {
    if (m_LockPanel && m_LockPanel->gameObject().activeSelf()) m_LockPanel->Hide();
    m_DiffListOffset = offset;
    UpdateStageList();
}

// Drives the refresh that UpdateStageList arms after each refill.
void NormalStageListWindow::Update() {
    m_ScrollRefresh.Tick(engine::Engine::current().time().deltaTime);
}
