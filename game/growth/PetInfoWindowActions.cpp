// The pet screen's timed actions: the summon, the rank-up and the passive reveals they lead to.
#include <algorithm>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "game/battle/PetStat.h"
#include "game/core/Main.h"
#include "game/growth/GrowthParts.h"
#include "game/growth/PetInfoWindow.h"
#include "game/growth/PetListWindow.h"
#include "game/growth/PetPassiveFirstShowWindow.h"
#include "game/tables/QuestCounter.h"

namespace {

engine::TweenManager& Tweens() {
    return engine::Engine::current().tweens();
}

// Ranks that open passive rows 1-4, and the grade a pet needs above for each.
constexpr int kRevealRanks[] = {2, 4, 10, 12};
// Paired by position with kRevealRanks, so an entry added to one needs its partner in the other
// and a higher loop limit in RevealedRowAtRank.
constexpr int kRevealGradeAbove[] = {1, 2, 3, 4};

}  // namespace

// Row 0 is never returned because the summon reveals it. For example, rank 4 matches the second
// entry: a grade 3 pet gets row 2, while a grade 2 pet gets -1 as it has no such row.
int PetInfoWindow::RevealedRowAtRank(int rank, int grade) {
    for (int i = 0; i < 4; ++i)
        if (rank == kRevealRanks[i]) return grade > kRevealGradeAbove[i] ? i + 1 : -1;
    return -1;
}

void PetInfoWindow::RunProgress(float seconds) {
    if (!m_ProgressGauge) return;
    engine::GameObject& gauge = m_ProgressGauge->gameObject();
    gauge.setActive(true);
    m_ProgressGauge->setValue(0);
    // Two tweens must not drive the same gauge, so the earlier one is cancelled before its id is
    // overwritten.
    if (m_ProgressTween) Tweens().cancel(m_ProgressTween);
    engine::Slider* slider = m_ProgressGauge;
    m_ProgressTween =
        Tweens().value(&gauge, 0.f, 1.f, seconds).onUpdate([slider](float v) { slider->setValue(v); }).id();
}

void PetInfoWindow::HideProgress() {
    // Cancelling needs a running engine, so it is skipped when there is none. An id of 0 means no
    // tween is pending.
    if (m_ProgressTween && engine::Engine::hasCurrent()) Tweens().cancel(m_ProgressTween);
    m_ProgressTween = 0;
    if (m_ProgressGauge) m_ProgressGauge->gameObject().setActive(false);
}

void PetInfoWindow::ClickSummon() {
    PetTable* pet = m_pPET;
    // The rank and card count are checked again beside m_SummonEnable, which only reflects the
    // last refresh. The rank test also keeps a summon from starting during a rank-up, since that
    // needs rank 1 or more.
    if (m_Summoning || !m_SummonEnable || !pet || pet->m_CurRank != 0 || pet->m_HaveCardCnt < 1) return;
    GrowthParts::Restart(m_SummonEffect);
    if (m_ModelBackCall) Tweens().cancel(m_ModelBackCall);
    m_ModelBackCall = 0;
    if (m_ModelRoot) m_ModelRoot->setActive(false);
    m_Summoning = true;
    RunProgress(kSummonSeconds);
    // Nothing on the pet changes until SummonEnd. The id is kept so that a pause can end the
    // summon before the timer does.
    m_SummonCall = Tweens()
                       .delayedCall(
                           kSummonSeconds, [this] { SummonEnd(); }, &gameObject())
                       .id();
}

void PetInfoWindow::SummonEnd() {
    if (!m_Summoning || !m_pPET) return;
    // When a pause brought us here the timer is still pending, and it must not survive to cut a
    // later summon short.
    if (m_SummonCall) Tweens().cancel(m_SummonCall);
    m_SummonCall = 0;
    PetTable* pet = m_pPET;
    GrowthParts::Hide(m_SummonEffect);
    GrowthParts::Restart(m_SummonCompleteEffect);
    HideProgress();
    m_Summoning = false;
    // Has to be set before UpdateWindow and the pet list refresh below, which read the rank. The
    // card count is left untouched.
    pet->m_CurRank = 1;
    m_ModelBackCall = Tweens()
                          .delayedCall(
                              kModelBackSeconds,
                              [this] {
                                  m_ModelBackCall = 0;
                                  if (m_ModelRoot && !m_Summoning) m_ModelRoot->setActive(true);
                              },
                              &gameObject())
                          .id();
    ScheduleReveal(pet, 0, true);
    UpdateWindow();
    RefreshOthers();
}

void PetInfoWindow::ClickUpgrade() {
    PetTable* pet = m_pPET;
    if (m_Upgrading || !m_UpgradeEnable || !pet || pet->m_CurRank < 1) return;
    // Going from rank 3 to 4 costs 4 cards, so a pet holding 6 keeps 2.
    const int cost = pet->m_CurRank + 1;
    if (pet->m_HaveCardCnt < cost) return;
    pet->m_HaveCardCnt = pet->m_HaveCardCnt - cost;
    // Cards and rank change at the click, not when the effect ends. That is why a pause needs no
    // special handling for a rank-up, and why UpdateComplete finds the new rank already in place.
    pet->m_CurRank = pet->m_CurRank + 1;
    QuestCounter::UpdateQuest(QuestCounter::kPetRank, pet->m_CurRank);
    RunProgress(kRankUpSeconds);
    GrowthParts::Restart(m_UpgradeEffect);
    // Blocks further clicks for the second the effect runs. m_UpgradeEnable still holds its old
    // value until UpdateWindow recomputes it.
    m_Upgrading = true;
    m_UpgradeCall = Tweens()
                        .delayedCall(
                            kRankUpSeconds, [this] { UpdateComplete(); }, &gameObject())
                        .id();
}

void PetInfoWindow::UpdateComplete() {
    if (!m_Upgrading || !m_pPET) return;
    m_UpgradeCall = 0;
    PetTable* pet = m_pPET;
    const int row = RevealedRowAtRank(pet->m_CurRank, pet->m_iGrade);
    if (row > 0) ScheduleReveal(pet, row, false);
    HideProgress();
    m_Upgrading = false;
    GrowthParts::Restart(m_UpgradeCompleteEffect);
    GrowthParts::Hide(m_UpgradeEffect);
    UpdateWindow();
    if (PetStat* stat = Main::m_PetStat) {
        stat->UpdateTotalATK();
        // The active pet's passives follow its new rank at once, as the screen now shows them.
        if (stat->m_iCurPetIndex == pet->m_Index) stat->Init(pet);
    }
    RefreshOthers();
}

// The pet and passive are fixed now, not read when the timer fires, so the reveal stays correct if
// the player closes the screen or opens another pet within the 2 s. CloseWindow does not cancel
// it, and the pet entry must still exist by then.
void PetInfoWindow::ScheduleReveal(PetTable* pet, int row, bool firstSummon) {
    if (!pet || row < 0 || row >= PetTable::kPassiveCount) return;
    const int passive = pet->m_PassiveIndex[static_cast<size_t>(row)];
    Tweens().delayedCall(
        kRevealSeconds,
        [pet, passive, firstSummon] {
            if (Main::m_PetPassiveFirstShowWindow)
                Main::m_PetPassiveFirstShowWindow->OpenWindow(firstSummon, pet, passive);
        },
        &gameObject());
}

// The pet list follows the new rank and cards at once.
void PetInfoWindow::RefreshOthers() {
    if (Main::m_PetListWindow) Main::m_PetListWindow->UpdatePetList();
}

void PetInfoWindow::OnApplicationPause(bool paused) {
    if (paused && m_Summoning) SummonEnd();
}
