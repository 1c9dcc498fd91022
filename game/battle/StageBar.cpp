/*
 * Shows the progress through a sub-stage in two parts. UpdateStageProgressBar works out the target
 * m_fValue and the texts from the profile and the stage row, and is called by StageManager when a
 * spawn state begins; Update then lets the shown value m_fLerpValue trail after it frame by frame.
 */
#include "game/battle/StageBar.h"

#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/battle/StageManager.h"
#include "game/battle/StageWindow.h"
#include "game/core/CommonFuctions.h"
#include "game/core/ErrorList.h"
#include "game/core/Main.h"
#include "game/profile/UserData.h"
#include "game/tables/GameTableManager.h"
#include "game/tables/StageTable.h"

namespace {
constexpr int kProgressText = 100;

// The percentage as a float prints: up to seven significant digits, no trailing zeros ("30", "33.33333").
std::string Percent(float fraction) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(fraction * 100.f));
    return text;
}
}  // namespace

void StageBar::Reset() {
    if (m_StageNameLabel) m_StageNameLabel->setText("");
    if (m_ProgressLabel) m_ProgressLabel->setText("");
    m_fValue = 0;
    m_fLerpValue = 0;
    // Set directly, because Update leaves the slider alone while the battle screen is hidden.
    if (m_ProgressBar) m_ProgressBar->setValue(0);
    if (m_Frame) m_Frame->setActive(false);
}

void StageBar::UpdateStageProgressBar() {
    const StageManager* stage = Main::m_StageManager;
    const UserData* user = Main::m_UserData;
    if (!stage || !user ||
        (stage->m_StageType != StageType::Normal && stage->m_StageType != StageType::Normal_Boss)) {
        Reset();
        return;
    }
    const StageTable* row =
        Main::m_GameTableManager ? Main::m_GameTableManager->Find_SST_Table(user->m_CurStageIndex) : nullptr;
    // A count of 0 or less would break the division below, so it is treated like a missing row.
    if (!row || row->m_iMaxMonsterSpawnCnt <= 0) {
        engine::Log::warnOnce("StageBar.row",
                              "stage bar not updated: no usable stage row for the current stage");
        Reset();
        return;
    }
    if (m_Frame) m_Frame->setActive(true);
    if (m_StageNameLabel)
        m_StageNameLabel->setText(row->m_Name[static_cast<size_t>(ErrorList::CurrentLanguageIndex())] + " (" +
                                  std::to_string(int{user->m_CurSubStageIndex}) + "/" +
                                  std::to_string(row->m_iSubStageCnt) + ")");
    // With 10 monsters in a sub-stage, a count of 0 gives 0.1 and a count of 9 gives 1, so the bar
    // is full during the last fight.
    m_fValue = static_cast<float>(int{user->m_CurMonsterSpawnCnt} + 1) /
               static_cast<float>(row->m_iMaxMonsterSpawnCnt);
    // Without this the bar would slide backwards from nearly full to the new, lower target.
    if (m_fLerpValue > m_fValue) m_fLerpValue = 0;
    if (m_ProgressLabel)
        m_ProgressLabel->setText(
            CommonFuctions::FormatText(ErrorList::GetErrorText(kProgressText), Percent(m_fValue)));
}

void StageBar::Update() {
    const StageWindow* window = Main::m_StageWindow;
    if (!window || !window->m_isVisible) return;
    // Covers a tenth of the gap per frame: from 0 towards 0.5 it shows 0.05, then 0.095, and slows
    // down as it gets near.
    m_fLerpValue += (m_fValue - m_fLerpValue) * kTrailRate;
    if (m_ProgressBar) m_ProgressBar->setValue(m_fLerpValue);
}
