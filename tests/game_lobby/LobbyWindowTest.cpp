// The lobby window: its badges, the ad cooldown, the ranking gates, the lobby scene from the profile
// and the mail-list request of the first opening.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "LobbyTestFixture.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/battle/CharSortOrderController.h"
#include "game/battle/MyStat.h"
#include "game/lobby/BossStageListWindow.h"
#include "game/lobby/NormalStageListWindow.h"
#include "game/lobby/StoryListWindow.h"
#include "game/net/PHPServerLayer.h"

namespace {

using lobbytest::LobbyFixture;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Leaves the lobby closed, so that a test can first write the profile and tables that an opening
// reads. Buttons are reached by their name in the window's object tree, which makes those names
// and the Panel/Content path part of what these tests rely on.
class LobbyWindowTest : public LobbyFixture {
  protected:
    // A wrong name is reported but does not stop the test; the lobby's own object is returned
    // because a reference has to refer to something.
    engine::GameObject& Button(const std::string& name) {
        engine::GameObject* object = lobby->gameObject().findPath("Panel/Content/" + name);
        EXPECT_NE(object, nullptr) << name;
        return object ? *object : lobby->gameObject();
    }
    // The name of the model standing in the lobby (empty when none).
    std::string CharacterName() const {
        engine::GameObject& root = lobby->m_CharSortOrderController->gameObject();
        return root.childCount() == 1 ? root.child(0).name() : std::to_string(root.childCount()) + " models";
    }
};

TEST_F(LobbyWindowTest, QuestBadgeCountsRewardsReadyToTake) {
    struct Case {
        std::vector<std::tuple<int, int, int>> quests;  // progress, rewarded, goal
        int ready;
    };
    // Ready rewards are progress minus rewarded, divided by the goal and rounded down: (25 - 10) /
    // 5 is 3, while (24 - 10) / 5 is 2. In the last case the four quests add up as 3 + 0 + 0 + 2.
    const Case cases[] = {
        {{{25, 10, 5}}, 3}, {{{7, 7, 5}}, 0},
        {{{9, 0, 0}}, 0},   // a goal of 0 counts nothing instead of dividing by it
        {{{9, 0, -1}}, 0},  // nor does one below 0
        {{{3, 8, 5}}, 0},   // more rewarded than counted gives no negative count
        {{{24, 10, 5}}, 2}, {{{25, 10, 5}, {7, 7, 5}, {9, 0, 0}, {12, 2, 5}}, 5},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty quest table, or the counts would pile up from case to
        // case.
        tables->m_QST.clear();
        for (auto [cur, got, goal] : c.quests) AddQuest(cur, got, goal);
        lobby->UpdateQuestCnt();
        EXPECT_EQ(LobbyWindow::CountReadyQuests(), c.ready);
        EXPECT_EQ(lobby->m_LobbyCntObj->activeSelf(), c.ready > 0) << c.ready;
        // The label is checked only while the badge shows; behind a hidden badge its text does not
        // matter.
        if (c.ready > 0) {
            EXPECT_EQ(lobby->m_LobbyCntLabel->text(), std::to_string(c.ready));
        }
    }
}

TEST_F(LobbyWindowTest, OpeningShowsTheHeldBPOnlyWhenThereIsAny) {
    user->m_CurBP = 0;
    lobby->OpenWindow();
    // Asks for activeInHierarchy, so the sprite also counts as hidden when only a parent is
    // switched off.
    EXPECT_FALSE(lobby->m_BossStageCurPointSprite->gameObject().activeInHierarchy());

    user->m_CurBP = 3;
    lobby->CloseWindow();
    lobby->OpenWindow();
    EXPECT_TRUE(lobby->m_BossStageCurPointSprite->gameObject().activeInHierarchy());
    // The held amount is the end of the sprite name: 3 points give "slot_on3".
    EXPECT_EQ(lobby->m_BossStageCurPointSprite->spriteName(), "slot_on3");

    user->m_CurBP = 0;
    // Opens again without closing first: a lobby that is already open must refresh its points too.
    lobby->OpenWindow();
    EXPECT_FALSE(lobby->m_BossStageCurPointSprite->gameObject().activeInHierarchy());
}

TEST_F(LobbyWindowTest, EventButtonShowsUntilTheEventRewardIsTaken) {
    lobby->OpenWindow();
    EXPECT_TRUE(lobby->m_FaceBookBtnObj->activeSelf());
    // State 1 stands for a reward already taken. The button follows at the next opening, not at
    // the moment the profile changes.
    user->m_FaceBookRubyEventState = 1;
    lobby->OpenWindow();
    EXPECT_FALSE(lobby->m_FaceBookBtnObj->activeSelf());
}

TEST_F(LobbyWindowTest, AdvertisementWaitsOutItsCooldownInWholeSeconds) {
    struct Case {
        double since;
        std::vector<std::string> messages;
    };
    // The cooldown is 300 seconds and the rest is rounded up: after 120.7 seconds 179.3 are left,
    // shown as 180, and after 299.9 the message still says 1, never 0. At exactly 300 the wait is
    // over and no message comes.
    const Case cases[] = {
        {120.7, {"wait 180 s"}}, {0, {"wait 300 s"}}, {299.9, {"wait 1 s"}}, {300, {}}, {86400, {}},
    };
    // A realistic size for a clock in seconds. The tenths in the cases survive the subtraction
    // below only because the times are doubles; a float could not hold them at this size.
    Main::m_ServerTime = 1.8e9;
    for (const Case& c : cases) {
        messages->m_YesNoWindows.clear();
        user->m_LastGetAdsTime = Main::m_ServerTime - c.since;
        Click(Button("AdsBtn"));
        EXPECT_EQ(QueuedTexts(), c.messages) << c.since;
    }
}

TEST_F(LobbyWindowTest, RankingDungeonsOpenAtLevelsTwentyAndThirty) {
    AddLevels(40);
    struct Case {
        int level;
        const char* button;
        std::vector<std::string> messages;
    };
    // Each gate is tried one level below and exactly on its limit, so a change from "at least" to
    // "above" would fail. Level 1 shows that the infinity gate gives its own text far below the
    // limit as well.
    const Case cases[] = {
        {19, "Boss2StageBtn", {"time attack at 20"}}, {20, "Boss2StageBtn", {}},
        {29, "Boss3StageBtn", {"infinity at 30"}},    {30, "Boss3StageBtn", {}},
        {1, "Boss3StageBtn", {"infinity at 30"}},
    };
    for (const Case& c : cases) {
        messages->m_YesNoWindows.clear();
        SetPlayerLevel(c.level);
        // Checks the way from experience to level first, so a fault there is not mistaken for a
        // wrong gate.
        ASSERT_EQ(MyStat::GetPlayerLevel(), c.level);
        Click(Button(c.button));
        EXPECT_EQ(QueuedTexts(), c.messages) << c.button << " at level " << c.level;
    }
}

TEST_F(LobbyWindowTest, StageEntriesOpenTheirLists) {
    // The shared fixture builds only the lobby and the style list, so the three stage lists are
    // added here under the same UI root before their buttons are pressed.
    auto* normal = NormalStageListWindow::Build(*ui).getComponent<NormalStageListWindow>();
    auto* boss = BossStageListWindow::Build(*ui).getComponent<BossStageListWindow>();
    auto* story = StoryListWindow::Build(*ui).getComponent<StoryListWindow>();
    lobby->OpenWindow();
    Click(Button("NormalStageBtn"));
    Click(Button("BossStageBtn"));
    Click(Button("StoryBtn"));
    EXPECT_TRUE(normal->m_isVisible);
    EXPECT_TRUE(boss->m_isVisible);
    EXPECT_TRUE(story->m_isVisible);
    EXPECT_TRUE(lobby->m_isVisible) << "the lists open over the lobby";
}

TEST_F(LobbyWindowTest, TappingTheCharacterOrTheStyleButtonOpensTheStyleList) {
    AddTalk(5, false, 1, "char/hero");
    user->m_LobbyCharIndex = 5;
    lobby->OpenWindow();
    // Unlike the clicks elsewhere, these taps go through the input queue at canvas positions, so
    // the hit test takes part. Moving the character or the style button in the layout can break
    // this test.
    for (engine::Vec2 tap : {engine::Vec2{0, -60}, engine::Vec2{258, 190}}) {
        // Closes the list left open by the previous tap; otherwise the second round would pass
        // without its tap doing anything.
        list->CloseWindow();
        eng.runUntil(eng.time().time + 0.5);
        eng.input().queueTap(eng.screen().canvasToScreen(tap));
        // The tap gets two frames to go through before the result is read.
        eng.step();
        eng.step();
        EXPECT_TRUE(list->m_isVisible) << tap.x << ", " << tap.y;
    }
}

TEST_F(LobbyWindowTest, FirstOpeningBuildsTheSceneFromTheProfile) {
    AddTalk(0, false, 1, "char/mira");
    AddTalk(5, false, 1, "char/hero");
    AddTalk(82, true, 1, "lobbybg/lantern_harbor");
    AddTalk(60, true, 1, "lobbybg/area_02");
    user->m_LobbyCharIndex = 0;
    // Row 60 was added after row 82, so a lobby that simply took the first background in the table
    // would show the wrong one.
    user->m_LobbyBGIndex = 60;
    lobby->OpenWindow();
    EXPECT_TRUE(lobby->m_isVisible);
    EXPECT_EQ(CharacterName(), "mira");
    EXPECT_EQ(lobby->m_BGSprite->spriteName(), "lobbybg/area_02");

    // Later openings only refresh the badges: the scene changes through the style list alone.
    user->m_LobbyCharIndex = 5;
    lobby->CloseWindow();
    lobby->OpenWindow();
    EXPECT_EQ(CharacterName(), "mira");
    // The direct call is the one that reads the changed index; closing and reopening above did
    // not.
    lobby->UpdateLobbyChar();
    EXPECT_EQ(CharacterName(), "hero");
}

TEST_F(LobbyWindowTest, TalkIndexWithoutRowKeepsThePreviousCharacterAndBackground) {
    AddTalk(0, false, 1, "char/mira");
    AddTalk(82, true, 1, "lobbybg/lantern_harbor");
    user->m_LobbyCharIndex = 0;
    user->m_LobbyBGIndex = 82;
    lobby->OpenWindow();

    // One index is past all rows and the other is negative. Both lookups find nothing, and the
    // update then has to leave the scene alone instead of clearing it.
    user->m_LobbyCharIndex = 999;
    user->m_LobbyBGIndex = -1;
    lobby->UpdateLobbyChar();
    lobby->UpdateLobbyBG();
    EXPECT_EQ(CharacterName(), "mira");
    EXPECT_EQ(lobby->m_BGSprite->spriteName(), "lobbybg/lantern_harbor");
}

TEST_F(LobbyWindowTest, RebuiltCharacterIsLiftedAboveTheBackground) {
    AddTalk(0, false, 1, "char/mira");
    user->m_LobbyCharIndex = 0;
    lobby->UpdateLobbyChar();
    // The second call is deliberate: it replaces the model, so exactly one must be standing there
    // afterwards, and its depths must match those of a first build.
    lobby->UpdateLobbyChar();
    ASSERT_EQ(CharacterName(), "mira");
    // Each rebuild starts from a fresh model, so the lift does not pile up over rebuilds.
    auto sprites =
        lobby->m_CharSortOrderController->gameObject().getComponentsInChildren<engine::Sprite>(true);
    // Without this guard an empty list would make front() undefined.
    ASSERT_FALSE(sprites.empty());
    int lowest = sprites.front()->depth();
    for (engine::Sprite* s : sprites) lowest = std::min(lowest, s->depth());
    // The lowest sprite has to be at depth 3 after two rebuilds; a lift added on top of the
    // earlier one would end higher.
    EXPECT_EQ(lowest, 3);
}

TEST_F(LobbyWindowTest, OnlyTheFirstOpeningAsksForTheMailList) {
    // Nothing listens on port 9 of this host: the request fails at once, which is all this needs.
    PHPServerLayer::Settings settings{"http://127.0.0.1:9/game", std::string(32, 'k'), 1.0};
    auto* layer = PHPServerLayer::Build(*ui, settings).getComponent<PHPServerLayer>();
    ASSERT_NE(layer, nullptr);
    eng.step();
    // No request exists yet, so the one found after opening must come from the opening.
    ASSERT_EQ(layer->www, nullptr);

    lobby->OpenWindow();
    ASSERT_NE(layer->www, nullptr) << "the first opening sends getmaillist";
    // Kept to compare by identity later. The layer still holds this request after it has finished,
    // so a second send would show as a different one.
    auto first = layer->www;
    // The request is real while the clock is manual, so the loop moves time on in steps of 0.1 and
    // looks again. The limit of 300 rounds, 30 seconds of game time, keeps a stuck request from
    // hanging the test.
    for (int frame = 0; frame < 300 && layer->isSending(); ++frame) eng.runUntil(eng.time().time + 0.1);
    ASSERT_FALSE(layer->isSending());

    lobby->CloseWindow();
    lobby->OpenWindow();
    eng.step();
    // The same finished request is still in place and nothing is being sent, so the second opening
    // asked for nothing.
    EXPECT_EQ(layer->www, first);
    EXPECT_FALSE(layer->isSending());
}

TEST_F(LobbyWindowTest, MailBadgeStaysHiddenWithoutAMailBox) {
    lobby->OpenWindow();
    // Called directly as well, because the count has to cope with a mail box that was never set up
    // and not just skip it on opening.
    lobby->UpdateMailCnt();
    EXPECT_FALSE(lobby->m_LobbyNoticeCntLabelRoot->activeSelf());
}

}  // namespace

namespace {

TEST_F(LobbyWindowTest, EveryButtonCaptionIsDrawnBeforeTheTextsArrive) {
    // Removes the fixture's texts too, so the captions can come only from the code.
    ErrorList::Clear();
    lobby->OpenWindow();
    eng.step();
    // Collects the names of the text batches of one drawn frame. Looking here and not only at the
    // labels catches a caption that is set but never reaches the screen.
    std::set<std::string> drawn;
    for (const engine::DrawBatch& batch : eng.drawList().batches())
        if (batch.source == engine::DrawSource::Text) drawn.insert(std::string(batch.name));
    for (const char* name : {"StoryBtn", "NormalStageBtn", "BossStageBtn", "Boss2StageBtn", "Boss3StageBtn",
                             "EnterStageBtn", "QuestBtn", "MailBtn", "EventBtn", "TimeRewardBtn", "AdsBtn",
                             "LobbyCharBtn", "ChangePetBtn", "ChangeWeaponBtn"}) {
        // A button can hold other labels, such as counters, so only one whose object name starts
        // with "Caption" is taken. rfind with position 0 is a plain starts-with test.
        engine::Label* caption = nullptr;
        for (engine::Label* label : Button(name).getComponentsInChildren<engine::Label>(true))
            if (label->gameObject().name().rfind("Caption", 0) == 0) caption = label;
        ASSERT_NE(caption, nullptr) << name;
        // This also protects the search below: an empty caption gives an empty first word, and
        // that would match any drawn text.
        EXPECT_FALSE(caption->text().empty()) << name;
        // A long caption wraps and is drawn line by line: its first word is among the drawn texts.
        const std::string firstWord = caption->text().substr(0, caption->text().find(' '));
        const bool shown = std::any_of(drawn.begin(), drawn.end(), [&](const std::string& text) {
            return text.rfind(firstWord, 0) == 0;
        });
        EXPECT_TRUE(shown) << name << ": " << caption->text();
    }
}

}  // namespace
