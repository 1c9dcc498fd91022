/*
 * Shows the quest table as a scrolling list and holds the arithmetic of claiming. The window side
 * fills pooled rows from the table's records; the rows call back into the static functions, which
 * work on the record they are given and need no open window. A row's text, its button and the
 * payment all take their threshold from Target, so they agree on when a step is reached.
 */
#include "game/lobby/QuestWindow.h"

#include <algorithm>
#include <limits>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "game/core/Main.h"
#include "game/core/WindowParts.h"
#include "game/economy/JewelWindow.h"
#include "game/lobby/SocialCaptions.h"
#include "game/profile/UserData.h"
#include "game/story/TutorialManager.h"
#include "game/tables/GameTableManager.h"
#include "game/tables/QuestCounter.h"
#include "game/tables/QuestTable.h"
#include "game/ui/PanelShowManager.h"

engine::GameObject& QuestWindow::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = uiRoot.createChild("QuestWindow");
    auto& window = root.addComponent<QuestWindow>();
    Main::Register(Main::m_QuestWindow, window);
    window.m_Frame = StageListFrame::Build(root, {.titleId = SocialCaptions::kQuestTitle,
                                                  .rowHeight = QuestListSlot::kHeight,
                                                  .onClose = [&window] { window.CloseWindow(); }});
    SocialCaptions::Attach(*window.m_Frame.m_TitleLabel, SocialCaptions::kQuestTitle);
    engine::Label& description = WindowParts::AddLabel(
        *window.m_Frame.m_Card,
        {.name = "Description", .fontSize = 24, .position = {0, 372, 0}, .depth = 4, .size = {580, 60}});
    description.setMultiLine(true);
    description.setColor(engine::Color::rgb255(255, 246, 214));
    SocialCaptions::Attach(description, SocialCaptions::kQuestDescription);
    window.m_MainPanel = window.m_Frame.m_MainPanel;
    window.m_PanelShowManager = window.m_Frame.m_PanelShowManager;
    window.m_Pool.Attach(window.m_Frame.m_Grid, &QuestListSlot::Build);
    window.m_ScrollRefresh.Attach(window.m_Frame.m_ScrollView, window.m_Frame.m_ScrollBar,
                                  window.m_Frame.m_Grid);
    return root;
}

void QuestWindow::OpenWindow() {
    TutorialManager::WindowOpens(TutorialManager::Hint::QuestWindow);
    // The rows are filled before the panel is shown, so it does not slide in with the previous
    // contents.
    UpdateWindow();
    if (Main::m_JewelWindow) Main::m_JewelWindow->OpenWindow();
    if (m_PanelShowManager) m_PanelShowManager->Show();
    m_isVisible = true;
}

void QuestWindow::CloseWindow() {
    // A close without an open before it stops here and leaves the jewel display as it is.
    if (!m_isVisible) return;
    if (m_PanelShowManager) m_PanelShowManager->Hide();
    if (Main::m_JewelWindow) Main::m_JewelWindow->CloseWindow();
    m_isVisible = false;
}

void QuestWindow::UpdateWindow() {
    // The old rows go back first, then one is taken for each non-null record. Numbering from 100
    // keeps the names equally long up to "Slot999", so their alphabetical order is the table
    // order. Repositioning and arming the scroll refresh wait until the list is complete.
    m_Pool.ReleaseAll();
    if (GameTableManager* tables = Main::m_GameTableManager) {
        int row = 0;
        for (const auto& quest : tables->m_QST)
            if (quest)
                if (QuestListSlot* slot = m_Pool.Take("Slot" + std::to_string(100 + row++)))
                    slot->SetData(quest.get());
    }
    m_Pool.Reposition();
    m_ScrollRefresh.Arm();
}

void QuestWindow::AddQuestCnt(int _iQuestIndex, int _AddCnt) {
    QuestCounter::AddQuestCnt(_iQuestIndex, _AddCnt);
}

void QuestWindow::UpdateQuest(int _iQuestIndex, int _CurValue) {
    QuestCounter::UpdateQuest(_iQuestIndex, _CurValue);
}

int64_t QuestWindow::Target(const QuestTable& quest) {
    // Widened before adding: 2,000,000,000 paid plus a step of 500,000,000 would overflow 32 bits.
    return int64_t{quest.m_GetQuestValue.get()} + quest.m_Value.get();
}

bool QuestWindow::IsClaimable(const QuestTable& quest) {
    return quest.m_Value.get() > 0 && int64_t{quest.m_CurQuestValue.get()} >= Target(quest);
}

int QuestWindow::ReadySteps(const QuestTable& quest) {
    const int64_t step = quest.m_Value.get();
    if (step <= 0) return 0;
    // With V = 10, C = 37 and G = 10, open is 27 and the division drops the rest: 2 steps, as many
    // as ClaimStep would pay before refusing.
    const int64_t open = int64_t{quest.m_CurQuestValue.get()} - quest.m_GetQuestValue.get();
    return open > 0 ? static_cast<int>(open / step) : 0;
}

int QuestWindow::CountReadySteps() {
    if (!Main::m_GameTableManager) return 0;
    // Summed in 64 bits and capped on return, because the quests together can exceed an int.
    int64_t ready = 0;
    for (const auto& quest : Main::m_GameTableManager->m_QST)
        if (quest) ready += ReadySteps(*quest);
    return static_cast<int>(std::min<int64_t>(ready, std::numeric_limits<int>::max()));
}

bool QuestWindow::ClaimStep(QuestTable& quest) {
    if (!IsClaimable(quest)) return false;
    // The paid part moves up to the old target, not to the counter, so progress beyond this step
    // remains for the next claim.
    quest.m_GetQuestValue = static_cast<int32_t>(Target(quest));
    if (Main::m_UserData) Main::m_UserData->AddJewel(quest.m_Reward.get());
    return true;
}

void QuestWindow::Update() {
    m_ScrollRefresh.Tick(engine::Engine::current().time().deltaTime);
}
