/*
 * Draws a weapon table row as three stacked sprites: tile, icon and grade stars. Build creates
 * them with placeholder pictures, and SetData swaps in the row's own sprites. It depends on the
 * table alone, not on an owned weapon, so a level or an upgrade does not change the picture.
 */
#include "game/growth/WeaponSlot.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "game/core/CommonFuctions.h"
#include "game/core/Main.h"
#include "game/core/WindowParts.h"
#include "game/tables/GameTableManager.h"

// Each part falls back separately: a row without an icon name still gets its tile and stars. When
// the table manager is absent, the index is treated like an unknown row.
void WeaponSlot::SetData(int _WMTIndex) {
    m_WMTIndex = _WMTIndex;
    const WeaponTable* row =
        Main::m_GameTableManager ? Main::m_GameTableManager->Find_WPT_Table(_WMTIndex) : nullptr;
    std::string frame = row ? CommonFuctions::GetElementWeaponFrameFileName(row->m_vsElementIndex[0]) : "";
    std::string grade = row ? CommonFuctions::GetGradeSpriteFileName(row->m_iGrade) : "";
    if (m_FrameSprite) m_FrameSprite->setSpriteName(frame.empty() ? kPlaceholderFrame : frame);
    if (m_IconSprite)
        m_IconSprite->setSpriteName(row && !row->IconFileName.empty() ? row->IconFileName : kPlaceholderIcon);
    // Stars have no placeholder, so they are hidden when there is no grade sprite. The object is
    // switched on again for a later row that has one, because slots are reused.
    if (m_GradeSprite) {
        m_GradeSprite->gameObject().setActive(!grade.empty());
        if (!grade.empty()) m_GradeSprite->setSpriteName(grade);
    }
}

// Sizes are fractions of the tile: at 120 the icon is 96 wide and raised by 4.8, and the stars
// measure 86.4 by 24 at y -48. The slot takes three depths starting at options.depth, so at depth
// 3 an overlay needs 6 or more, as the deck slot's attack text has.
WeaponSlot& WeaponSlot::Build(engine::GameObject& parent, const Options& options) {
    engine::GameObject& root = parent.createChild(options.name);
    root.setLocalPosition(options.position);
    auto& slot = root.addComponent<WeaponSlot>();
    const float s = options.size;
    slot.m_FrameSprite = &WindowParts::AddSprite(
        root, {.name = "Frame", .sprite = kPlaceholderFrame, .size = {s, s}, .depth = options.depth});
    slot.m_IconSprite = &WindowParts::AddSprite(root, {.name = "Icon",
                                                       .sprite = kPlaceholderIcon,
                                                       .size = {s * 0.8f, s * 0.8f},
                                                       .position = {0, s * 0.04f, 0},
                                                       .depth = options.depth + 1});
    // The stars sit on the tile's lower edge, over the weapon's hilt.
    slot.m_GradeSprite = &WindowParts::AddSprite(root, {.name = "Grade",
                                                        .sprite = "grade_1",
                                                        .size = {s * 0.72f, s * 0.2f},
                                                        .position = {0, -s * 0.4f, 0},
                                                        .depth = options.depth + 2});
    return slot;
}
