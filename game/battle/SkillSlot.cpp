/*
 * Builds a skill button and keeps its cool-down, lock and MP mask up to date. The remaining
 * cool-down lives in the SkillTable row, not in the slot: ClickBtn sets it and Tick counts it
 * down. A press and the pet's automatic fire both go through ClickBtn, so they pass the same
 * checks. SetData has to supply a row first, since Tick and ClickBtn return at once without one.
 */
#include "game/battle/SkillSlot.h"

#include <string>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/battle/MyHPBar.h"
#include "game/battle/MyStageSkillManager.h"
#include "game/battle/MyStat.h"
#include "game/battle/PetStat.h"
#include "game/battle/StageManager.h"
#include "game/battle/StageWindow.h"
#include "game/core/CommonFuctions.h"
#include "game/core/ErrorList.h"
#include "game/core/Main.h"
#include "game/core/WindowParts.h"
#include "game/profile/UserData.h"
#include "game/tables/QuestCounter.h"
#include "game/tables/SkillTable.h"

namespace {
constexpr float kIconSize = 104.f;
constexpr float kFrameSize = 128.f;
const char* const kOpenLevelFallback = "Lv. {0}";

bool isPlaying() {
    return Main::m_StageManager && Main::m_StageManager->m_StageState == STAGESTATE::PLAYING;
}

bool isBattleScreenVisible() {
    return Main::m_StageWindow && Main::m_StageWindow->m_isVisible;
}
}  // namespace

SkillSlot& SkillSlot::Build(engine::GameObject& frame, int index) {
    auto& slot = frame.addComponent<SkillSlot>();
    slot.m_SkillSprite = &WindowParts::AddSprite(frame, {.name = "Icon",
                                                         .sprite = "skill_" + std::to_string(index),
                                                         .size = {kIconSize, kIconSize},
                                                         .depth = 3});
    engine::GameObject& button = frame.createChild("Btn");
    auto& press = button.addComponent<engine::Button>();
    press.hitSize = {kFrameSize, kFrameSize};
    // The handler holds the slot by reference; the button is a child of the frame object that
    // carries the slot, so the two belong together.
    press.addOnClick([&slot] { slot.ClickBtn(); });
    slot.m_BtnObj = &button;
    engine::Sprite& gauge = WindowParts::AddSprite(
        button,
        {.name = "CoolTimeGauge", .sprite = "hud_skill_cool", .size = {kIconSize, kIconSize}, .depth = 4});
    gauge.setType(engine::SpriteType::Filled);
    gauge.setFillDirection(engine::FillDirection::Radial360);
    gauge.setFillAmount(0);
    slot.m_LeftCoolTimeGauge = &gauge;
    slot.m_NoMPMaskObj =
        &WindowParts::AddSprite(
             frame,
             {.name = "NoMPMask", .sprite = "hud_skill_nomp", .size = {kIconSize, kIconSize}, .depth = 5})
             .gameObject();
    slot.m_NoMPMaskObj->setActive(false);
    engine::GameObject& lock =
        WindowParts::AddSprite(
            frame, {.name = "Lock", .sprite = "hud_skill_lock", .size = {kIconSize, kIconSize}, .depth = 6})
            .gameObject();
    engine::Label& level = WindowParts::AddLabel(lock, {.name = "OpenLevel",
                                                        .fontSize = 24,
                                                        .position = {0, -34, 0},
                                                        .depth = 7,
                                                        .size = {kIconSize - 12, 0}});
    level.setBold(true);
    level.setShadow(true, engine::Color{0.05f, 0.03f, 0.1f, 0.9f});
    slot.m_OpenLevelLabel = &level;
    slot.m_LockObj = &lock;
    lock.setActive(false);
    return slot;
}

void SkillSlot::SetData(SkillTable* _pSKT) {
    m_pSKT = _pSKT;
    if (!_pSKT) return;
    if (m_SkillSprite) m_SkillSprite->setSpriteName(_pSKT->m_IconFileName);
    // Without a profile the experience counts as 0, and without the stat holder the level counts
    // as 1, so a skill that opens at level 2 or later shows its lock.
    const int64_t exp = Main::m_UserData ? int64_t{Main::m_UserData->m_CurExp} : 0;
    const int level = Main::m_MyStat ? Main::m_MyStat->GetLevel(exp) : 1;
    m_isLocked = level < _pSKT->m_iOpenLevel;
    if (m_BtnObj) m_BtnObj->setActive(!m_isLocked);
    // Tick returns before ShowReady for a locked slot, so a mask left on from before would stay
    // over the lock if it were not hidden here.
    if (m_NoMPMaskObj && m_isLocked) m_NoMPMaskObj->setActive(false);
    if (m_LockObj) m_LockObj->setActive(m_isLocked);
    if (m_isLocked && m_OpenLevelLabel) {
        std::string pattern = ErrorList::GetErrorText(kOpenLevelText);
        if (pattern.empty()) pattern = kOpenLevelFallback;
        m_OpenLevelLabel->setText(CommonFuctions::FormatText(pattern, std::to_string(_pSKT->m_iOpenLevel)));
    }
}

void SkillSlot::ClickBtn() {
    MyStat* stat = Main::m_MyStat;
    // SkillTimeline::Begin raises m_isAttacking and End clears it, which keeps a second skill from
    // starting in between.
    if (!m_pSKT || m_isLocked || !stat || stat->m_isAttacking || !isPlaying()) return;
    // Read once, so that the amount checked is also the amount paid.
    const float cost = m_pSKT->GetNeedMP();
    // Both limits are inclusive: a cool-down of exactly 0 may fire, and 20 MP is enough for a cost
    // of 20.
    if (m_pSKT->m_fLeftCoolTime > 0 || static_cast<float>(stat->m_CurMP) < cost) return;
    m_pSKT->m_fLeftCoolTime = CoolTime();
    if (Main::m_MyStageSkillManager) Main::m_MyStageSkillManager->UseSkill(m_pSKT->m_Index);
    stat->m_UseSkillIndex = m_pSKT->m_Index;
    // AddMP refreshes the MP gauge; a paid cost never drives MP below 0.
    stat->AddMP(-cost);
    QuestCounter::AddQuestCnt(QuestCounter::kSkillUse, 1);
}

// Needs a row: m_pSKT is used without a test, and the callers have checked it.
float SkillSlot::CoolTime() const {
    const bool passive = Main::m_PetStat && Main::m_PetStat->isExistPassive(SkillTable::kCoolTimePassive);
    return m_pSKT->GetCoolTime(passive);
}

void SkillSlot::Update() {
    // The cool-down stands still while the battle screen is hidden, whereas skill steps already
    // queued on SkillTimeline go on.
    if (!isBattleScreenVisible()) return;
    Tick(engine::Engine::current().time().deltaTime);
}

void SkillSlot::Tick(float deltaTime) {
    if (!m_pSKT) return;
    m_pSKT->m_fLeftCoolTime -= deltaTime;
    // Worked out anew each frame, so a pet change moves the gauge but not the seconds left: 6 s
    // left of 10 fills 0.6, and of 9 with the passive about 0.67.
    const float coolTime = CoolTime();
    // Below 0 once ready: the gauge shows that as empty.
    if (m_LeftCoolTimeGauge)
        m_LeftCoolTimeGauge->setFillAmount(coolTime > 0 ? m_pSKT->m_fLeftCoolTime / coolTime : 0);
    // While the cool-down runs, button and mask keep their last state. A locked slot still counts
    // down but stops here, so it neither shows its button nor fires.
    if (m_pSKT->m_fLeftCoolTime >= 0 || m_isLocked) return;
    const bool enoughMP =
        Main::m_MyStat && static_cast<float>(Main::m_MyStat->m_CurMP) >= m_pSKT->GetNeedMP();
    ShowReady(enoughMP);
    // Tried again each frame: while another skill runs or the stage is not PLAYING, ClickBtn does
    // nothing and the slot stays ready.
    if (enoughMP && MyStat::HasPetPassive(kAutoFirePassive)) ClickBtn();
}

void SkillSlot::ShowReady(bool ready) {
    if (m_BtnObj) m_BtnObj->setActive(ready);
    if (m_NoMPMaskObj) m_NoMPMaskObj->setActive(!ready);
}
