/*
 * Draws a pet as a frame, a face and a star strip, and refills these sprites for another pet
 * without creating new objects. The card is a plain value holding pointers, not a component: Build
 * returns it by value, and copies of it share the same scene objects.
 */
#include "game/lobby/PetCardIcon.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "game/core/CommonFuctions.h"
#include "game/core/Main.h"
#include "game/core/WindowParts.h"
#include "game/tables/GameTableManager.h"

// The null checks let a default-constructed card, such as those in a stage row before its Build,
// take an index without touching any sprite.
void PetCardIcon::SetIndex(int index) {
    m_Index = index;
    const PetTable* row =
        Main::m_GameTableManager ? Main::m_GameTableManager->Find_PET_Table(index) : nullptr;
    if (m_Frame)
        m_Frame->setSpriteName(CommonFuctions::GetElementPetFrameFileName(row ? row->m_iElementType : 0));
    // A missing row or an empty file name hides the face, so no sprite is drawn without an image.
    if (m_Face) {
        m_Face->setSpriteName(row ? row->m_FaceSpriteFileName : "");
        m_Face->gameObject().setActive(row && !row->m_FaceSpriteFileName.empty());
    }
    if (m_Grade) {
        const int stars = row ? static_cast<int>(row->m_iGrade) : 0;
        const std::string grade = row ? CommonFuctions::GetGradeSpriteFileName(stars) : "";
        m_Grade->setSpriteName(grade);
        // The star strip is 26 units wide per star (plus 4) and 30 high: keep its shape along the bottom.
        const float height = m_Grade->size().y;
        // One star gives a square (30 / 30) and three give 82 / 30, so a height of 12.48 becomes
        // about 34 wide. Only the width changes, so repeated calls don't shrink or stretch the
        // strip.
        m_Grade->setSize({height * (26.f * static_cast<float>(std::max(stars, 1)) + 4.f) / 30.f, height});
        m_Grade->gameObject().setActive(!grade.empty());
    }
}

// Switches the root only, so the face and grade keep their own hidden or shown state.
void PetCardIcon::SetVisible(bool visible) {
    if (m_Root) m_Root->setActive(visible);
}

PetCardIcon PetCardIcon::Build(engine::GameObject& parent, const std::string& name, engine::Vec3 position,
                               float size, int depth) {
    PetCardIcon card;
    engine::GameObject& root = parent.createChild(name);
    root.setLocalPosition(position);
    card.m_Root = &root;
    card.m_Frame = &WindowParts::AddSprite(
        root, {.name = "Frame", .sprite = "inframe1_dark", .size = {size, size}, .depth = depth});
    card.m_Face = &WindowParts::AddSprite(
        root, {.name = "Face", .sprite = "", .size = {size * 0.8f, size * 0.8f}, .depth = depth + 1});
    card.m_Grade = &WindowParts::AddSprite(root, {.name = "Grade",
                                                  .sprite = "",
                                                  .size = {size * 0.5f, size * 0.24f},
                                                  .position = {0, -size * 0.42f, 0},
                                                  .depth = depth + 2});
    // Both start without a sprite and stay hidden until SetIndex finds one for them.
    card.m_Face->gameObject().setActive(false);
    card.m_Grade->gameObject().setActive(false);
    return card;
}
