/*
 * Fills a reward icon from a weapon or item table row and builds the scene objects it is drawn
 * with. Build puts the socket on the parent and the frame, icon and label under a root that starts
 * hidden, then returns a slot holding pointers to them. SetIndex writes sprite, tint and name into
 * those widgets, while SetVisible only switches the root, so showing a drop takes both calls.
 */
#include "game/battle/DropIconSlot.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/core/ErrorList.h"
#include "game/core/Main.h"
#include "game/core/WindowParts.h"
#include "game/tables/GameTableManager.h"

namespace {

constexpr float kIconSize = 104;

// Frame colours of grades 1-5: grey, green, blue, violet, gold.
engine::Color GradeColor(int grade) {
    static const engine::Color colors[] = {
        engine::Color::rgb255(176, 176, 190), engine::Color::rgb255(120, 214, 120),
        engine::Color::rgb255(110, 170, 255), engine::Color::rgb255(200, 130, 255),
        engine::Color::rgb255(255, 200, 80)};
    // Grade 0, which SetIndex passes when it found no row, shares the grey of grade 1; grade 5
    // reads colors[4], the last entry.
    if (grade < 1 || grade > 5) return colors[0];
    return colors[grade - 1];
}

}  // namespace

void DropIconSlot::SetIndex(int index) {
    m_Index = index;
    // These defaults stay when the tables or the row are missing, and they are still written to
    // the widgets below, so nothing of an earlier index remains on a reused slot.
    std::string icon;
    std::string name;
    int grade = 0;
    const size_t language = static_cast<size_t>(ErrorList::CurrentLanguageIndex());
    if (GameTableManager* tables = Main::m_GameTableManager) {
        if (m_Kind == Kind::Weapon) {
            if (const WeaponTable* row = tables->Find_WPT_Table(index)) {
                icon = row->IconFileName;
                name = row->ItemName[language];
                grade = row->m_iGrade;
            }
        } else if (const ItemTable* row = tables->Find_ITM_Table(index)) {
            icon = row->IconFileName;
            name = row->ItemName[language];
            grade = row->m_iGrade;
        }
    }
    if (m_Icon) {
        m_Icon->setSpriteName(icon);
        m_Icon->gameObject().setActive(!icon.empty());
    }
    if (m_Frame) m_Frame->setColor(GradeColor(grade));
    if (m_NameLabel) m_NameLabel->setText(name);
}

void DropIconSlot::SetVisible(bool visible) {
    if (m_Root) m_Root->setActive(visible);
}

bool DropIconSlot::IsVisible() const {
    return m_Root && m_Root->activeSelf();
}

DropIconSlot DropIconSlot::Build(engine::GameObject& parent, Kind kind, const std::string& name, float x,
                                 float y) {
    // The empty socket stays on the card; the icon on it shows only what dropped.
    WindowParts::AddSprite(parent, {.name = name + "Socket",
                                    .sprite = "drop_slot_empty",
                                    .size = {kIconSize + 16, kIconSize + 16},
                                    .position = {x, y, 0},
                                    .depth = 1});
    // The slot is returned by value and holds plain pointers, so copies of it drive the same scene
    // objects.
    DropIconSlot slot;
    slot.m_Kind = kind;
    engine::GameObject& root = parent.createChild(name);
    root.setLocalPosition({x, y, 0});
    slot.m_Root = &root;
    slot.m_Frame = &WindowParts::AddSprite(
        root,
        {.name = "Frame", .sprite = "drop_slot_frame", .size = {kIconSize + 16, kIconSize + 16}, .depth = 2});
    slot.m_Icon = &WindowParts::AddSprite(
        root, {.name = "Icon", .sprite = "", .size = {kIconSize - 14, kIconSize - 14}, .depth = 3});
    slot.m_NameLabel = &WindowParts::AddLabel(
        root, {.name = "Name", .fontSize = 20, .position = {0, -84, 0}, .depth = 3, .size = {140, 50}});
    slot.m_NameLabel->setMultiLine(true);
    slot.m_NameLabel->setAlignment(engine::HAlign::Center, engine::VAlign::Top);
    // The socket is a child of parent, not of root, so it is not hidden here.
    root.setActive(false);
    return slot;
}
