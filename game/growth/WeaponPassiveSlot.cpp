/*
 * Shows one passive bonus of a weapon kind as a row with the element's rune, the bonus text and,
 * while the weapon's level is too low, a cover naming the level that opens it. Build creates the
 * parts once and SetData refills them for a given kind and level. Whether the bonus is locked is
 * kept only in the cover's active state, which SetData sets and IsLocked reads.
 */
#include "game/growth/WeaponPassiveSlot.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/core/CommonFuctions.h"
#include "game/core/ErrorList.h"
#include "game/core/WindowParts.h"
#include "game/growth/GrowthStyle.h"
#include "game/tables/WeaponTable.h"

namespace {

constexpr float kWidth = 500;
constexpr float kHeight = 78;

}  // namespace

std::string WeaponPassiveSlot::PercentText(float percent) {
    // Values within 0.005 of a whole number lose their decimals, which hides float rounding:
    // 12.001 gives "12", while 12.5 gives "12.5".
    if (std::fabs(percent - std::round(percent)) < 0.005f)
        return std::to_string(static_cast<int>(std::round(percent)));
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(percent));
    return text;
}

void WeaponPassiveSlot::SetData(const WeaponTable* _pWPT, int _WeaponLevel, int _ArrayIndex) {
    // Without a table row, or with an index outside the bonus entries, the whole row hides; a
    // later valid call shows it again.
    if (!_pWPT || _ArrayIndex < 0 || _ArrayIndex >= WeaponTable::kBonusCount) {
        gameObject().setActive(false);
        return;
    }
    gameObject().setActive(true);
    const size_t entry = static_cast<size_t>(_ArrayIndex);
    const int element = _pWPT->m_vsElementIndex[entry];
    const std::string rune = CommonFuctions::GetElementSpriteFileName(element);
    if (m_IconSprite) {
        // An element without a rune file hides the icon, so the previous weapon's rune does not
        // linger.
        m_IconSprite->gameObject().setActive(!rune.empty());
        if (!rune.empty()) m_IconSprite->setSpriteName(rune);
    }
    // Bonus texts lie at consecutive ids by element number, starting at kBonusTextBase.
    if (m_TextLabel)
        m_TextLabel->setText(CommonFuctions::FormatText(ErrorList::GetErrorText(kBonusTextBase + element),
                                                        PercentText(_pWPT->m_ATKPercent[entry])));
    const int unlock = _pWPT->m_UnLockLevel[entry];
    // The unlock level itself counts as open: with an unlock at 10, level 9 is locked and level 10
    // is not.
    const bool locked = _WeaponLevel < unlock;
    if (m_LockCover) m_LockCover->setActive(locked);
    // A locked bonus makes room below it for the level that opens it.
    if (m_TextLabel) m_TextLabel->gameObject().setLocalPosition({28, locked ? 13.f : 0.f, 0});
    if (locked && m_LockLabel)
        m_LockLabel->setText(
            CommonFuctions::FormatText(ErrorList::GetErrorText(kUnlockText), std::to_string(unlock)));
}

// Build leaves the cover on, so a slot reads as locked until SetData has run.
bool WeaponPassiveSlot::IsLocked() const {
    return m_LockCover && m_LockCover->activeSelf();
}

WeaponPassiveSlot& WeaponPassiveSlot::Build(engine::GameObject& parent, const std::string& name, float y) {
    engine::GameObject& root = parent.createChild(name);
    root.setLocalPosition({0, y, 0});
    auto& slot = root.addComponent<WeaponPassiveSlot>();
    WindowParts::AddSlicedSprite(root,
                                 {.name = "Back", .sprite = "ui_row", .size = {kWidth, kHeight}, .depth = 2})
        .setColor(GrowthStyle::kShade);
    slot.m_IconSprite = &WindowParts::AddSprite(root, {.name = "Rune",
                                                       .sprite = "rune_dark",
                                                       .size = {48, 48},
                                                       .position = {-kWidth / 2 + 36, 0, 0},
                                                       .depth = 3});
    slot.m_TextLabel = &WindowParts::AddLabel(
        root,
        {.name = "Text", .fontSize = 24, .position = {28, 13, 0}, .depth = 3, .size = {kWidth - 90, 0}});
    slot.m_TextLabel->setAlignment(engine::HAlign::Left);
    slot.m_TextLabel->setColor(GrowthStyle::kSoft);
    // The cover dims the row and says, on the line below the bonus, at which level it opens.
    engine::Sprite& cover = WindowParts::AddSlicedSprite(
        root, {.name = "LockCover", .sprite = "ui_row", .size = {kWidth, kHeight}, .depth = 5});
    cover.setColor(engine::Color{0.05f, 0.03f, 0.1f, 0.6f});
    slot.m_LockCover = &cover.gameObject();
    // Lock and text sit at depth 6, above the cover at 5, so they are not dimmed with the row
    // parts at 2 and 3.
    WindowParts::AddSprite(cover.gameObject(), {.name = "Lock",
                                                .sprite = "hud_skill_lock",
                                                .size = {40, 40},
                                                .position = {kWidth / 2 - 34, 0, 0},
                                                .depth = 6});
    // This box, 386 wide and centred at 16, starts at -177, the same left edge as the bonus text
    // (410 wide, centred at 28), so the two lines align.
    slot.m_LockLabel = &WindowParts::AddLabel(
        cover.gameObject(),
        {.name = "Unlock", .fontSize = 21, .position = {16, -17, 0}, .depth = 6, .size = {kWidth - 114, 0}});
    slot.m_LockLabel->setAlignment(engine::HAlign::Left);
    slot.m_LockLabel->setBold(true);
    slot.m_LockLabel->setColor(GrowthStyle::kCream);
    return slot;
}
