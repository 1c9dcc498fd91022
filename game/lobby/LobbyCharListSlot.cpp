/*
 * Builds one row of the lobby style list and keeps it in step with a talk-table entry and the
 * player's profile. Build creates the objects once and stores pointers to the parts that change;
 * UpdateSlot then fills them and works out the lock. A click on an open row writes the choice to
 * the profile, has the lobby redraw from it and lets the list refresh its rings, which read the
 * same profile value back.
 */
#include "game/lobby/LobbyCharListSlot.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/core/CommonFuctions.h"
#include "game/core/ErrorList.h"
#include "game/core/Main.h"
#include "game/core/MessageBoxManager.h"
#include "game/core/WindowParts.h"
#include "game/lobby/LobbyCaptions.h"
#include "game/lobby/LobbyCharListWindow.h"
#include "game/lobby/LobbyWindow.h"
#include "game/profile/UserData.h"
#include "game/tables/TalkTable.h"
#include "game/ui/ButtonScale.h"

namespace {

const engine::Color kLockedGrey = engine::Color::rgb255(96, 92, 110);
const engine::Color kLevelColor = engine::Color::rgb255(255, 236, 170);
// The row from the top: the icon, the name on one or two lines (a long name wraps before it would
// shrink below the readable size), then the unlock level near the bottom edge.
constexpr float kIconY = 36;
constexpr engine::Vec2 kPortraitSize{86, 86};
constexpr engine::Vec2 kThumbnailSize{53, 93};  // background thumbnails are tall
constexpr float kNameY = -32;
constexpr engine::Vec2 kNameBox{118, 42};
constexpr float kLevelY = -70;

}  // namespace

LobbyCharListSlot* LobbyCharListSlot::Build(engine::GameObject& gridObject) {
    engine::GameObject& row = gridObject.createChild("Slot");
    auto& slot = row.addComponent<LobbyCharListSlot>();
    engine::Sprite& frame = WindowParts::AddSlicedSprite(
        row, {.name = "Frame", .sprite = "ui_row", .size = {128, 176}, .depth = 1});
    // The handler refers to the component on the row, the parent of this frame, so it still works
    // after Build has returned, for as long as the row exists.
    frame.gameObject().addComponent<engine::Button>().addOnClick([&slot] { slot.ClickBtn(); });
    frame.gameObject().addComponent<ButtonScale>();
    engine::GameObject& face = frame.gameObject();
    // Four units larger than the 128 x 176 frame on each side, so the ring shows around it.
    slot.m_SelectedObj =
        &WindowParts::AddSprite(
             face, {.name = "Selected", .sprite = "lobby_row_selected", .size = {136, 184}, .depth = 2})
             .gameObject();
    slot.m_IconSprite = &WindowParts::AddSprite(
        face, {.name = "Icon", .sprite = "", .size = kPortraitSize, .position = {0, kIconY, 0}, .depth = 3});
    slot.m_NameLabel = &WindowParts::AddLabel(
        face, {.name = "Name", .fontSize = 18, .position = {0, kNameY, 0}, .depth = 4, .size = kNameBox});
    slot.m_NameLabel->setMultiLine(true);
    slot.m_NameLabel->setColor(engine::Color::white());
    slot.m_LevelLabel = &WindowParts::AddLabel(
        face, {.name = "Level", .fontSize = 20, .position = {0, kLevelY, 0}, .depth = 4, .size = {118, 0}});
    slot.m_LevelLabel->setBold(true);
    slot.m_LevelLabel->setColor(kLevelColor);

    // Icon and text share one parent, so UpdateSlot shows or hides both with a single switch.
    engine::GameObject& lock = face.createChild("Lock");
    slot.m_LockObj = &lock;
    WindowParts::AddSprite(lock, {.name = "LockIcon",
                                  .sprite = "lobby_icon_lock",
                                  .size = {44, 44},
                                  .position = {0, kIconY, 0},
                                  .depth = 5});
    engine::Label& lockText = WindowParts::AddLabel(
        lock, {.name = "LockText", .fontSize = 18, .position = {0, 6, 0}, .depth = 5, .size = {118, 0}});
    lockText.setBold(true);
    lockText.setShadow(true);
    LobbyCaptions::Attach(lockText, LobbyCaptions::kLocked);
    return &slot;
}

// A null entry only clears the stored pointer: the old picture and texts stay, but ClickBtn then
// ignores the row.
void LobbyCharListSlot::UpdateSlot(const TalkTable* row, int playerLevel) {
    m_pTKT = row;
    if (!row) return;
    // Reaching the level is enough: with an unlock level of 10, level 9 is locked and level 10 is
    // open. ClickBtn uses this stored result, so a level gained later counts only after the next
    // UpdateSlot.
    m_isLock = playerLevel < row->m_UnLockLevel;
    if (m_IconSprite) {
        m_IconSprite->setSpriteName(row->m_IconFileName);
        m_IconSprite->setSize(row->m_isBG != 0 ? kThumbnailSize : kPortraitSize);
        // White has to be set again for open rows, because a pooled row may still be grey from its
        // previous entry.
        m_IconSprite->setColor(m_isLock ? kLockedGrey : engine::Color::white());
    }
    if (m_NameLabel) {
        m_NameLabel->setText(row->CharName[static_cast<size_t>(ErrorList::CurrentLanguageIndex())]);
    }
    if (m_LevelLabel)
        m_LevelLabel->setText(CommonFuctions::FormatText("Lv.{0}", std::to_string(row->m_UnLockLevel)));
    if (m_LockObj) m_LockObj->setActive(m_isLock);
    UpdateSelected();
}

void LobbyCharListSlot::UpdateSelected() {
    if (!m_SelectedObj) return;
    bool chosen = false;
    if (m_pTKT && Main::m_UserData) {
        // Characters and backgrounds have separate current indexes, so one row of each kind can be
        // marked at the same time.
        const int current = m_pTKT->m_isBG != 0 ? Main::m_UserData->m_LobbyBGIndex.get()
                                                : Main::m_UserData->m_LobbyCharIndex.get();
        chosen = current == m_pTKT->m_Index;
    }
    m_SelectedObj->setActive(chosen);
}

void LobbyCharListSlot::ClickBtn() {
    if (!m_pTKT || !Main::m_UserData) return;
    if (m_isLock) {
        if (Main::m_MessageBoxManager)
            Main::m_MessageBoxManager->Add_Message(GameMessageType::NorMessage,
                                                   ErrorList::GetErrorText(kTextLocked));
        return;
    }
    if (m_pTKT->m_isBG != 0) {
        // The profile has to change first: UpdateLobbyBG takes the index from there, not from an
        // argument.
        Main::m_UserData->m_LobbyBGIndex = m_pTKT->m_Index;
        if (Main::m_LobbyWindow) Main::m_LobbyWindow->UpdateLobbyBG();
    } else {
        Main::m_UserData->m_LobbyCharIndex = m_pTKT->m_Index;
        if (Main::m_LobbyWindow) Main::m_LobbyWindow->UpdateLobbyChar();
    }
    // The used rows are all checked again, so the ring also leaves the row chosen before.
    if (Main::m_LobbyCharListWindow) Main::m_LobbyCharListWindow->UpdateSelection();
}
