/*
 * Builds one skill row as a small tree of widgets and fills it from a skill table row. Build
 * creates the icon, the labels and the rune slots once and keeps pointers to them; SetData can
 * then run again and again on the same widgets and ends in UpdateRuneDescription. The chosen rune
 * is stored in the SkillTable, not here, so code that changes m_UseRuneArrayIndex must call
 * UpdateRuneDescription before the rings and the lower text follow.
 */
#include "game/growth/SkillInfoSlot.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/core/ErrorList.h"
#include "game/core/Main.h"
#include "game/core/WindowParts.h"
#include "game/growth/GrowthCaptions.h"
#include "game/growth/GrowthParts.h"
#include "game/growth/RuneSlot.h"
#include "game/tables/GameTableManager.h"

namespace {

// Left edge of the name and the description. The icon is 60 wide and centred on -280 + 44 = -236,
// so it ends at -206 and the text starts 2 units after it.
constexpr float kTextLeft = -204;
constexpr float kRuneY = -14;
constexpr float kRuneStep = 84;
// Centre of the first rune. With the step of 84 the four sit at -234, -150, -66 and 18, and a
// RuneSlot::kSide of 72 leaves 12 between neighbours.
constexpr float kFirstRuneX = -234;
const engine::Color kNameColor = engine::Color::rgb255(255, 236, 170);

// Moving the pivot to the left edge makes options.position the start of the text, so names of
// different lengths line up.
engine::Label& LeftLabel(engine::GameObject& row, WindowParts::LabelOptions options) {
    engine::Label& label = WindowParts::AddLabel(row, std::move(options));
    label.setAlignment(engine::HAlign::Left, engine::VAlign::Middle);
    label.setPivot({0, 0.5f});
    return label;
}

}  // namespace

SkillInfoSlot& SkillInfoSlot::Build(engine::GameObject& parent, const std::string& name,
                                    engine::Vec3 position) {
    engine::GameObject& row = parent.createChild(name);
    row.setLocalPosition(position);
    auto& slot = row.addComponent<SkillInfoSlot>();
    WindowParts::AddSlicedSprite(row, {.name = "Frame", .sprite = "ui_row", .size = kSize, .depth = 1});
    slot.m_IconSprite = &WindowParts::AddSprite(
        row, {.name = "Icon", .size = {60, 60}, .position = {-kSize.x / 2 + 44, 74, 0}, .depth = 2});
    slot.m_NameLabel = &LeftLabel(
        row, {.name = "Name", .fontSize = 24, .position = {kTextLeft, 80, 0}, .depth = 3, .size = {300, 0}});
    slot.m_NameLabel->setBold(true);
    slot.m_NameLabel->setColor(kNameColor);
    slot.m_NameLabel->setShadow(true);
    slot.m_DescLabel = &LeftLabel(row, {.name = "Description",
                                        .fontSize = 16,
                                        .position = {kTextLeft, 42, 0},
                                        .depth = 3,
                                        .size = {470, 40}});
    slot.m_DescLabel->setMultiLine(true);
    slot.m_DescLabel->setColor(engine::Color::rgb255(236, 230, 250));

    engine::Label& runes = GrowthParts::AddValueLabel(
        row,
        {.name = "RuneCaption", .fontSize = 20, .position = {176, kRuneY, 0}, .depth = 3, .size = {170, 0}});
    // The rows are built together: only the first carries the caption's id (one widget per id).
    if (name == "Skill0")
        GrowthCaptions::Attach(runes, GrowthCaptions::kRunes);
    else
        runes.setText(GrowthCaptions::Text(GrowthCaptions::kRunes));
    slot.m_RuneCaptionLabel = &runes;
    for (int i = 0; i < kRuneCount; ++i)
        slot.m_RuneSlot[static_cast<size_t>(i)] = &RuneSlot::Build(
            row, "Rune" + std::to_string(i), {kFirstRuneX + kRuneStep * static_cast<float>(i), kRuneY, 0});
    slot.m_RuneDescLabel = &WindowParts::AddLabel(
        row,
        {.name = "RuneDescription", .fontSize = 16, .position = {0, -80, 0}, .depth = 3, .size = {524, 40}});
    slot.m_RuneDescLabel->setMultiLine(true);
    slot.m_RuneDescLabel->setColor(engine::Color::rgb255(190, 255, 210));
    return slot;
}

// With null only m_pSKT changes and the old texts stay, so the caller has to hide the row.
void SkillInfoSlot::SetData(SkillTable* _pSKT) {
    m_pSKT = _pSKT;
    if (!_pSKT) return;
    const size_t language = static_cast<size_t>(ErrorList::CurrentLanguageIndex());
    if (m_NameLabel) m_NameLabel->setText(_pSKT->m_Name[language]);
    if (m_DescLabel) m_DescLabel->setText(_pSKT->m_Description[language]);
    if (m_IconSprite) m_IconSprite->setSpriteName(_pSKT->m_IconFileName);
    // Rows other than Skill0 hold this caption as plain text, so each refresh reads it again.
    if (m_RuneCaptionLabel) m_RuneCaptionLabel->setText(GrowthCaptions::Text(GrowthCaptions::kRunes));
    for (int i = 0; i < kRuneCount; ++i)
        if (RuneSlot* rune = m_RuneSlot[static_cast<size_t>(i)]) rune->SetData(_pSKT, i, this);
    UpdateRuneDescription();
}

void SkillInfoSlot::UpdateRuneDescription() {
    // -1 stands for no choice and fails the range check below.
    const int chosen = m_pSKT ? m_pSKT->m_UseRuneArrayIndex : -1;
    const RuneTable* rune = nullptr;
    // The choice is a position in m_RuneIndex, and the entry there is the rune table index: choice
    // 2 looks up m_RuneIndex[2].
    if (m_pSKT && chosen >= 0 && chosen < static_cast<int>(m_pSKT->m_RuneIndex.size()) &&
        Main::m_GameTableManager)
        rune = Main::m_GameTableManager->Find_RNT_Table(m_pSKT->m_RuneIndex[static_cast<size_t>(chosen)]);
    // The ring also needs the rune to be found, so a choice that names no rune lights nothing and
    // matches the fallback text.
    for (int i = 0; i < kRuneCount; ++i)
        if (RuneSlot* slot = m_RuneSlot[static_cast<size_t>(i)]) slot->SetToggle(rune && i == chosen);
    if (!m_RuneDescLabel) return;
    const size_t language = static_cast<size_t>(ErrorList::CurrentLanguageIndex());
    // A choice outside 0-3 (or naming no rune) counts as none.
    m_RuneDescLabel->setText(rune ? rune->m_Description[language] : ErrorList::GetErrorText(kTextNoRune));
}
