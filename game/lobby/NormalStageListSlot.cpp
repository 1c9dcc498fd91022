/*
 * Builds one stage row and refills it from a stage-table entry and the player's progress. Build
 * creates the widgets once and wires the tap; SetSlot then decides which of them show and stores
 * the stage and the m_isClear flag. ClickBtn relies on those two stored values, so a tap reflects
 * the progress as it was at the last SetSlot. A tap only posts a message and leaves the profile
 * and the row as they are.
 */
#include "game/lobby/NormalStageListSlot.h"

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
#include "game/lobby/StageListCaptions.h"
#include "game/lobby/StageListFrame.h"
#include "game/profile/UserData.h"
#include "game/tables/StageTable.h"
#include "game/ui/ButtonScale.h"

namespace {

// Left edge of the row's texts, 24 units inside a row whose middle is x = 0.
constexpr float kLeft = -StageListFrame::kRowWidth / 2 + 24;
constexpr float kPetSize = 52;
constexpr float kNameSize = 32;
// Used both as the label's width and as the limit handed to the text fitting, so the two can't
// drift apart.
constexpr float kNameWidth = 370;

// Returns the plate, which is the label's parent, so one setActive call switches the plate and its
// text together.
engine::GameObject& AddMarker(engine::GameObject& row, const char* name, const char* art, int captionId,
                              float y, engine::Color textColor) {
    engine::Sprite& plate = WindowParts::AddSlicedSprite(
        row, {.name = name, .sprite = art, .size = {150, 42}, .position = {196, y, 0}, .depth = 3});
    engine::Label& label = WindowParts::AddLabel(
        plate.gameObject(),
        {.name = "Label", .fontSize = 22, .position = {0, 2, 0}, .depth = 4, .size = {140, 0}});
    label.setBold(true);
    label.setColor(textColor);
    StageListCaptions::Attach(label, captionId);
    return plate.gameObject();
}

}  // namespace

// With M = 7 and C = 5, stage 5 shows both markers, stage 6 only the cleared one, stage 7 is open
// without a marker, and stage 8 is greyed with a lock. With C = 9 and M = 7, stage 9 keeps its
// full banner and its pets and shows no lock, yet can't be chosen.
void NormalStageListSlot::SetSlot(StageTable* sst) {
    m_pSST = sst;
    UserData* user = Main::m_UserData;
    // Without a profile there is no progress to compare with, so the row counts as locked. The
    // parts are tested for null here, whereas the code further down expects a row made by Build.
    if (!sst || !user) {
        m_isClear = false;
        for (engine::GameObject* part : {m_DropPetRoot, m_CurStageMarker, m_ClearMarker, m_LockIcon})
            if (part) part->setActive(false);
        return;
    }
    const int index = sst->m_Index;
    const int maxClear = user->m_MaxClearStageIndex;
    const int current = user->m_CurStageIndex;
    const bool isCurrent = index == current;
    const bool locked = index > maxClear;
    // The highest stage reached may be chosen too, although it has no cleared marker yet.
    m_isClear = !locked;

    const std::string banner = "stage" + sst->m_bgFileName;
    // Locked stages use a separate sprite whose name ends in "_off", so each banner needs both
    // versions in the atlas.
    m_BGSprite->setSpriteName(locked && !isCurrent ? banner + "_off" : banner);
    const size_t language = static_cast<size_t>(ErrorList::CurrentLanguageIndex());
    StageListFrame::SetFittedText(*m_NameLabel, sst->m_Name[language], kNameSize, kNameWidth);
    std::string format = ErrorList::GetErrorText(103);
    // Keeps the level range readable when text 103 is empty: levels 5 and 8 give "Lv. 5-8".
    if (format.empty()) format = "Lv. {0}-{1}";
    m_LevelLabel->setText(CommonFuctions::FormatText(
        format, {std::to_string(sst->m_iMinLevel), std::to_string(sst->m_iMaxLevel)}));

    m_DropPetRoot->setActive(!locked || isCurrent);
    // The cards are filled even while their root is hidden. The stage's list must hold at least
    // kDropPetCount entries.
    for (int i = 0; i < kDropPetCount; ++i) m_DropPetCards[i].SetIndex(sst->m_DropPetCardList[i]);
    m_CurStageMarker->setActive(isCurrent);
    // Strictly less: the stage equal to maxClear has been reached but not passed.
    m_ClearMarker->setActive(index < maxClear);
    m_LockIcon->setActive(locked && !isCurrent);
}

// The stage index travels with the ResetStageIndex message, so whoever handles the answer knows
// which stage was meant. An unfilled row ignores taps.
void NormalStageListSlot::ClickBtn() {
    if (!m_pSST || !Main::m_MessageBoxManager) return;
    if (m_isClear)
        Main::m_MessageBoxManager->Add_Message(GameMessageType::ResetStageIndex, ErrorList::GetErrorText(102),
                                               m_pSST->m_Index);
    else
        Main::m_MessageBoxManager->Add_Message(GameMessageType::NorMessage, ErrorList::GetErrorText(119));
}

// The click closure holds a reference to the slot, which lives on the same object as the button.
NormalStageListSlot* NormalStageListSlot::Build(engine::GameObject& grid) {
    engine::GameObject& row = grid.createChild("NormalStageListSlot");
    auto& slot = row.addComponent<NormalStageListSlot>();
    slot.m_BGSprite = &row.addComponent<engine::Sprite>();
    slot.m_BGSprite->setSize({StageListFrame::kRowWidth, kHeight});
    row.addComponent<engine::Button>().addOnClick([&slot] { slot.ClickBtn(); });
    row.addComponent<ButtonScale>();

    // Positions are label centres, so half the width is added to kLeft to make the left-aligned
    // text start exactly there. The level label below does the same with 190, half of 380.
    slot.m_NameLabel = &WindowParts::AddLabel(row, {.name = "Name",
                                                    .fontSize = kNameSize,
                                                    .position = {kLeft + kNameWidth / 2, 56, 0},
                                                    .depth = 4,
                                                    .size = {kNameWidth, 0}});
    slot.m_LevelLabel = &WindowParts::AddLabel(
        row,
        {.name = "Level", .fontSize = 22, .position = {kLeft + 190, 18, 0}, .depth = 4, .size = {380, 0}});
    for (engine::Label* label : {slot.m_NameLabel, slot.m_LevelLabel}) {
        label->setAlignment(engine::HAlign::Left);
        label->setColor(engine::Color::white());
        label->setShadow(true, engine::Color{0.05f, 0.03f, 0.1f, 0.85f});
    }
    slot.m_NameLabel->setBold(true);

    // The two markers can show together, when the player has gone back to a cleared stage. At
    // heights 56 and 8, with plates 42 high, they leave a gap of 6 units.
    slot.m_CurStageMarker =
        &AddMarker(row, "CurStageMarker", "button_gold", StageListCaptions::kCurrentMarker, 56,
                   engine::Color::rgb255(74, 40, 6));
    slot.m_ClearMarker = &AddMarker(row, "ClearMarker", "button_violet", StageListCaptions::kClearedMarker, 8,
                                    engine::Color::rgb255(255, 250, 240));
    // Shares the markers' area without clashing: the lock needs a stage that is beyond M and not
    // current, which rules out both markers.
    slot.m_LockIcon = &WindowParts::AddSprite(row, {.name = "Lock",
                                                    .sprite = "hud_skill_lock",
                                                    .size = {60, 60},
                                                    .position = {228, 30, 0},
                                                    .depth = 4})
                           .gameObject();

    // Parent of the strip, the caption and the cards, so SetSlot hides all of them with one call.
    engine::GameObject& pets = row.createChild("DropPets");
    pets.setLocalPosition({0, -50, 0});
    slot.m_DropPetRoot = &pets;
    WindowParts::AddSlicedSprite(
        pets, {.name = "Strip", .sprite = "ui_row", .size = {StageListFrame::kRowWidth - 24, 64}, .depth = 1})
        .setColor(engine::Color{0.1f, 0.06f, 0.2f, 0.55f});
    engine::Label& caption = WindowParts::AddLabel(
        pets,
        {.name = "Caption", .fontSize = 22, .position = {kLeft + 70, 0, 0}, .depth = 4, .size = {150, 0}});
    caption.setColor(engine::Color::rgb255(255, 236, 170));
    caption.setBold(true);
    StageListCaptions::Attach(caption, StageListCaptions::kDropPets);
    // Cards are 52 wide and 62 apart, which leaves 10 units between neighbours.
    for (int i = 0; i < kDropPetCount; ++i)
        slot.m_DropPetCards[i] = PetCardIcon::Build(
            pets, "Pet" + std::to_string(i), {kLeft + 190 + 62.f * static_cast<float>(i), 0, 0}, kPetSize, 3);
    row.setActive(false);
    return &slot;
}
