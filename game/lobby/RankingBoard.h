#pragma once
// What the two ranking windows share: the screen (the lobby's list frame with the description, the
// today / yesterday tabs and the refresh button, the column headers, the place of the player's own
// row, the season countdown and the start button) and the rules of its controls: which list is
// asked for (kept between openings), the refresh button's 2 s limit and the countdown label, which
// changes at most once a second.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/lobby/StageListFrame.h"
#include "game/ui/ListScrollRefresh.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

class RankingBoard {
  public:
    static constexpr int kToday = 0;
    static constexpr int kYesterday = 1;
    static constexpr float kRefreshLimit = 2.f;

    int m_iRankingType = kToday;
    // App time of the last accepted refresh; none yet, so the first press is always accepted.
    std::optional<float> fLastReflashTime;
    float m_fUpdateTime = 0;
    engine::Label* m_SeasonLeftTimeLabel = nullptr;
    engine::GameObject* m_MyRankingRoot = nullptr;
    StageListFrame m_Frame;
    ListScrollRefresh m_ScrollRefresh;

    struct Options {
        int captionBase = 0;  // the window's first label id: title, start, today, yesterday, refresh, ...
        std::function<void()> onStart, onToday, onYesterday, onRefresh, onClose;
    };
    // Builds the screen under the window's root object (hidden).
    static RankingBoard Build(engine::GameObject& windowRoot, const Options& options);

    // True, and the press is remembered, when more than kRefreshLimit seconds of app time have passed
    // since the last accepted refresh.
    bool AcceptRefresh(float appTime);
    // Marks the tab of m_iRankingType.
    void ShowType() const;
    // Counts the label's timer down by dt; at 0 or below it shows the season's time left and waits
    // one second again.
    void TickSeason(float dt);
    // Shows the season's time left now (numbered text 131).
    void ShowSeason();
};
