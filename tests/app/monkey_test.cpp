// Taps anywhere, as a restless player or a child would: random points of the screen, now and then the
// back key, for several minutes of game time through the whole scene against the embedded server.
// Whatever windows open, close or stack, nothing may log an error or a warning and the profile must
// stay sane.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>

#include "app/server/GameServerLink.h"
#include "engine/backends/sdl/SdlSystem.h"
#include "engine/core/Log.h"
#include "game/battle/StageManager.h"
#include "tests/app/AppTestSupport.h"

namespace {

struct MonkeyCase {
    const char* name;
    uint32_t seed;
    double seconds;
};

class Monkey : public ::testing::TestWithParam<MonkeyCase> {};

TEST_P(Monkey, RandomTapsLeaveNoErrorAndASaneProfile) {
    const MonkeyCase& c = GetParam();
    Main::ClearSlots();
    engine::sdl::SdlSystem sdl;
    ASSERT_TRUE(sdl.ok()) << sdl.error();
    engine::Log::resetCounts();
    apptest::TempFolder data;
    {
        std::string error;
        auto link = GameServerLink::open({}, data.path(), PB_TEST_DATA_DIR, error);
        ASSERT_NE(link, nullptr) << error;
        apptest::SceneRun run(data.path(), link->layerSettings());
        ASSERT_TRUE(run.ReachTitle());
        std::mt19937 random(c.seed);
        std::uniform_real_distribution<float> x(-320, 320), y(-568, 568);
        std::uniform_int_distribution<int> action(0, 999);
        const double end = run.eng.time().time + c.seconds;
        // A tap may well answer the exit question with yes: the game then quits, as it should.
        while (run.eng.time().time < end && !run.eng.quitRequested()) {
            const int roll = action(random);
            if (roll < 300) run.eng.input().queueTap(run.eng.screen().canvasToScreen({x(random), y(random)}));
            if (roll == 999) run.eng.input().queueKey(engine::Key::Back);
            ExchangePacing::RunGameTime(run.eng, *run.clock, run.eng.time().time + 1.0 / 30);
        }
        std::printf("monkey %s: %.0f s of game time, room state %d, stage state %d, stage %d%s\n", c.name,
                    run.eng.time().time, static_cast<int>(run.State()),
                    Main::m_StageManager ? static_cast<int>(Main::m_StageManager->GetState()) : -1,
                    int{Main::m_UserData->m_CurStageIndex}, run.eng.quitRequested() ? ", then it quit" : "");
        ExchangePacing::FinishExchanges(run.eng);
        const UserData& user = *Main::m_UserData;
        EXPECT_GE(int64_t{user.m_Point}, 0);
        EXPECT_GE(int64_t{user.m_HaveJewel}, 0);
        EXPECT_GE(int{user.m_CurBP}, 0);
        EXPECT_GE(int{user.m_CurStageIndex}, 0);
        EXPECT_LE(int{user.m_CurStageIndex}, int{user.m_MaxClearStageIndex});
    }
    EXPECT_EQ(engine::Log::errorCount(), 0) << engine::Log::lastMessage();
    EXPECT_EQ(engine::Log::warningCount(), 0) << engine::Log::lastMessage();
    Main::ClearSlots();
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey,
                         ::testing::Values(MonkeyCase{"Seed1", 1, 200}, MonkeyCase{"Seed2", 2, 200},
                                           MonkeyCase{"Seed3", 3, 200}),
                         [](const ::testing::TestParamInfo<MonkeyCase>& info) { return info.param.name; });

}  // namespace
