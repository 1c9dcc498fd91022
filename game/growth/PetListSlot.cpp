/*
 * Builds a pet card once and refills it from a pet table row as often as needed. Build creates the
 * sprites and labels and keeps pointers to them in the slot; SetData writes the row's values
 * through those pointers and remembers the row in m_pPET, which ClickBtn later hands to the pet
 * screen. The flag isInven, set in Build, decides which parts exist and whether SetData and
 * ClickBtn go beyond the plain card. SetData therefore has to run before a tap can open anything.
 */
#include "game/growth/PetListSlot.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "game/core/CommonFuctions.h"
#include "game/core/Main.h"
#include "game/core/WindowParts.h"
#include "game/growth/GrowthCaptions.h"
#include "game/growth/GrowthParts.h"
#include "game/growth/PetInfoWindow.h"
#include "game/profile/UserData.h"
#include "game/tables/PetTable.h"
#include "game/ui/ButtonScale.h"

namespace {
const engine::Color kNotSummoned = engine::Color::rgb255(88, 84, 100);
constexpr float kCardSide = 104;
// Raises the 104-unit card in the 196-high row: it spans y 86 down to -18, which leaves room below
// for the card count at -52 and the gauge at -76.
constexpr float kCardY = 34;
// The grade strip is 26 units wide per star (plus 4) and 30 high.
engine::Vec2 GradeSize(int stars, float height) {
    // Fewer than one star is measured as one, so the width never shrinks to the bare margin. Three
    // stars at height 22 give 22 * (78 + 4) / 30, about 60 units.
    return {height * (26.f * static_cast<float>(std::max(stars, 1)) + 4.f) / 30.f, height};
}
}  // namespace

int PetListSlot::CardsForNextStep(const PetTable& pet) {
    // A negative rank counts as 0, so the result is at least 1 and can serve as the gauge's
    // divisor. Rank 3 gives 4.
    return std::max(int{pet.m_CurRank}, 0) + 1;
}

PetListSlot* PetListSlot::Build(engine::GameObject& parent, bool inventoryMode, engine::Vec3 position) {
    engine::GameObject& row = parent.createChild("Slot");
    row.setLocalPosition(position);
    auto& slot = row.addComponent<PetListSlot>();
    // Stored before anything else is built, because SetData and ClickBtn both branch on it later.
    slot.isInven = inventoryMode;
    // An inventory row is 196 high; a plain card is 104 + 40 = 144, as it has no count or gauge
    // below the portrait.
    const float height = inventoryMode ? kSize.y : kCardSide + 40;
    engine::Sprite& frame = WindowParts::AddSlicedSprite(
        row, {.name = "Frame", .sprite = "ui_row", .size = {kSize.x, height}, .depth = 1});
    engine::GameObject& face = frame.gameObject();
    const float cardY = inventoryMode ? kCardY : 8;
    if (inventoryMode) {
        face.addComponent<engine::Button>().addOnClick([&slot] { slot.ClickBtn(); });
        slot.m_BtnObj = &face;
        face.addComponent<ButtonScale>();
    }
    slot.m_FrameSprite = &WindowParts::AddSprite(face, {.name = "ElementFrame",
                                                        .sprite = "inframe1_dark",
                                                        .size = {kCardSide, kCardSide},
                                                        .position = {0, cardY, 0},
                                                        .depth = 2});
    slot.m_FaceSprite = &WindowParts::AddSprite(
        face, {.name = "Face", .size = {84, 84}, .position = {0, cardY, 0}, .depth = 3});
    slot.m_GradeSprite = &WindowParts::AddSprite(
        face, {.name = "Grade", .size = GradeSize(1, 22), .position = {0, cardY - 50, 0}, .depth = 4});
    // A plain card ends here: m_InvenObj, the count, the gauge and the in-use mark stay null, and
    // no button was added above.
    if (!inventoryMode) return &slot;

    // The inventory extras share this parent, so SetData can hide them together when the row has
    // no pet.
    engine::GameObject& inven = face.createChild("Inven");
    slot.m_InvenObj = &inven;
    slot.m_CardLabel = &GrowthParts::AddValueLabel(
        inven, {.name = "Cards", .fontSize = 20, .position = {0, -52, 0}, .depth = 5, .size = {112, 0}});
    slot.m_CardGauge = &GrowthParts::AddGauge(inven, {.name = "CardGauge",
                                                      .size = {96, 10},
                                                      .position = {0, -76, 0},
                                                      .color = engine::Color::rgb255(120, 220, 140),
                                                      .depth = 5});
    engine::Sprite& mark = WindowParts::AddSprite(inven, {.name = "InUse",
                                                          .sprite = "pet_inuse_mark",
                                                          .size = {96, 30},
                                                          .position = {0, kCardY + 44, 0},
                                                          .depth = 8});
    slot.m_InUseObj = &mark.gameObject();
    engine::Label& inUse = GrowthParts::AddValueLabel(
        mark.gameObject(),
        {.name = "Caption", .fontSize = 17, .position = {0, 1, 0}, .depth = 9, .size = {88, 0}});
    GrowthCaptions::Attach(inUse, GrowthCaptions::kInUse);
    slot.m_InUseLabel = &inUse;
    slot.m_InUseObj->setActive(false);
    return &slot;
}

void PetListSlot::SetData(PetTable* _pPET) {
    m_pPET = _pPET;
    const PetTable* pet = _pPET;
    // Only inventory cards turn grey; a plain card shows a pet of rank 0 in full colour.
    const bool grey = isInven && pet && pet->m_CurRank <= 0;
    const engine::Color tint = grey ? kNotSummoned : engine::Color::white();
    if (m_FrameSprite)
        m_FrameSprite->setSpriteName(
            CommonFuctions::GetElementPetFrameFileName(pet ? pet->m_iElementType : 0));
    if (m_FaceSprite) {
        m_FaceSprite->setSpriteName(pet ? pet->m_FaceSpriteFileName : "");
        // An empty file name hides the portrait instead of leaving a sprite without a picture.
        m_FaceSprite->gameObject().setActive(pet && !pet->m_FaceSpriteFileName.empty());
        // White is written as well as grey, so a reused row loses the tint of the pet it showed
        // before.
        m_FaceSprite->setColor(tint);
    }
    if (m_GradeSprite) {
        const int stars = pet ? int{pet->m_iGrade} : 0;
        const std::string grade = pet ? CommonFuctions::GetGradeSpriteFileName(stars) : "";
        m_GradeSprite->setSpriteName(grade);
        // Only the width follows the grade; the height is read back from the sprite, so the 22 set
        // in Build survives each refill.
        m_GradeSprite->setSize(GradeSize(stars, m_GradeSprite->size().y));
        m_GradeSprite->gameObject().setActive(!grade.empty());
        m_GradeSprite->setColor(tint);
    }
    if (!isInven || !m_InvenObj) return;
    m_InvenObj->setActive(pet != nullptr);
    if (!pet) return;
    // A negative count is shown as 0. A pet at rank 0 with no cards reads "0/1", and one at rank 2
    // with five cards reads "5/3".
    const int held = std::max(int{pet->m_HaveCardCnt}, 0);
    const int need = CardsForNextStep(*pet);
    if (m_CardLabel)
        m_CardLabel->setText(
            CommonFuctions::FormatText("{0}/{1}", {std::to_string(held), std::to_string(need)}));
    if (m_CardGauge) m_CardGauge->setValue(GrowthParts::Fraction(held, need));
    const bool active = Main::m_UserData && int{Main::m_UserData->m_SelectedPetIndex} == pet->m_Index;
    // The selected index alone isn't enough: a pet that matches it but has rank 0 gets no mark.
    // Without a profile no card is marked.
    if (m_InUseObj) m_InUseObj->setActive(active && pet->m_CurRank > 0);
    if (m_InUseLabel) m_InUseLabel->setText(GrowthCaptions::Text(GrowthCaptions::kInUse));
}

void PetListSlot::ClickBtn() {
    if (!isInven || !m_pPET || !Main::m_PetInfoWindow) return;
    Main::m_PetInfoWindow->OpenWindow(m_pPET);
}
