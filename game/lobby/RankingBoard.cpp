/*
 * Builds the screen that the ranking windows share and keeps the state of its controls. Build
 * assembles the frame, tabs, texts and buttons and returns the board by value; clicks go to the
 * callbacks in Options, so the owner decides what a press does and can answer it with
 * AcceptRefresh, m_iRankingType and ShowType. The board has no update of its own: its owner has to
 * call TickSeason with the elapsed time and drive m_ScrollRefresh, which is only attached here.
 */
#include "game/lobby/RankingBoard.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/Main.h"
#include "game/core/WindowParts.h"
#include "game/lobby/RankingRow.h"
#include "game/lobby/RankingRules.h"
#include "game/lobby/SocialCaptions.h"
#include "game/profile/UserData.h"

namespace {

// Card-local heights, top to bottom.
constexpr float kDescriptionY = 382;
// These heights depend on each other: the own row is 72 high around 218, so it covers 182 to 254,
// below the headers at 266 and 8 above the view's top at 174. Moving one means checking its
// neighbours.
constexpr float kControlsY = 318;
constexpr float kHeaderY = 266;
constexpr float kMyRowY = 218;
constexpr float kViewTop = 174;
constexpr float kViewBottom = -326;
constexpr float kSeasonY = -364;
constexpr float kStartY = -424;
const engine::Color kCream = engine::Color::rgb255(255, 236, 170);

// Caption offsets from the window's first label id.
enum Caption {
    // The order here is the order of the label ids: the description, for example, is base + 9. An
    // entry inserted in the middle would shift the captions after it.
    kTitle,
    kStart,
    kTodayTab,
    kYesterdayTab,
    kRefresh,
    kRankColumn,
    kPlayerColumn,
    kValueColumn,
    kRewardColumn,
    kDescription
};

// x is the centre of a 184-wide button. The values -200, -6 and 200 used in Build give -292 to
// -108, -98 to 86 and 108 to 292, so the three do not touch.
engine::GameObject& AddControl(engine::GameObject& card, const char* name, int captionId, float x,
                               const std::function<void()>& onClick) {
    engine::GameObject& button = WindowParts::AddButton(card, {.name = name,
                                                               .style = WindowParts::ButtonStyle::Secondary,
                                                               .size = {184, 60},
                                                               .position = {x, kControlsY, 0},
                                                               .depth = 4});
    button.getComponent<engine::Button>()->addOnClick(onClick);
    if (engine::Label* caption = WindowParts::CaptionOf(button)) {
        caption->setFontSize(26);
        SocialCaptions::Attach(*caption, captionId);
    }
    return button;
}

void AddHeader(engine::GameObject& card, const char* name, int captionId, float x, float width) {
    engine::Label& label = WindowParts::AddLabel(
        card, {.name = name, .fontSize = 20, .position = {x, kHeaderY, 0}, .depth = 4, .size = {width, 0}});
    label.setColor(kCream);
    SocialCaptions::Attach(label, captionId);
}

void AddTexts(RankingBoard& board, engine::GameObject& card, int base) {
    engine::Label& description = WindowParts::AddLabel(card, {.name = "Description",
                                                              .fontSize = 22,
                                                              .position = {0, kDescriptionY, 0},
                                                              .depth = 4,
                                                              .size = {560, 60}});
    description.setMultiLine(true);
    description.setColor(engine::Color::rgb255(255, 246, 214));
    SocialCaptions::Attach(description, base + kDescription);
    AddHeader(card, "RankColumn", base + kRankColumn, RankingRow::kRankX, 84);
    AddHeader(card, "PlayerColumn", base + kPlayerColumn, RankingRow::kNameX, RankingRow::kNameWidth);
    AddHeader(card, "ValueColumn", base + kValueColumn, RankingRow::kValueX, 150);
    AddHeader(card, "RewardColumn", base + kRewardColumn, RankingRow::kRewardX, 100);
    board.m_SeasonLeftTimeLabel = &WindowParts::AddLabel(card, {.name = "SeasonLeftTime",
                                                                .fontSize = 24,
                                                                .position = {0, kSeasonY, 0},
                                                                .depth = 4,
                                                                .size = {560, 0}});
    board.m_SeasonLeftTimeLabel->setColor(kCream);
    board.m_SeasonLeftTimeLabel->setShadow(true, engine::Color{0.05f, 0.03f, 0.1f, 0.85f});
}

}  // namespace

RankingBoard RankingBoard::Build(engine::GameObject& windowRoot, const Options& options) {
    RankingBoard board;
    const int base = options.captionBase;
    board.m_Frame = StageListFrame::Build(windowRoot, {.titleId = base + kTitle,
                                                       .rowHeight = RankingRow::kHeight,
                                                       .onClose = options.onClose,
                                                       .viewTop = kViewTop,
                                                       .viewBottom = kViewBottom});
    SocialCaptions::Attach(*board.m_Frame.m_TitleLabel, base + kTitle);
    engine::GameObject& card = *board.m_Frame.m_Card;
    // The tabs are pushed in the order of kToday (0) and kYesterday (1), because ShowType hands
    // that number to SelectTab. The refresh button stays out of m_Tabs, since it stands for no
    // list.
    board.m_Frame.m_Tabs.push_back(&AddControl(card, "TodayBtn", base + kTodayTab, -200, options.onToday));
    board.m_Frame.m_Tabs.push_back(
        &AddControl(card, "YesterdayBtn", base + kYesterdayTab, -6, options.onYesterday));
    AddControl(card, "ReflashBtn", base + kRefresh, 200, options.onRefresh);
    AddTexts(board, card, base);
    board.m_MyRankingRoot = &card.createChild("MyRanking");
    board.m_MyRankingRoot->setLocalPosition({0, kMyRowY, 0});

    engine::GameObject& start = WindowParts::AddButton(
        card, {.name = "StartBtn", .size = {320, 76}, .position = {0, kStartY, 0}, .depth = 4});
    start.getComponent<engine::Button>()->addOnClick(options.onStart);
    if (engine::Label* caption = WindowParts::CaptionOf(start)) {
        caption->setFontSize(34);
        SocialCaptions::Attach(*caption, base + kStart);
    }
    board.m_ScrollRefresh.Attach(board.m_Frame.m_ScrollView, board.m_Frame.m_ScrollBar, board.m_Frame.m_Grid);
    // Comes after both tabs are pushed, so that there is a tab to mark.
    board.ShowType();
    return board;
}

bool RankingBoard::AcceptRefresh(float appTime) {
    // The limit itself is still refused: after a press accepted at 10.0, one at 12.0 fails and one
    // at 12.5 passes. A refused press leaves the stored time alone, so pressing repeatedly does
    // not lengthen the wait.
    if (fLastReflashTime && appTime - *fLastReflashTime <= kRefreshLimit) return false;
    fLastReflashTime = appTime;
    return true;
}

void RankingBoard::ShowType() const {
    m_Frame.SelectTab(m_iRankingType);
}

void RankingBoard::TickSeason(float dt) {
    // The timer starts at 0, so the first tick already shows the text.
    m_fUpdateTime -= dt;
    if (m_fUpdateTime > 0) return;
    ShowSeason();
}

void RankingBoard::ShowSeason() {
    // Set before the null checks, so a missing label or user is tried again a second later instead
    // of on the next tick. Assigning 1 rather than adding it drops the overshoot, so a long frame
    // causes one update, not several.
    m_fUpdateTime = 1;
    UserData* user = Main::m_UserData;
    if (!m_SeasonLeftTimeLabel || !user) return;
    // m_iWeekEndTime is passed by reference: once the season's end has passed, this call also
    // moves the end stored in the user data.
    m_SeasonLeftTimeLabel->setText(
        RankingRules::SeasonText(RankingRules::SeasonSecondsLeft(user->m_iWeekEndTime, Main::m_ServerTime)));
}
