/*
 * Draws an item as a stack of sprites with a count label and turns a tap into a call to the
 * details window. Build creates the parts and SetData fills them from the item table, as often as
 * the slot is reused. Only the table index is kept between calls, so both SetData and ClickBtn
 * look the row up afresh.
 */
#include "game/growth/ItemListSlot.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/core/CommonFuctions.h"
#include "game/core/Main.h"
#include "game/core/WindowParts.h"
#include "game/growth/GrowthStyle.h"
#include "game/growth/ItemInfoWindow.h"
#include "game/tables/GameTableManager.h"
#include "game/ui/ButtonScale.h"

namespace {

// Tile colours of grades 1-5: grey, green, blue, violet, gold.
engine::Color GradeTint(int grade) {
    static const engine::Color colors[] = {
        engine::Color::rgb255(176, 176, 190), engine::Color::rgb255(120, 214, 120),
        engine::Color::rgb255(110, 170, 255), engine::Color::rgb255(200, 130, 255),
        engine::Color::rgb255(255, 200, 80)};
    // Grade 3 takes colors[2], the blue. Anything outside 1 to 5 falls back to grey, including the
    // 0 that SetData passes for a missing row.
    return grade >= 1 && grade <= 5 ? colors[grade - 1] : colors[0];
}

// Gives null while there is no table manager, so callers have to check the result.
ItemTable* ItemRow(int index) {
    return Main::m_GameTableManager ? Main::m_GameTableManager->Find_ITM_Table(index) : nullptr;
}

}  // namespace

std::string ItemListSlot::CountText(int count) {
    // A count of 3 gives "x3"; zero and negative counts give an empty text.
    return count > 0 ? "x" + std::to_string(count) : std::string();
}

void ItemListSlot::SetData(int _ITMIndex) {
    m_ITMIndex = _ITMIndex;
    const ItemTable* row = ItemRow(_ITMIndex);
    if (m_FrameSprite) m_FrameSprite->setColor(GradeTint(row ? row->m_iGrade : 0));
    if (m_IconSprite) {
        // Slots are refilled with other items, so an item without a picture must hide the icon, or
        // the previous item's picture would stay on the tile.
        m_IconSprite->gameObject().setActive(row && !row->IconFileName.empty());
        if (row && !row->IconFileName.empty()) m_IconSprite->setSpriteName(row->IconFileName);
    }
    // An empty name means there is no grade picture to show, and the grade sprite is then hidden
    // like the icon.
    const std::string grade = row ? CommonFuctions::GetGradeSpriteFileName(row->m_iGrade) : "";
    if (m_GradeSprite) {
        m_GradeSprite->gameObject().setActive(!grade.empty());
        if (!grade.empty()) m_GradeSprite->setSpriteName(grade);
    }
    // The count is copied into the text here; a later change of m_CurCnt shows only after another
    // SetData.
    if (m_CntLabel) m_CntLabel->setText(CountText(row ? row->m_CurCnt : 0));
}

void ItemListSlot::ClickBtn() {
    ItemTable* row = ItemRow(m_ITMIndex);
    if (row && Main::m_ItemInfoWindow) Main::m_ItemInfoWindow->OpenWindow(row);
}

ItemListSlot& ItemListSlot::Build(engine::GameObject& parent, const Options& options) {
    engine::GameObject& root = parent.createChild(options.name);
    root.setLocalPosition(options.position);
    auto& slot = root.addComponent<ItemListSlot>();
    // The parts scale with the tile's side: at size 100 the icon is 74 square and the grade strip
    // 66 by 18. They also take four depths in a row, 2 to 5 by default, so whatever is drawn over
    // a slot needs a higher one.
    const float s = options.size;
    slot.m_FrameSprite = &WindowParts::AddSprite(
        root, {.name = "Frame", .sprite = "drop_slot_frame", .size = {s, s}, .depth = options.depth});
    slot.m_IconSprite = &WindowParts::AddSprite(root, {.name = "Icon",
                                                       .sprite = "item_01",
                                                       .size = {s * 0.74f, s * 0.74f},
                                                       .position = {0, s * 0.05f, 0},
                                                       .depth = options.depth + 1});
    slot.m_GradeSprite = &WindowParts::AddSprite(root, {.name = "Grade",
                                                        .sprite = "grade_1",
                                                        .size = {s * 0.66f, s * 0.18f},
                                                        .position = {0, -s * 0.38f, 0},
                                                        .depth = options.depth + 2});
    // The count in the tile's top right corner, inside its rim.
    slot.m_CntLabel = &WindowParts::AddLabel(root, {.name = "Count",
                                                    .fontSize = 22,
                                                    .position = {s * 0.05f, s * 0.25f, 0},
                                                    .depth = options.depth + 3,
                                                    .size = {s * 0.68f, 0}});
    slot.m_CntLabel->setAlignment(engine::HAlign::Right);
    slot.m_CntLabel->setBold(true);
    slot.m_CntLabel->setColor(engine::Color::white());
    slot.m_CntLabel->setShadow(true, GrowthStyle::kTextShadow);
    // The button belongs on the slot's own object: ItemInfoWindow looks for it there to switch it
    // off, and would silently skip that if it sat on a child.
    auto& button = root.addComponent<engine::Button>();
    // The whole tile reacts to a tap, not just the smaller icon.
    button.hitSize = {s, s};
    button.addOnClick([&slot] { slot.ClickBtn(); });
    root.addComponent<ButtonScale>();
    return slot;
}

// ItemInvenWindow hands this to its pool as the row builder. A tile of 100 in a cell of 112 by 136
// leaves 12 units free across and 36 down.
ItemListSlot* ItemListSlot::BuildRow(engine::GameObject& grid) {
    ItemListSlot& slot = Build(grid, {.name = "ItemListSlot", .size = 100});
    slot.gameObject().setActive(false);
    return &slot;
}
