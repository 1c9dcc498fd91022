// Main's start-up, automatic save, server clock and pause handling.
#include "CoreTestFixture.h"
#include "game/tables/LevelTable.h"

namespace {

using coretest::CoreTest;

class MainTick : public CoreTest {
  protected:
    MainTick() {
        user = &addUserData();
        main = &addMain();
    }
    // Sets the flag that automatic saves and the pause handling wait for, without running a real
    // login.
    void finishLogin() { user->m_isLoginEnd = true; }

    UserData* user = nullptr;
    Main* main = nullptr;
};

TEST_F(CoreTest, MainStartUpKeepsTheScreenAwakeAt30FramesPerSecond) {
    // Uses the plain fixture because MainTick would already have added Main. Starting from 60
    // proves that Main sets 30 itself.
    eng.setTargetFrameRate(60);
    addMain();
    EXPECT_TRUE(platform->neverSleeps);
    EXPECT_FLOAT_EQ(eng.targetFrameRate(), 30.f);
}

TEST_F(MainTick, AutoSaveEvery300SecondsOfFrameTimeAfterLogin) {
    finishLogin();
    runFor(299.9);
    EXPECT_EQ(main->m_SaveRequestCount, 0);
    // 299.9 + 0.2 gives 300.1 seconds, just past the first interval. The next 300 seconds reach
    // the second save at about 600.
    runFor(0.2);
    EXPECT_EQ(main->m_SaveRequestCount, 1);
    runFor(300);
    EXPECT_EQ(main->m_SaveRequestCount, 2);
}

TEST_F(MainTick, AFrameLongerThanTheRemainingTimeSavesOnceAndDropsTheOvershoot) {
    finishLogin();
    eng.step();
    // Leaves 0.05 seconds, so a frame of 0.3 overshoots by 0.25. The timer must restart at the
    // full interval, not at the interval less 0.25.
    main->m_fAutoSaveTime = 0.05f;
    stepFrame(0.3);
    EXPECT_EQ(main->m_SaveRequestCount, 1);
    EXPECT_FLOAT_EQ(main->m_fAutoSaveTime, Main::kAutoSaveInterval);
}

TEST_F(MainTick, NoSaveBeforeLoginButTheTimerKeepsItsCycle) {
    runFor(301);
    EXPECT_EQ(main->m_SaveRequestCount, 0);
    // After 301 seconds the timer has run out once and restarted, leaving about 299. It neither
    // stops at zero before login nor keeps a save waiting for the login.
    EXPECT_GT(main->m_fAutoSaveTime, 298.f);
    finishLogin();
    runFor(300);
    EXPECT_EQ(main->m_SaveRequestCount, 1);
}

TEST_F(MainTick, ServerClockFollowsTheWallClockAndCatchesUpAnHourOfPause) {
    eng.step();
    // Set after the first frame, so that only the wall time passing from here on is added.
    Main::m_ServerTime = 1.8e9;
    stepFrame(0.5);
    EXPECT_NEAR(Main::m_ServerTime, 1.8e9 + 0.5, 1e-3);
    eng.setPaused(true);
    // Only the wall clock moves during the pause. The next frame must add the whole hour plus its
    // own length, which frame time alone would miss.
    wall->advance(3600);
    eng.setPaused(false);
    stepFrame();
    EXPECT_NEAR(Main::m_ServerTime, 1.8e9 + 0.5 + 3600 + kFrame, 1e-3);
}

TEST_F(MainTick, ServerClockShiftsWithTheDeviceClock) {
    eng.step();
    Main::m_ServerTime = 1000;
    // Negative steps are followed too: 1000 - 120 gives 880, with a frame of zero length adding
    // nothing.
    wall->advance(-120);
    stepFrame(0);
    EXPECT_NEAR(Main::m_ServerTime, 880, 1e-6);
}

struct PauseCase {
    const char* name;
    bool loggedIn;
    // Decides three things together: the pause stamp, the save request on pausing and the reward
    // credited on resuming.
    bool expectStamp;
};

class MainPause : public MainTick, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(MainPause, PauseStampsAndSavesAndResumeCreditsOnlyAfterLogin) {
    auto& tables = addTables();
    user->m_isLoginEnd = GetParam().loggedIn;
    eng.step();  // the table manager loads the shipped tables on its first frame
    tables.m_LVT.clear();
    auto level = std::make_unique<LevelTable>();
    level->m_iLevel = 1;
    // Gives level 1 a rate above zero, so that a missing reward before login comes from the login
    // state and not from an empty table.
    level->m_iNormalMobRewardPoint = 100;
    tables.m_LVT.push_back(std::move(level));

    const int32_t pausedAt = static_cast<int32_t>(wall->utcSeconds());
    eng.setPaused(true);
    EXPECT_EQ(user->m_LastPauseTime, GetParam().expectStamp ? pausedAt : 0);
    EXPECT_EQ(main->m_SaveRequestCount, GetParam().expectStamp ? 1 : 0);

    wall->advance(3600);
    // Read after the pause, because pausing can itself credit points. The comparison below then
    // covers only what the resume adds.
    const int32_t rewardBefore = user->m_GetPauseTimeRewardPoint;
    eng.setPaused(false);
    if (GetParam().expectStamp) {
        // The resume moves the stamp forward to its own time, so the same hour cannot be credited
        // again.
        EXPECT_EQ(user->m_LastPauseTime, pausedAt + 3600);
        EXPECT_GT(int32_t{user->m_GetPauseTimeRewardPoint}, rewardBefore);
    } else {
        EXPECT_EQ(user->m_LastPauseTime, 0);
        EXPECT_EQ(int32_t{user->m_GetPauseTimeRewardPoint}, rewardBefore);
    }
}

// The time since the last accrual belongs to the player: the pause credits it before it stamps.
TEST_F(MainTick, APauseCreditsTheTimeSinceTheLastAccrualBeforeStampingIt) {
    auto& tables = addTables();
    finishLogin();
    eng.step();
    tables.m_LVT.clear();
    auto level = std::make_unique<LevelTable>();
    level->m_iLevel = 1;
    level->m_iNormalMobRewardPoint = 100;  // 10 points a second
    tables.m_LVT.push_back(std::move(level));
    const int32_t accruedAt = static_cast<int32_t>(wall->utcSeconds());
    user->m_LastPauseTime = accruedAt;
    wall->advance(100);
    eng.setPaused(true);
    // 100 seconds at 10 points a second make 1000. The stamp moves on by the same 100 seconds, so
    // the resume does not count them twice.
    EXPECT_EQ(int32_t{user->m_GetPauseTimeRewardPoint}, 1000);
    EXPECT_EQ(user->m_LastPauseTime, accruedAt + 100);
}

INSTANTIATE_TEST_SUITE_P(LoginStates, MainPause,
                         ::testing::Values(PauseCase{"BeforeLogin", false, false},
                                           PauseCase{"AfterLogin", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainTick, DetectedCheatQuitsTheApp) {
    // The report reaches Main's callback directly; no frame has to run before the quit request is
    // visible.
    engine::CheatDetector::report(engine::CheatKind::SpeedHack);
    EXPECT_TRUE(eng.quitRequested());
}

// The slots belong to their components, not to Main: the profile outlives Main and stays reachable.
TEST_F(MainTick, DestroyingMainRestoresTheCheatCallbackAndLeavesTheSlots) {
    main->gameObject().destroy();
    // Lets the frame end so that the destroyed Main is really removed before the slot and the
    // callback are checked.
    eng.step();
    EXPECT_EQ(Main::m_UserData, user);
    engine::CheatDetector::report(engine::CheatKind::SpeedHack);
    EXPECT_FALSE(eng.quitRequested());
}

}  // namespace

namespace {

// A frame clock that is not a manual one, the way a speed hack would drive it.
class ScriptedClock final : public engine::Clock {
  public:
    double now() const override { return now_; }
    void advance(double seconds) { now_ += seconds; }

  private:
    double now_ = 0;
};

struct SpeedCase {
    const char* name;
    // With 2.0, each frame adds 2/30 of a second to the frame clock but 1/30 to the wall clock.
    double gameSecondsPerWallSecond;
    bool quits;
};

class SpeedHack : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(SpeedHack, AFrameClockRacingTheWallClockQuitsTheApp) {
    // The slots are static and this suite does not use CoreTest, so whatever an earlier test left
    // in them is cleared here.
    Main::ClearSlots();
    // Silences the log for the run. The former sink is put back only after the inner block has
    // destroyed the engine, so its shutdown is silent too.
    engine::Log::Sink previous = engine::Log::setSink([](engine::LogLevel, std::string_view) {});
    auto clock = std::make_shared<ScriptedClock>();
    auto wall = std::make_shared<engine::ManualWallClock>();
    engine::EngineConfig config;
    config.clock = clock;
    config.wallClock = wall;
    {
        engine::Engine eng{config};
        eng.scene().root().createChild("Main").addComponent<Main>();
        // 30 * 8 frames are 8 seconds of wall time. The real-time and slower cases must last all
        // 240 frames without a quit, while the fast one leaves the loop as soon as it is caught.
        for (int frame = 0; frame < 30 * 8 && !eng.quitRequested(); ++frame) {
            clock->advance(GetParam().gameSecondsPerWallSecond / 30);
            wall->advance(1.0 / 30);
            eng.step();
        }
        EXPECT_EQ(eng.quitRequested(), GetParam().quits);
    }
    engine::Log::setSink(previous);
}

INSTANTIATE_TEST_SUITE_P(Clocks, SpeedHack,
                         ::testing::Values(SpeedCase{"RealTime", 1.0, false}, SpeedCase{"Slower", 0.5, false},
                                           SpeedCase{"TwiceAsFast", 2.0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
