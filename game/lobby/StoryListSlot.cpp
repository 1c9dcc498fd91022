/*
 * Shows one stage as a banner row and replays its dialogue when pressed. Build creates the parts
 * once, SetSlot fills them for a stage and may be called again for another, and ClickBtn acts on
 * the stage stored last. Both compare the stage's index with the profile's highest cleared index,
 * so the lock shown and the press agree as long as the row is refilled after progress.
 */
#include "game/lobby/StoryListSlot.h"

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
#include "game/story/TalkWindowManager.h"
#include "game/tables/StageTable.h"
#include "game/ui/ButtonScale.h"

namespace {

constexpr float kNameSize = 30;
// The name starts 24 units inside the row, at -266, and may reach 114; the replay plate begins at
// 121. A wider name would run under the plate.
constexpr float kNameWidth = 380;

}  // namespace

// Indices count from 0 and the player's numbers from 1, so index 0 is shown as "1. {name}".
std::string StoryListSlot::Caption(int stageIndex, const std::string& name) {
    return CommonFuctions::FormatText("{0}. {1}", {std::to_string(stageIndex + 1), name});
}

// Wraps round after 15 stages: index 0 gives 1, 14 gives 15 and 15 gives 1 again. Adding the count
// before the second remainder keeps negative indices in range, since % keeps the sign in C++: -1
// becomes 14 and gives 15.
int StoryListSlot::BackgroundIndex(int stageIndex) {
    return ((stageIndex % kBackgroundCount) + kBackgroundCount) % kBackgroundCount + 1;
}

void StoryListSlot::SetSlot(StageTable* sst) {
    m_pSST = sst;
    // The stage is stored before this check. Without a stage or a profile the row keeps its former
    // look, and a null stage makes ClickBtn do nothing.
    if (!sst || !Main::m_UserData) return;
    // The highest cleared index itself counts as reached: with 5 cleared, index 5 is open and 6 is
    // locked.
    const bool locked = sst->m_Index > Main::m_UserData->m_MaxClearStageIndex;
    const std::string banner = "stage" + sst->m_bgFileName;
    m_BGSprite->setSpriteName(locked ? banner + "_off" : banner);
    const size_t language = static_cast<size_t>(ErrorList::CurrentLanguageIndex());
    // Fitted on every call, as a reused row may have been shrunk for a longer name before.
    StageListFrame::SetFittedText(*m_NameLabel, Caption(sst->m_Index, sst->m_Name[language]), kNameSize,
                                  kNameWidth);
    // The two marks overlap at the right end of the row, so exactly one of them is shown.
    m_ReplayMark->setActive(!locked);
    m_LockIcon->setActive(locked);
}

// Checks the profile again at the press and does not rely on what SetSlot showed. A locked stage
// ends with the message and never reaches the dialogue.
void StoryListSlot::ClickBtn() {
    UserData* user = Main::m_UserData;
    if (!m_pSST || !user) return;
    if (m_pSST->m_Index > user->m_MaxClearStageIndex) {
        if (Main::m_MessageBoxManager)
            Main::m_MessageBoxManager->Add_Message(GameMessageType::NorMessage, ErrorList::GetErrorText(143));
        return;
    }
    // Read at the press, so the dialogue follows the language selected now, even if the row was
    // filled under another one.
    const size_t language = static_cast<size_t>(ErrorList::CurrentLanguageIndex());
    if (Main::m_TalkWindowManager)
        Main::m_TalkWindowManager->OpenWindow(m_pSST->Talk[language], BackgroundIndex(m_pSST->m_Index));
}

StoryListSlot* StoryListSlot::Build(engine::GameObject& grid) {
    engine::GameObject& row = grid.createChild("StoryListSlot");
    auto& slot = row.addComponent<StoryListSlot>();
    // The banner sprite and the button sit on the row object itself, which makes the whole banner
    // the area to press.
    slot.m_BGSprite = &row.addComponent<engine::Sprite>();
    slot.m_BGSprite->setSize({StageListFrame::kRowWidth, kHeight});
    // The handler keeps a reference to the slot. Button and slot are components of the same row,
    // so they belong together for the row's whole life.
    row.addComponent<engine::Button>().addOnClick([&slot] { slot.ClickBtn(); });
    row.addComponent<ButtonScale>();

    const float left = -StageListFrame::kRowWidth / 2 + 24;
    WindowParts::AddSlicedSprite(row, {.name = "Shade",
                                       .sprite = "ui_row",
                                       .size = {StageListFrame::kRowWidth - 20, 60},
                                       .position = {0, -22, 0},
                                       .depth = 1})
        .setColor(engine::Color{0.1f, 0.06f, 0.2f, 0.55f});
    slot.m_NameLabel = &WindowParts::AddLabel(row, {.name = "Name",
                                                    .fontSize = kNameSize,
                                                    .position = {left + kNameWidth / 2, -22, 0},
                                                    .depth = 4,
                                                    .size = {kNameWidth, 0}});
    slot.m_NameLabel->setAlignment(engine::HAlign::Left);
    slot.m_NameLabel->setBold(true);
    slot.m_NameLabel->setColor(engine::Color::white());
    slot.m_NameLabel->setShadow(true, engine::Color{0.05f, 0.03f, 0.1f, 0.85f});

    engine::Sprite& replay = WindowParts::AddSlicedSprite(row, {.name = "Replay",
                                                                .sprite = "button_gold",
                                                                .size = {150, 46},
                                                                .position = {196, -22, 0},
                                                                .depth = 3});
    engine::Label& caption = WindowParts::AddLabel(
        replay.gameObject(),
        {.name = "Label", .fontSize = 22, .position = {0, 2, 0}, .depth = 4, .size = {126, 0}});
    caption.setBold(true);
    caption.setColor(engine::Color::rgb255(74, 40, 6));
    StageListCaptions::Attach(caption, StageListCaptions::kStoryReplay);
    // The plate's object is stored, not its sprite, so that switching it off hides the caption
    // beneath it as well.
    slot.m_ReplayMark = &replay.gameObject();
    slot.m_LockIcon = &WindowParts::AddSprite(row, {.name = "Lock",
                                                    .sprite = "hud_skill_lock",
                                                    .size = {54, 54},
                                                    .position = {232, -22, 0},
                                                    .depth = 4})
                           .gameObject();
    row.setActive(false);
    return &slot;
}
