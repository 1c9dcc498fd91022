#pragma once
// The scroll-refresh timer of a list window. After a fill the window arms it; the window's frame
// tick counts it down and, once it drops below zero, the scroll view is refreshed once so that
// it measures the new rows: the panel's opacity is nudged (0.999, then 1), the scroll bar's value
// nudged (0.01, then 0), bars and position updated and the grid repositioned. The timer is then
// parked far in the future.

namespace engine {
class Grid;
class Panel;
class ScrollBar;
class ScrollView;
}  // namespace engine

class ListScrollRefresh {
  public:
    static constexpr float kParked = 1e9f;
    static constexpr float kListDelay = 0.1f;
    static constexpr float kRankingDelay = 1.0f;

    // Seconds until the refresh; parked while no fill is pending.
    float m_UpdateInvenLefeTime = kParked;

    // The parts to refresh; any may be null (that step is skipped). The panel is the scroll
    // view's own panel when none is given.
    void Attach(engine::ScrollView* view, engine::ScrollBar* bar, engine::Grid* grid,
                engine::Panel* panel = nullptr);

    // Sets the timer (after a fill).
    void Arm(float seconds = kListDelay) { m_UpdateInvenLefeTime = seconds; }
    bool IsPending() const { return m_UpdateInvenLefeTime < kParked; }

    // Counts down by dt; refreshes and parks the timer when it falls below zero. True when it
    // refreshed during this call.
    bool Tick(float dt);

    // The refresh itself, at once.
    void Refresh();

  private:
    engine::ScrollView* m_View = nullptr;
    engine::ScrollBar* m_Bar = nullptr;
    engine::Grid* m_Grid = nullptr;
    engine::Panel* m_Panel = nullptr;
};
