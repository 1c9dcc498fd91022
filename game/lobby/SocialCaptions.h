#pragma once
// The fixed labels of the mail box, the quests, the two ranking windows and the friend-code,
// nickname, message, promotion and announcement windows (ids 20090-20103, 20190-20209 and
// 20320-20362). Each label carries a WidgetID with the number of its text; until the numbered texts
// arrive with the login the label shows the caption kept here, which equals that numbered text.
#include <string>

#include "game/core/WindowParts.h"

namespace engine {
class Label;
}

class SocialCaptions {
  public:
    static constexpr int kMailClaim = 20090;
    static constexpr int kMailTitle = 20091;
    static constexpr int kMailClaimAll = 20092;
    static constexpr int kMailEmpty = 20093;
    static constexpr int kMailReward = 20094;
    static constexpr int kQuestTitle = 20100;
    static constexpr int kQuestClaim = 20101;
    static constexpr int kQuestDescription = 20102;
    static constexpr int kQuestReward = 20103;
    // The first ranking window's labels; the second's are kRanking2Offset further on.
    static constexpr int kRankingTitle = 20190;
    static constexpr int kRankingStart = 20191;
    static constexpr int kRankingToday = 20192;
    static constexpr int kRankingYesterday = 20193;
    static constexpr int kRankingRefresh = 20194;
    static constexpr int kRankingRankColumn = 20195;
    static constexpr int kRankingPlayerColumn = 20196;
    static constexpr int kRankingValueColumn = 20197;
    static constexpr int kRankingRewardColumn = 20198;
    static constexpr int kRankingDescription = 20199;
    static constexpr int kRanking2Offset = 10;
    static constexpr int kFriendTitle = 20320;
    static constexpr int kFriendDescription = 20321;
    static constexpr int kFriendHint = 20322;
    static constexpr int kFriendSend = 20323;
    static constexpr int kNickTitle = 20330;
    static constexpr int kNickHint = 20331;
    static constexpr int kNickSend = 20332;
    static constexpr int kNickNote = 20333;
    static constexpr int kMessageTitle = 20340;
    static constexpr int kMessageHint = 20341;
    static constexpr int kMessageSend = 20342;
    static constexpr int kPromoTitle = 20350;
    static constexpr int kPromoDescription = 20351;
    static constexpr int kPromoPage = 20352;
    static constexpr int kPromoHint = 20353;
    static constexpr int kPromoSend = 20354;
    static constexpr int kNoticeTitle = 20360;
    static constexpr int kNoticeClose = 20361;
    static constexpr int kNoticeText = 20362;

    // The in-code caption of one of those ids, or null for any other id.
    static const Caption* Find(int id);
    // Numbered text id in the current language once loaded; before that the in-code caption.
    static std::string Text(int id);
    // Puts WidgetID(id) on the label's object and shows Text(id). Returns the label.
    static engine::Label& Attach(engine::Label& label, int id);
    // How many captions the table holds.
    static int Count();
};
