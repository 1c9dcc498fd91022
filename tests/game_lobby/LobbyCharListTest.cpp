// The lobby style list: which talk rows it lists, locks by level, and what choosing a row does.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LobbyTestFixture.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/battle/CharSortOrderController.h"
#include "game/core/BackKeyHandler.h"

namespace {

using lobbytest::LobbyFixture;

// Rows are picked around the player's level 5: below it, exactly on it and above it, for
// characters and for backgrounds, plus one row that is not for the list. The tables and the
// profile are filled before the windows open, because opening is what reads them.
class LobbyCharListTest : public LobbyFixture {
  protected:
    LobbyCharListTest() {
        // Ten levels leave room to raise the player to 9 later. SetPlayerLevel only stores
        // experience, here 400, and these rows turn it back into a level.
        AddLevels(10);
        SetPlayerLevel(5);
        AddTalk(0, false, 1, "char/mira");
        AddTalk(1, false, 5, "char/garrick");    // unlocks exactly at the player's level
        AddTalk(2, false, 6, "char/selene");     // one level too high
        AddTalk(3, false, 1, "char/herald", 0);  // a dialogue speaker only, never listed
        AddTalk(60, true, 1, "lobbybg/area_02");
        AddTalk(61, true, 9, "lobbybg/area_03");
        // Both indices name rows added above; the lobby's first opening builds its character and
        // background from them.
        user->m_LobbyCharIndex = 0;
        user->m_LobbyBGIndex = 60;
        lobby->OpenWindow();
        list->OpenWindow();
    }

    std::vector<LobbyCharListSlot*> Rows() const { return list->m_Pool.UsedSlots(); }
    // Finds a row by talk index instead of position. A missing row is reported with ADD_FAILURE,
    // since the fatal assertions do not compile in a function that returns a value; the first row
    // is then returned to have something to refer to, so the list must not be empty.
    LobbyCharListSlot& Row(int talkIndex) const {
        for (LobbyCharListSlot* slot : list->m_Pool.UsedSlots())
            if (slot->m_pTKT && slot->m_pTKT->m_Index == talkIndex) return *slot;
        ADD_FAILURE() << "no row for talk " << talkIndex;
        return *list->m_Pool.UsedSlots().front();
    }
    // The button sits on the icon's parent object, not on the icon.
    void Press(LobbyCharListSlot& slot) { Click(*slot.m_IconSprite->gameObject().parent()); }
    // Expects exactly one model under the controller. With none or several it returns a text such
    // as "2 models", so a failed comparison tells what was standing there.
    std::string CharacterName() const {
        engine::GameObject& root = lobby->m_CharSortOrderController->gameObject();
        return root.childCount() == 1 ? root.child(0).name() : std::to_string(root.childCount()) + " models";
    }
};

TEST_F(LobbyCharListTest, ListsTheMarkedRowsInTableOrderWithTheirUnlockLevel) {
    std::vector<int> listed;
    std::vector<std::string> levels;
    for (LobbyCharListSlot* slot : Rows()) {
        listed.push_back(slot->m_pTKT->m_Index);
        levels.push_back(slot->m_LevelLabel->text());
    }
    // Talk 3 is absent because its m_ShowList is 0. Rows 2 and 61 are listed although the player's
    // level is too low: a lock does not hide a row.
    EXPECT_EQ(listed, (std::vector<int>{0, 1, 2, 60, 61}));
    EXPECT_EQ(levels, (std::vector<std::string>{"Lv.1", "Lv.5", "Lv.6", "Lv.1", "Lv.9"}));
    EXPECT_EQ(Row(1).m_IconSprite->spriteName(), "icon_1");
}

TEST_F(LobbyCharListTest, RowsBelowThePlayersLevelAreLockedAndGrey) {
    struct Case {
        int talk;
        bool locked;
    };
    // Talk 1 needs level 5 and the player is level 5, so a row locks only when its level is above
    // the player's.
    for (Case c : {Case{0, false}, Case{1, false}, Case{2, true}, Case{60, false}, Case{61, true}}) {
        LobbyCharListSlot& row = Row(c.talk);
        EXPECT_EQ(row.m_isLock, c.locked) << c.talk;
        EXPECT_EQ(row.m_LockObj->activeSelf(), c.locked) << c.talk;
        const engine::Color icon = row.m_IconSprite->color();
        // Pure white means the icon is untinted. Any other colour passes as grey, so the exact
        // shade can change without breaking this test.
        EXPECT_EQ(icon.r == 1.f && icon.g == 1.f && icon.b == 1.f, !c.locked) << c.talk;
    }
}

TEST_F(LobbyCharListTest, PressingALockedRowOnlyExplains) {
    Press(Row(2));
    Press(Row(61));
    // Each press queues its own box, even with the same text.
    EXPECT_EQ(QueuedTexts(), (std::vector<std::string>{"locked row", "locked row"}));
    EXPECT_EQ(user->m_LobbyCharIndex.get(), 0);
    EXPECT_EQ(user->m_LobbyBGIndex.get(), 60);
    EXPECT_EQ(CharacterName(), "mira");
}

TEST_F(LobbyCharListTest, ChoosingABackgroundOrACharacterChangesTheLobbyAtOnce) {
    AddTalk(62, true, 1, "lobbybg/area_04");
    // The list was filled when it opened, so the row added just now needs a refill before Row(62)
    // can find it.
    list->UpdateWindow();

    Press(Row(62));
    EXPECT_EQ(user->m_LobbyBGIndex.get(), 62);
    EXPECT_EQ(user->m_LobbyCharIndex.get(), 0) << "a background leaves the character";
    EXPECT_EQ(lobby->m_BGSprite->spriteName(), "lobbybg/area_04");
    EXPECT_EQ(CharacterName(), "mira");

    Press(Row(1));
    EXPECT_EQ(user->m_LobbyCharIndex.get(), 1);
    EXPECT_EQ(user->m_LobbyBGIndex.get(), 62) << "a character leaves the background";
    EXPECT_EQ(CharacterName(), "garrick");
    EXPECT_EQ(lobby->m_BGSprite->spriteName(), "lobbybg/area_04");

    EXPECT_TRUE(list->m_isVisible) << "the list stays open";
    EXPECT_TRUE(QueuedTexts().empty());
    // Two rows are marked at the same time, one for the character and one for the background, and
    // each choice moves only the mark of its own kind.
    EXPECT_TRUE(Row(1).m_SelectedObj->activeSelf());
    EXPECT_FALSE(Row(0).m_SelectedObj->activeSelf());
    EXPECT_TRUE(Row(62).m_SelectedObj->activeSelf());
    EXPECT_FALSE(Row(60).m_SelectedObj->activeSelf());
}

TEST_F(LobbyCharListTest, ReopeningRefillsWithTheRowsAlreadyMade) {
    const size_t made = list->m_Pool.m_SlotList.size();
    // Level 9 is exactly what talk 61 asks for, so its lock has to open.
    SetPlayerLevel(9);
    list->CloseWindow();
    // The clock is manual: the half second between closing and reopening passes only through this
    // call.
    eng.runUntil(eng.time().time + 0.5);
    list->OpenWindow();
    EXPECT_EQ(list->m_Pool.m_SlotList.size(), made);
    EXPECT_FALSE(Row(61).m_isLock) << "the lock follows the level at the new opening";
}

TEST_F(LobbyCharListTest, BackKeyClosesTheListBeforeTheLobbyAsksToQuit) {
    // The fixture's texts have no quit question, so it is added here for the lobby to show.
    ErrorList::LoadFromText("n|ko|en|ja|zh|tw|es\r\n185|t185|quit?|a|b|c|d\r\n", "exit text");
    // Handle returns the name of the window that took the key. One press closes only the list; the
    // lobby gets its turn with the next press.
    EXPECT_EQ(BackKeyHandler::Handle(), "m_LobbyCharListWindow");
    EXPECT_FALSE(list->m_isVisible);
    EXPECT_TRUE(lobby->m_isVisible);
    EXPECT_TRUE(QueuedTexts().empty());

    EXPECT_EQ(BackKeyHandler::Handle(), "m_LobbyWindow");
    EXPECT_EQ(QueuedTexts(), (std::vector<std::string>{"quit?"}));
    EXPECT_TRUE(lobby->m_isVisible) << "the lobby stays until the player confirms";
}

}  // namespace
