// The list-row pool and the scroll-refresh timer every list window shares.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "game/ui/ListScrollRefresh.h"
#include "game/ui/ListSlotPool.h"

namespace {

struct TestRow : engine::Component {
    bool m_isUse = false;
    int entry = -1;
};

// The list is sized so that long fills overflow: ten rows of 40 make 400 units, more than the clip
// area holds, and that gives the scroll view a range to move in. The pool gets the grid and a row
// builder, the refresh timer gets the view, the bar and the same grid.
class ListPool : public ::testing::Test {
  protected:
    ListPool() {
        // The counts are shared by the whole process. Tests here compare errorCount() with
        // absolute numbers, so errors left over from an earlier test would break them.
        engine::Log::resetCounts();
        previousSink_ = engine::Log::setSink([](engine::LogLevel, std::string_view) {});
        auto& view = eng.scene().root().createChild("View");
        view.addComponent<engine::Panel>().setClipRect(engine::Rect{-100, -100, 200, 200});
        scrollView = &view.addComponent<engine::ScrollView>();
        auto& gridObject = view.createChild("Grid");
        gridObject.setLocalPosition({0, 80, 0});
        grid = &gridObject.addComponent<engine::Grid>();
        grid->cellHeight = 40;
        grid->maxPerLine = 1;
        auto& barObject = eng.scene().root().createChild("Bar");
        bar = &barObject.addComponent<engine::ScrollBar>();
        scrollView->setScrollBar(bar);
        // The pool calls this when it needs a new row, so built counts rows made, not rows taken.
        // Capturing this is sound because pool is a member of the same fixture and dies with it.
        pool.Attach(grid, [this](engine::GameObject& parent) {
            ++built;
            auto& row = parent.createChild("row");
            row.addComponent<engine::Sprite>().setSize({200, 40});
            return &row.addComponent<TestRow>();
        });
        refresh.Attach(scrollView, bar, grid);
    }
    ~ListPool() override { engine::Log::setSink(previousSink_); }

    // One fill the way a list window does it.
    void fill(int entries) {
        // Giving every row back first is what lets entry i land in row i again; the reuse test
        // checks exactly that.
        pool.ReleaseAll();
        for (int i = 0; i < entries; ++i)
            if (TestRow* row = pool.Take("Slot" + std::to_string(i))) row->entry = i;
        // Layout comes after the last Take, so the grid places the final set of rows in one go.
        // Arm then only starts the wait; the view itself moves later, from Tick.
        pool.Reposition();
        refresh.Arm();
    }

    // Static because it runs in the initializer of eng, before the other members exist.
    static engine::EngineConfig manualConfig() {
        engine::EngineConfig config;
        config.clock = std::make_shared<engine::ManualClock>();
        return config;
    }

    // Declared first and so destroyed last: pool and refresh go away before the scene objects they
    // point at.
    engine::Engine eng{manualConfig()};
    engine::ScrollView* scrollView = nullptr;
    engine::Grid* grid = nullptr;
    engine::ScrollBar* bar = nullptr;
    ListSlotPool<TestRow> pool;
    ListScrollRefresh refresh;
    int built = 0;

  private:
    engine::Log::Sink previousSink_;
};

TEST_F(ListPool, RowsAreReusedAndCreatedOnlyWhenThePoolRunsOut) {
    struct Step {
        int entries;
        int builtAfter;
    };
    // Growing builds only the missing rows; shrinking and regrowing builds none.
    const std::vector<Step> steps{{3, 3}, {5, 5}, {2, 5}, {0, 5}, {5, 5}, {6, 6}};
    // The three rows built here are the ones the first step, also of three entries, has to reuse
    // without building.
    fill(3);
    // A copy of the pointers, compared after all steps to prove that rows 0 to 2 are still the
    // same objects in the same places.
    std::vector<TestRow*> first = pool.m_SlotList;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.entries);
        fill(step.entries);
        EXPECT_EQ(built, step.builtAfter);
        ASSERT_EQ(pool.m_SlotList.size(), static_cast<size_t>(step.builtAfter));
        EXPECT_EQ(grid->gameObject().childCount(), pool.m_SlotList.size()) << "a row was destroyed";
        for (size_t i = 0; i < pool.m_SlotList.size(); ++i) {
            TestRow* row = pool.m_SlotList[i];
            // Used rows are the front of the list. After the step with 2 entries, rows 0 and 1 are
            // active while rows 2 to 4 stay in the list, switched off.
            bool used = static_cast<int>(i) < step.entries;
            EXPECT_EQ(row->m_isUse, used);
            EXPECT_EQ(row->gameObject().activeSelf(), used);
            if (used) {
                EXPECT_EQ(row->entry, static_cast<int>(i));
                EXPECT_EQ(row->gameObject().name(), "Slot" + std::to_string(i));
                // Positions are relative to the grid and go down by cellHeight: row 3 sits at
                // -120, and the grid's own offset of 80 does not count.
                EXPECT_FLOAT_EQ(row->gameObject().localPosition().y, -40.f * static_cast<float>(i));
            }
        }
        EXPECT_EQ(pool.UsedSlots().size(), static_cast<size_t>(step.entries));
    }
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(pool.m_SlotList[i], first[i]);
    // A frame is run first so that a destroy still waiting for the end of the frame would show in
    // the check below.
    eng.step();
    for (TestRow* row : pool.m_SlotList) EXPECT_FALSE(row->gameObject().isDestroyed());
}

TEST_F(ListPool, TakingWithoutAGridOrWithAFailingBuilderLogsAndGivesNoRow) {
    ListSlotPool<TestRow> unattached;
    EXPECT_EQ(unattached.Take("Slot0"), nullptr);
    unattached.Reposition();
    ListSlotPool<TestRow> failing;
    failing.Attach(grid, [](engine::GameObject&) -> TestRow* { return nullptr; });
    EXPECT_EQ(failing.Take("Slot0"), nullptr);
    // The null from the builder must not be stored, or each later walk over the list would meet a
    // null row.
    EXPECT_TRUE(failing.m_SlotList.empty());
    // One error for each of the two failed takes; Reposition without a grid adds none.
    EXPECT_EQ(engine::Log::errorCount(), 2);
}

TEST_F(ListPool, ScrollRefreshRunsOnceAfterTheDelayAndShowsTheTopAgain) {
    fill(10);
    // Refreshes directly, without waiting for the timer, so the view knows its ten rows before it
    // is dragged.
    refresh.Refresh();
    scrollView->setDragAmount(0, 1);  // the player scrolled to the bottom
    // Guards the test itself: if the view had never left the top, the later check that it is back
    // there would prove nothing.
    ASSERT_GT(scrollView->scroll(), scrollView->minScroll());
    fill(8);
    EXPECT_FLOAT_EQ(refresh.m_UpdateInvenLefeTime, 0.1f);
    // 0.06 of the 0.1 seconds leaves the timer pending; the second 0.06 passes the end, and that
    // Tick returns true because it did the refresh.
    EXPECT_FALSE(refresh.Tick(0.06f));
    EXPECT_TRUE(refresh.IsPending());
    EXPECT_TRUE(refresh.Tick(0.06f));
    EXPECT_FLOAT_EQ(refresh.m_UpdateInvenLefeTime, ListScrollRefresh::kParked);
    EXPECT_FALSE(refresh.IsPending());
    EXPECT_FLOAT_EQ(bar->value(), 0);
    EXPECT_FLOAT_EQ(scrollView->scroll(), scrollView->minScroll());
    EXPECT_FLOAT_EQ(scrollView->gameObject().getComponent<engine::Panel>()->alpha(), 1);
    // Parked: later frames do not refresh again until the next fill.
    scrollView->setDragAmount(0, 1);
    // 100 frames of 1/30 make over three seconds, many times the delay, so a timer that restarted
    // itself would be caught.
    for (int frame = 0; frame < 100; ++frame) EXPECT_FALSE(refresh.Tick(1.f / 30));
    EXPECT_GT(scrollView->scroll(), scrollView->minScroll());
}

TEST_F(ListPool, ScrollRefreshWithoutPartsDoesNothingHarmful) {
    ListScrollRefresh bare;
    bare.Arm(ListScrollRefresh::kRankingDelay);
    // The two ticks bracket kRankingDelay: it is still running after 0.5 seconds and over after
    // 1.1. The timer runs its course and reports true even with no view, bar or grid attached.
    EXPECT_FALSE(bare.Tick(0.5f));
    EXPECT_TRUE(bare.Tick(0.6f));
    EXPECT_EQ(engine::Log::errorCount(), 0);
}

}  // namespace
