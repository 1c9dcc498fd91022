#pragma once
// Ranking dungeon 1 (the time attack): starts a run against the week's boss, shows today's or
// yesterday's ranking by clear time with the player's own rank above it, each rank's reward and the
// season's time left. The stage machine reports a won run here (REQ_EndInfinityDungeon); the reply
// opens this window over the battle.
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "game/core/RegisteredComponent.h"
#include "game/lobby/InfinityDungeonRankingSlot.h"
#include "game/lobby/RankingBoard.h"
#include "game/profile/SimpleRankingData.h"
#include "game/ui/ListSlotPool.h"

namespace engine {
class GameObject;
}
class PanelShowManager;

class InfinityDungeonRankingWindow : public RegisteredComponent {
  public:
    static constexpr const char* kTodayCommand = "infinitydungeonranking";
    static constexpr const char* kYesterdayCommand = "infinitydungeonranking_yesterday";
    static constexpr const char* kEndCommand = "endinfinitydungeon";

    bool m_isVisible = false;
    std::vector<SimpleRankingData> m_RankingList;
    SimpleRankingData m_MyRankingData;
    InfinityDungeonRankingSlot* m_MyRankingSlot = nullptr;
    int m_iMyRanking = 999;
    float m_iMyClearTime = 0;
    engine::GameObject* m_MainPanel = nullptr;
    PanelShowManager* m_PanelShowManager = nullptr;
    RankingBoard m_Board;
    ListSlotPool<InfinityDungeonRankingSlot> m_Pool;
    std::vector<InfinityDungeonRankingSlot*>& m_SlotList = m_Pool.m_SlotList;

    // Builds the window (hidden) under the interface root, fills Main::m_InfinityDungeonRankingWindow
    // and returns the window's root object.
    static engine::GameObject& Build(engine::GameObject& uiRoot);

    // Shows the season's time left, slides in and asks for the list of the chosen day. Opening an
    // open window does all of it again (the end-of-run reply opens it over whatever shows).
    void OpenWindow();
    // Slides out when visible.
    void CloseWindow();
    // Closes the window and starts a run (no cost, no check).
    void ClickStartInfinityDungeon();
    void ClickTodayRanking();
    void ClickYesterdayRanking();
    // Asks for the list again, at most once every 2 s of app time; earlier presses do nothing.
    void ClickListReflash();

    // The list request of the chosen day.
    engine::Routine Req_Ranking();
    std::string RES_Ranking(const std::string& result, const std::string& body);
    // Reports the won run's play time as the clear time.
    engine::Routine REQ_EndInfinityDungeon();
    std::string RES_EndInfinityDungeon(const std::string& result, const std::string& body);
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
