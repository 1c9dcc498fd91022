/*
 * One rune choice of a skill: shows the rune's icon, locks it below the required player level and
 * lets a tap choose it or drop it. SetData ties the slot to a skill and a position in that skill's
 * rune list, and works out the lock that ClickBtn obeys. The choice itself is stored in the skill
 * row as m_UseRuneArrayIndex, not in the slot. After a tap the parent slot is told, and the
 * selected mark is changed through SetToggle.
 */
#include "game/growth/RuneSlot.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/battle/MyStat.h"
#include "game/core/CommonFuctions.h"
#include "game/core/ErrorList.h"
#include "game/core/Main.h"
#include "game/core/WindowParts.h"
#include "game/growth/GrowthParts.h"
#include "game/growth/SkillInfoSlot.h"
#include "game/tables/GameTableManager.h"
#include "game/ui/ButtonScale.h"

namespace {

const RuneTable* RuneOf(const SkillTable* skill, int arrayIndex) {
    // The position is checked against the skill's own rune list, so a skill with two runes yields
    // null for position 2. Callers have to expect null, also when the tables aren't loaded.
    if (!skill || arrayIndex < 0 || arrayIndex >= static_cast<int>(skill->m_RuneIndex.size())) return nullptr;
    if (!Main::m_GameTableManager) return nullptr;
    return Main::m_GameTableManager->Find_RNT_Table(skill->m_RuneIndex[static_cast<size_t>(arrayIndex)]);
}

}  // namespace

RuneSlot& RuneSlot::Build(engine::GameObject& parent, const std::string& name, engine::Vec3 position) {
    engine::GameObject& root = parent.createChild(name);
    root.setLocalPosition(position);
    auto& slot = root.addComponent<RuneSlot>();
    engine::Sprite& frame = WindowParts::AddSprite(
        root, {.name = "Frame", .sprite = "rune_slot_frame", .size = {kSide, kSide}, .depth = 4});
    slot.m_Button = &frame.gameObject().addComponent<engine::Button>();
    slot.m_Button->addOnClick([&slot] { slot.ClickBtn(); });
    frame.gameObject().addComponent<ButtonScale>();
    engine::GameObject& face = frame.gameObject();
    slot.m_IconSprite =
        &WindowParts::AddSprite(face, {.name = "Icon", .size = {kSide - 10, kSide - 10}, .depth = 5});
    slot.m_SelectedObj =
        &WindowParts::AddSprite(
             face,
             {.name = "Selected", .sprite = "rune_selected", .size = {kSide + 12, kSide + 12}, .depth = 6})
             .gameObject();
    slot.m_SelectedObj->setActive(false);
    // Shade, icon and text share one parent, so SetData shows or hides the whole lock with one
    // call. Their depths, 7 to 9, put them over the rune icon at 5.
    engine::GameObject& lock = face.createChild("Lock");
    slot.m_LockObj = &lock;
    WindowParts::AddSprite(
        lock, {.name = "Shade", .sprite = "rune_lock_shade", .size = {kSide - 6, kSide - 6}, .depth = 7});
    WindowParts::AddSprite(lock, {.name = "LockIcon",
                                  .sprite = "lobby_icon_lock",
                                  .size = {24, 24},
                                  .position = {0, 21, 0},
                                  .depth = 8});
    // "Lv.20 해제" is wider than the frame at a readable size: the level and the word take two lines.
    slot.m_LockLabel = &GrowthParts::AddValueLabel(
        lock,
        {.name = "LockText", .fontSize = 16, .position = {0, -12, 0}, .depth = 9, .size = {kSide - 4, 42}});
    slot.m_LockLabel->setMultiLine(true);
    return slot;
}

void RuneSlot::SetData(SkillTable* _pSKT, int _ArrayIndex, SkillInfoSlot* _ParentSkillInfoSlot) {
    m_pSKT = _pSKT;
    m_ArrayIndex = _ArrayIndex;
    m_ParentSkillInfoSlot = _ParentSkillInfoSlot;
    const RuneTable* rune = RuneOf(_pSKT, _ArrayIndex);
    if (m_IconSprite) {
        m_IconSprite->setSpriteName(rune ? rune->m_IconFileName : "");
        m_IconSprite->gameObject().setActive(rune != nullptr);
    }
    // A missing rune counts as locked, and testing it first keeps the level from being read
    // through null. With an unlock level of 20, level 19 is locked and level 20 is open.
    m_isLock = !rune || MyStat::GetPlayerLevel() < rune->m_UnLockLevel;
    if (m_LockObj) m_LockObj->setActive(m_isLock);
    if (m_Button) m_Button->setIsEnabled(!m_isLock);
    if (m_LockLabel && rune && m_isLock)
        m_LockLabel->setText(CommonFuctions::FormatText(ErrorList::GetErrorText(kTextUnlockLevel),
                                                        std::to_string(rune->m_UnLockLevel)));
    // Each fill clears the selected mark, whatever the skill has stored, so a caller that wants
    // the chosen rune marked must call SetToggle after SetData.
    SetToggle(false);
}

void RuneSlot::SetToggle(bool on) {
    if (m_SelectedObj) m_SelectedObj->setActive(on);
}

void RuneSlot::ClickBtn() {
    if (!m_pSKT || m_isLock) return;
    // Tapping the chosen rune drops it, and -1 stands for no rune. With 1 stored, a tap on slot 1
    // stores -1 and a tap on slot 2 stores 2, so a skill has at most one rune in use.
    m_pSKT->m_UseRuneArrayIndex = m_pSKT->m_UseRuneArrayIndex == m_ArrayIndex ? -1 : m_ArrayIndex;
    // Told after the new choice is stored, so the parent can read it from the skill row. The slot
    // doesn't touch its own mark here.
    if (m_ParentSkillInfoSlot) m_ParentSkillInfoSlot->UpdateRuneDescription();
}
