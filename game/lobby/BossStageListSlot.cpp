/*
 * Turns one boss stage record into a row of the list and reacts to a tap on it. Build creates the
 * widgets once and leaves the row hidden. SetSlot then points the row at a record and repaints it,
 * so one row can show different stages over time. ClickBtn works from the record SetSlot stored
 * and the player's current profile, so a tap is judged by the state at that moment and not by what
 * was painted. The row doesn't own the record, which must outlive its use here.
 */
#include "game/lobby/BossStageListSlot.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/core/CommonFuctions.h"
#include "game/core/ErrorList.h"
#include "game/core/GameMessageType.h"
#include "game/core/Main.h"
#include "game/core/MessageBoxManager.h"
#include "game/core/WindowParts.h"
#include "game/lobby/BossStageInfoWindow.h"
#include "game/lobby/StageListCaptions.h"
#include "game/lobby/StageListFrame.h"
#include "game/profile/UserData.h"
#include "game/tables/BossStageTable.h"
#include "game/ui/ButtonScale.h"

namespace {

// Children are placed from the row's centre, so adding an offset to kLeft measures from the row's
// left edge: kLeft + 100 is 100 units in from the left.
constexpr float kLeft = -StageListFrame::kRowWidth / 2;
constexpr float kDropScale = 0.5f;
// The name's size and width are used both when Build creates the label and when SetSlot fits text
// into it. Keep both places on these constants, or the fitted text no longer matches its box.
constexpr float kNameSize = 28;
constexpr float kNameWidth = 360;

}  // namespace

// Works only on the icons passed in and reads no row state, so any caller with a weapon icon and
// two item icons can use it.
void BossStageListSlot::ShowDrops(const BossStageTable& bst, DropIconSlot& weapon,
                                  std::array<DropIconSlot, kDropItemCount>& items) {
    weapon.SetIndex(bst.m_iDropWeaponIndex);
    weapon.SetVisible(true);
    // Walks the icons, not the record's list, so surplus entries are ignored and missing ones are
    // never read. With one item in the record, icon 0 gets its index and is shown, while icon 1 is
    // hidden. Hiding has to be explicit because the icon may still be visible from the stage shown
    // before.
    for (size_t i = 0; i < items.size(); ++i) {
        const bool present = i < bst.m_iDropItemIndex.size();
        if (present) items[i].SetIndex(bst.m_iDropItemIndex[i]);
        items[i].SetVisible(present);
    }
}

// Each branch that depends on the lock sets both outcomes, since the row may have shown a stage in
// the other state before.
void BossStageListSlot::SetSlot(BossStageTable* bst) {
    m_pBST = bst;
    // Without a record or a profile the lock state can't be worked out. Only the lock icon is
    // changed then, and the other widgets keep what they showed.
    if (!bst || !Main::m_UserData) {
        m_LockIcon->setActive(false);
        return;
    }
    // A stage is open up to and including the highest cleared index. With m_MaxClearBossStageIndex
    // at 4, stage 4 is open and stage 5 is locked. ClickBtn repeats this comparison, so change
    // both together or the row's look and its tap will disagree.
    const bool locked = bst->m_Index > Main::m_UserData->m_MaxClearBossStageIndex;
    const std::string banner = "stage" + bst->m_bgFileName;
    m_BGSprite->setSpriteName(locked ? banner + "_off" : banner);
    m_BossSprite->setSpriteName("bossstage" + bst->m_bgFileName);
    // The boss picture uses the same sprite in both states and is dimmed by a tint. White restores
    // it when a row goes from a locked stage to an open one.
    m_BossSprite->setColor(locked ? engine::Color{0.55f, 0.55f, 0.6f, 1} : engine::Color::white());
    m_LockIcon->setActive(locked);
    const size_t language = static_cast<size_t>(ErrorList::CurrentLanguageIndex());
    StageListFrame::SetFittedText(*m_NameLabel, bst->m_Name[language], kNameSize, kNameWidth);
    std::string format = ErrorList::GetErrorText(106);
    // If text 106 is empty, this format still leaves a place for the number, so level 12 reads
    // "Lv. 12".
    if (format.empty()) format = "Lv. {0}";
    m_LevelLabel->setText(CommonFuctions::FormatText(format, std::to_string(bst->m_iBossLevel)));
    // The cost is drawn as a picture, not as text: a cost of 3 picks "slot_on3". A new cost in the
    // table therefore needs a sprite of that name. The cast keeps decimals out of the name.
    m_NeedBPSprite->setSpriteName("slot_on" + std::to_string(static_cast<int>(bst->m_NeedBP)));
    ShowDrops(*bst, m_DropWeapon, m_DropItems);
}

// The checks run in order, so a locked stage reports the lock even when BP is short as well.
// Holding exactly the cost is enough: with a cost of 3, 2 BP gives text 155 and 3 BP opens the
// details. No BP is taken here.
void BossStageListSlot::ClickBtn() {
    UserData* user = Main::m_UserData;
    if (!m_pBST || !user) return;
    MessageBoxManager* box = Main::m_MessageBoxManager;
    if (m_pBST->m_Index > user->m_MaxClearBossStageIndex) {
        if (box) box->Add_Message(GameMessageType::NorMessage, ErrorList::GetErrorText(143));
    } else if (user->m_CurBP < m_pBST->m_NeedBP) {
        if (box) box->Add_Message(GameMessageType::NorMessage, ErrorList::GetErrorText(155));
    } else if (Main::m_BossStageInfoWindow) {
        Main::m_BossStageInfoWindow->OpenWindow(m_pBST);
    }
}

BossStageListSlot* BossStageListSlot::Build(engine::GameObject& grid) {
    engine::GameObject& row = grid.createChild("BossStageListSlot");
    auto& slot = row.addComponent<BossStageListSlot>();
    slot.m_BGSprite = &row.addComponent<engine::Sprite>();
    slot.m_BGSprite->setSize({StageListFrame::kRowWidth, kHeight});
    // The capture refers to the component itself, not to the local name, so it stays valid after
    // Build returns for as long as the component exists.
    row.addComponent<engine::Button>().addOnClick([&slot] { slot.ClickBtn(); });
    row.addComponent<ButtonScale>();

    slot.m_BossSprite = &WindowParts::AddSprite(
        row, {.name = "Boss", .sprite = "", .size = {176, 156}, .position = {kLeft + 100, 0, 0}, .depth = 2});
    slot.m_LockIcon = &WindowParts::AddSprite(row, {.name = "Lock",
                                                    .sprite = "hud_skill_lock",
                                                    .size = {60, 60},
                                                    .position = {kLeft + 100, 0, 0},
                                                    .depth = 4})
                           .gameObject();
    // Label positions are centres, so half the width is added to place the left edge. The name's
    // centre is at 200 + 180 and the level's at 200 + 110, which puts both left edges at kLeft +
    // 200.
    slot.m_NameLabel = &WindowParts::AddLabel(row, {.name = "Name",
                                                    .fontSize = kNameSize,
                                                    .position = {kLeft + 200 + kNameWidth / 2, 58, 0},
                                                    .depth = 4,
                                                    .size = {kNameWidth, 0}});
    slot.m_LevelLabel = &WindowParts::AddLabel(row, {.name = "Level",
                                                     .fontSize = 22,
                                                     .position = {kLeft + 200 + 110, 22, 0},
                                                     .depth = 4,
                                                     .size = {220, 0}});
    for (engine::Label* label : {slot.m_NameLabel, slot.m_LevelLabel}) {
        label->setAlignment(engine::HAlign::Left);
        label->setColor(engine::Color::white());
        label->setShadow(true, engine::Color{0.05f, 0.03f, 0.1f, 0.85f});
    }
    slot.m_NameLabel->setBold(true);
    engine::Label& bp = WindowParts::AddLabel(row, {.name = "BPCaption",
                                                    .text = "BP",
                                                    .fontSize = 22,
                                                    .position = {kLeft + 440, 22, 0},
                                                    .depth = 4,
                                                    .size = {50, 0}});
    bp.setBold(true);
    bp.setColor(engine::Color::rgb255(255, 236, 170));
    bp.setShadow(true, engine::Color{0.05f, 0.03f, 0.1f, 0.85f});
    slot.m_NeedBPSprite = &WindowParts::AddSprite(row, {.name = "NeedBP",
                                                        .sprite = "slot_on1",
                                                        .size = {105, 25},
                                                        .position = {kLeft + 516, 22, 0},
                                                        .depth = 4});

    engine::GameObject& drops = row.createChild("Drops");
    drops.setLocalPosition({kLeft + 236, -44, 0});
    WindowParts::AddSlicedSprite(
        drops, {.name = "Strip", .sprite = "ui_row", .size = {330, 72}, .position = {130, 0, 0}, .depth = 1})
        .setColor(engine::Color{0.1f, 0.06f, 0.2f, 0.55f});
    engine::Label& caption = WindowParts::AddLabel(
        drops, {.name = "Caption", .fontSize = 20, .position = {22, 0, 0}, .depth = 4, .size = {110, 0}});
    caption.setColor(engine::Color::rgb255(255, 236, 170));
    caption.setBold(true);
    StageListCaptions::Attach(caption, StageListCaptions::kBossDrops);
    engine::GameObject& icons = drops.createChild("Icons");
    // The icons hang under a parent scaled by kDropScale, so their spacing is halved too. Offsets
    // 0, 130 and 260 become 0, 65 and 130, which puts the icons at 120, 185 and 250 within the
    // drops group.
    icons.setLocalPosition({120, 0, 0});
    icons.setLocalScale({kDropScale, kDropScale, 1});
    slot.m_DropWeapon = DropIconSlot::Build(icons, DropIconSlot::Kind::Weapon, "Weapon", 0, 0);
    for (size_t i = 0; i < slot.m_DropItems.size(); ++i)
        slot.m_DropItems[i] = DropIconSlot::Build(icons, DropIconSlot::Kind::Item, "Item" + std::to_string(i),
                                                  130.f * static_cast<float>(i + 1), 0);
    // This list names the two item icons one by one, so it must be extended if kDropItemCount
    // grows. The small icons go without their name labels.
    for (DropIconSlot* icon : {&slot.m_DropWeapon, &slot.m_DropItems[0], &slot.m_DropItems[1]})
        if (icon->m_NameLabel) icon->m_NameLabel->gameObject().setActive(false);
    // SetSlot doesn't activate the row, so whoever hands it out has to.
    row.setActive(false);
    return &slot;
}
