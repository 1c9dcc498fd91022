/*
 * Builds one passive row out of interface widgets, then fills it with table data for a given pet.
 * Build lays everything out once and stores pointers to the widgets in the slot, which SetData
 * later writes through. SetData can be called again for another pet or rank, since it rewrites the
 * icon, both texts and the lock state from its arguments. The lock parts hang under one child
 * object, so a single switch shows or hides them together.
 */
#include "game/growth/PassiveSlot.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/battle/PetStat.h"
#include "game/core/CommonFuctions.h"
#include "game/core/ErrorList.h"
#include "game/core/Main.h"
#include "game/core/WindowParts.h"
#include "game/growth/GrowthParts.h"
#include "game/tables/GameTableManager.h"

namespace {
const engine::Color kLockedTint = engine::Color::rgb255(110, 104, 126);
const engine::Color kNameColor = engine::Color::rgb255(255, 236, 170);
const engine::Color kLockColor = engine::Color::rgb255(255, 160, 140);
// Left edge of both texts, measured from the middle of the row, which is 540 wide and so runs from
// -270 to 270.
constexpr float kTextLeft = -190;
// The name and the unlock rank share the top line: "Se desbloquea en el rango 1" needs most of it.
constexpr float kNameWidth = 200;
// The name covers -190 to 10. The lock text ends at 270 - 16 = 254 and so starts at 254 - 232 =
// 22, which leaves 12 units between them. Widening either one uses up that gap.
constexpr float kLockWidth = 232;
}  // namespace

PassiveSlot& PassiveSlot::Build(engine::GameObject& parent, const std::string& name, engine::Vec3 position,
                                int depth) {
    // The slot is a component of the new row object, so the returned reference lives as long as
    // that object does.
    engine::GameObject& row = parent.createChild(name);
    row.setLocalPosition(position);
    auto& slot = row.addComponent<PassiveSlot>();
    WindowParts::AddSlicedSprite(row, {.name = "Frame", .sprite = "ui_row", .size = kSize, .depth = depth});
    slot.m_IconSprite = &WindowParts::AddSprite(
        row, {.name = "Icon", .size = {68, 68}, .position = {-kSize.x / 2 + 48, 0, 0}, .depth = depth + 1});
    slot.m_NameLabel = &GrowthParts::AddValueLabel(row, {.name = "Name",
                                                         .fontSize = 22,
                                                         .position = {kTextLeft, 20, 0},
                                                         .depth = depth + 2,
                                                         .size = {kNameWidth, 0}});
    slot.m_NameLabel->setAlignment(engine::HAlign::Left);
    // A pivot on the left edge makes the position the start of the text, so the name and the
    // description line up at kTextLeft.
    slot.m_NameLabel->setPivot({0, 0.5f});
    slot.m_NameLabel->setColor(kNameColor);
    slot.m_DescLabel = &WindowParts::AddLabel(row, {.name = "Description",
                                                    .fontSize = 16,
                                                    .position = {kTextLeft, -14, 0},
                                                    .depth = depth + 2,
                                                    .size = {420, 40}});
    slot.m_DescLabel->setAlignment(engine::HAlign::Left, engine::VAlign::Top);
    slot.m_DescLabel->setPivot({0, 0.5f});
    slot.m_DescLabel->setMultiLine(true);
    slot.m_DescLabel->setColor(engine::Color::rgb255(236, 230, 250));

    // The lock icon and text get their own parent, so SetData can toggle both with one setActive.
    // The icon sits on the centre of the passive's icon at a higher depth and is drawn over it.
    engine::GameObject& lock = row.createChild("Lock");
    slot.m_LockObj = &lock;
    WindowParts::AddSprite(lock, {.name = "LockIcon",
                                  .sprite = "lobby_icon_lock",
                                  .size = {40, 40},
                                  .position = {-kSize.x / 2 + 48, 0, 0},
                                  .depth = depth + 3});
    slot.m_LockLabel = &GrowthParts::AddValueLabel(lock, {.name = "LockText",
                                                          .fontSize = 18,
                                                          .position = {kSize.x / 2 - 16, 20, 0},
                                                          .depth = depth + 3,
                                                          .size = {kLockWidth, 0}});
    slot.m_LockLabel->setAlignment(engine::HAlign::Right);
    // The pivot is on the right edge here, so the text grows leftwards from x = 254 towards the
    // name.
    slot.m_LockLabel->setPivot({1, 0.5f});
    slot.m_LockLabel->setColor(kLockColor);
    return slot;
}

int PassiveSlot::UnlockRank(int row) {
    return PetStat::UnlockRankOfSlot(row);
}

void PassiveSlot::SetData(int _PassiveIndex, int _PetRank, int _iArrayIndex) {
    m_PassiveIndex = _PassiveIndex;
    m_iArrayIndex = _iArrayIndex;
    // A negative index stands for no passive and skips the lookup. The result may also be null
    // when the table has no such entry, and everything below handles both cases alike.
    const PassiveTable* passive = _PassiveIndex >= 0 && Main::m_GameTableManager
                                      ? Main::m_GameTableManager->Find_PSV_Table(_PassiveIndex)
                                      : nullptr;
    const size_t language = static_cast<size_t>(ErrorList::CurrentLanguageIndex());
    const int unlockRank = UnlockRank(_iArrayIndex);
    // The unlock rank itself already counts as open: row 2 opens at rank 4, so a pet of rank 3
    // shows it locked and one of rank 4 does not.
    m_isLock = _PetRank < unlockRank;
    if (m_IconSprite) {
        m_IconSprite->setSpriteName(passive ? passive->m_IconFileName : "");
        m_IconSprite->gameObject().setActive(passive != nullptr);
        m_IconSprite->setColor(m_isLock ? kLockedTint : engine::Color::white());
    }
    if (m_NameLabel) m_NameLabel->setText(passive ? passive->m_Name[language] : "");
    if (m_DescLabel) m_DescLabel->setText(passive ? passive->m_Desciption[language] : "");
    if (m_LockObj) m_LockObj->setActive(m_isLock);
    // The text is written only while locked. An unlocked row keeps its old text, which stays
    // unseen because its parent was just switched off.
    if (m_LockLabel && m_isLock)
        m_LockLabel->setText(
            CommonFuctions::FormatText(ErrorList::GetErrorText(kTextUnlockRank), std::to_string(unlockRank)));
}
