// The windowed run loop, on SDL's dummy video driver (a window without a screen).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "engine/app/Engine.h"
#include "engine/backends/sdl/SdlSystem.h"
#include "engine/backends/sdl/SdlWindowRunner.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "sdl_test_support.h"

using Clock = std::chrono::steady_clock;

namespace {

// Keeps the pause notifications in order, so a test can check both their values and that none is
// repeated.
class PauseWatcher : public engine::Component {
  public:
    std::vector<bool> changes;

  protected:
    void OnApplicationPause(bool paused) override { changes.push_back(paused); }
};

// All other fields stay zero, including the window id, so the event names no particular window.
SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

class WindowRunner : public ::testing::Test {
  protected:
    // Skipping in SetUp also skips the test body. The hook stores the time before it calls
    // onFrame, so frame numbers start at 1 and equal the number of frames drawn so far.
    void SetUp() override {
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        if (!driver || std::string(driver) != "dummy") GTEST_SKIP() << "runs only with SDL_VIDEODRIVER=dummy";
        engine_.clearColor = engine::Color::rgb255(0, 128, 255);
        engine_.addHook(engine::FramePhase::Draw, [this] {
            frameTimes_.push_back(Clock::now());
            if (onFrame) onFrame(static_cast<int>(frameTimes_.size()));
        });
    }

    engine::Engine engine_;
    std::vector<Clock::time_point> frameTimes_;
    std::function<void(int)> onFrame;
};

TEST_F(WindowRunner, RunsPacedFramesUntilTheGameQuitsAndRemovesItsRenderer) {
    int screenWidth = 0, screenHeight = 0;
    // The screen size is read during a frame, while the window exists. The lambda refers to locals
    // of the test, which outlive the run because runWindowed returns only after the loop ends.
    onFrame = [&](int frame) {
        screenWidth = engine_.screen().width();
        screenHeight = engine_.screen().height();
        if (frame == 6) engine_.requestQuit();
    };
    engine::sdl::WindowOptions options;
    options.width = 300;
    options.height = 500;
    EXPECT_EQ(engine::sdl::runWindowed(engine_, options), 0);
    // The frame that asks to quit is itself counted, and none may follow it.
    ASSERT_EQ(frameTimes_.size(), 6u);
    EXPECT_EQ(screenWidth, 300);
    EXPECT_EQ(screenHeight, 500);
    // The engine outlives the run, so it must not keep a pointer to the window's renderer.
    EXPECT_EQ(engine_.renderer(), nullptr);
    // 30 frames per second: five frame intervals take at least about 5/30 s.
    EXPECT_GE(frameTimes_.back() - frameTimes_.front(), std::chrono::milliseconds(150));
}

TEST_F(WindowRunner, ScreenshotOfAWindowIsTheFullyDrawnFrame) {
    sdltest::TempDir dir("window");
    const std::string file = dir.path() + "/window.png";
    bool saved = false;
    onFrame = [&](int frame) {
        if (frame == 3) {
            // Taken from within the draw phase of the third frame. Later the pixel at (10, 10)
            // must show the clear colour set in SetUp.
            saved = engine_.renderer()->saveScreenshot(file);
            engine_.requestQuit();
        }
    };
    ASSERT_EQ(engine::sdl::runWindowed(engine_, {}), 0);
    ASSERT_TRUE(saved);
    engine::sdl::SdlSystem system;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr);
    // No options were passed, so 450 x 800 is the default window size.
    EXPECT_EQ(loaded->w, 450);
    EXPECT_EQ(loaded->h, 800);
    Uint8 r = 0, g = 0, b = 0;
    SDL_LockSurface(loaded);
    // Starts at zero because a 24-bit image fills only three of the four bytes. Copying
    // BytesPerPixel bytes also avoids a misaligned read, and one past the end of the pixel.
    Uint32 value = 0;
    std::memcpy(&value,
                static_cast<Uint8*>(loaded->pixels) + 10 * loaded->pitch + 10 * loaded->format->BytesPerPixel,
                loaded->format->BytesPerPixel);
    SDL_GetRGB(value, loaded->format, &r, &g, &b);
    SDL_UnlockSurface(loaded);
    SDL_FreeSurface(loaded);
    EXPECT_TRUE(sdltest::near({r, g, b}, {0, 128, 255}));
}

TEST_F(WindowRunner, MinimisedWindowPausesTheGameAndRunsNoFrames) {
    auto& watcher = engine_.scene().root().createChild("watcher").addComponent<PauseWatcher>();
    std::thread restorer;
    onFrame = [&](int frame) {
        if (frame == 2) {
            SDL_Event minimised = windowEvent(SDL_WINDOWEVENT_MINIMIZED);
            SDL_PushEvent(&minimised);
            // No frames run while the window is minimised, so onFrame could never push the restore
            // event itself. Another thread does it after 400 ms; SDL_PushEvent may be called from
            // any thread.
            restorer = std::thread([] {
                std::this_thread::sleep_for(std::chrono::milliseconds(400));
                SDL_Event restored = windowEvent(SDL_WINDOWEVENT_RESTORED);
                SDL_PushEvent(&restored);
            });
        }
        if (frame == 4) engine_.requestQuit();
    };
    EXPECT_EQ(engine::sdl::runWindowed(engine_, {}), 0);
    // Joined before the assertions, since ASSERT_EQ can leave the test early and destroying a
    // joinable thread ends the process. The thread was never started if the second frame did not
    // run.
    if (restorer.joinable()) restorer.join();
    ASSERT_EQ(frameTimes_.size(), 4u);
    // The index is one less than the frame number, so this is the gap between frames 2 and 3,
    // where the window was minimised. The limit leaves 50 ms of slack below the 400 ms sleep.
    EXPECT_GE(frameTimes_[2] - frameTimes_[1], std::chrono::milliseconds(350));
    EXPECT_EQ(watcher.changes, (std::vector<bool>{true, false}));
    EXPECT_FALSE(engine_.paused());
}

}  // namespace
