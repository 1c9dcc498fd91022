#pragma once
// Ranking dungeon 2 (the infinity dungeon): starts a run against an endless chain of bosses, shows
// today's or yesterday's ranking by points (the run's total damage) with the player's own rank above
// it, each rank's reward and the season's time left. The stage machine reports every run here when it
// ends in defeat (REQ_EndInfinityDungeon2), the only way such a run ends; the reply only stores the
// player's rank and points.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "game/core/RegisteredComponent.h"
#include "game/lobby/InfinityDungeon2RankingSlot.h"
#include "game/lobby/RankingBoard.h"
#include "game/profile/SimpleRankingData2.h"
#include "game/ui/ListSlotPool.h"

namespace engine {
class GameObject;
}
class PanelShowManager;

class InfinityDungeon2RankingWindow : public RegisteredComponent {
  public:
    static constexpr const char* kTodayCommand = "infinitydungeon2ranking";
    static constexpr const char* kYesterdayCommand = "infinitydungeon2ranking_yesterday";
    static constexpr const char* kEndCommand = "endinfinitydungeon2";

    bool m_isVisible = false;
    std::vector<SimpleRankingData2> m_RankingList;
    SimpleRankingData2 m_MyRankingData;
    InfinityDungeon2RankingSlot* m_MyRankingSlot = nullptr;
    int m_iMyRanking = 999;
    int64_t m_iMyPoint = 0;
    engine::GameObject* m_MainPanel = nullptr;
    PanelShowManager* m_PanelShowManager = nullptr;
    RankingBoard m_Board;
    ListSlotPool<InfinityDungeon2RankingSlot> m_Pool;
    std::vector<InfinityDungeon2RankingSlot*>& m_SlotList = m_Pool.m_SlotList;

    // Builds the window (hidden) under the interface root, fills Main::m_InfinityDungeon2RankingWindow
    // and returns the window's root object.
    static engine::GameObject& Build(engine::GameObject& uiRoot);

    // Shows the season's time left, slides in and asks for the list of the chosen day. Opening an
    // open window does all of it again.
    void OpenWindow();
    // Slides out when visible.
    void CloseWindow();
    // Closes the window and starts a run (no cost, no check).
    void ClickStartInfinityDungeon();
    // Every run starts at the chain's first boss (the stage machine's own reset).
    static void ResetRankingBoss2();
    void ClickTodayRanking();
    void ClickYesterdayRanking();
    // Asks for the list again, at most once every 2 s of app time; earlier presses do nothing.
    void ClickListReflash();

    // The list request of the chosen day.
    engine::Routine Req_Ranking();
    std::string RES_Ranking(const std::string& result, const std::string& body);
    // Reports the run's total damage as its points.
    engine::Routine REQ_EndInfinityDungeon2();
    std::string RES_EndInfinityDungeon2(const std::string& result, const std::string& body);
    // Redraws the own row and the list.
    void UpdateWindow();

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void RegisterReplies();
    void RequestList();
};
