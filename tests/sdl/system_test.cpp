// Library start-up and the display check.
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/backends/sdl/SdlSystem.h"
#include "sdl_test_support.h"

using engine::sdl::displayAvailable;
using engine::sdl::SdlSystem;

namespace {

// Sets (or with nullptr unsets) an environment variable for the life of the object.
class ScopedEnv {
  public:
    // The old value is copied because the pointer from getenv may become invalid once the variable
    // is changed. The name is kept as a bare pointer, so it must outlive the object; string
    // literals do.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    // A variable that did not exist before is removed again, not left as an empty string.
    ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DisplayCheck, RefusesWithoutADisplayOrWithAHeadlessDriver) {
    struct Case {
        const char* display;
        const char* driver;
        const char* reasonMentions;
    };
    const Case cases[] = {
        {nullptr, nullptr, "DISPLAY"},
        {":99", "dummy", "dummy"},
        {":99", "offscreen", "offscreen"},
    };
    for (const auto& c : cases) {
        ScopedEnv display("DISPLAY", c.display);
        // Cleared for each case, so that the first one has no display of either kind. In the other
        // two DISPLAY is set, so the refusal has to come from the driver, and the reason must name
        // it.
        ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
        ScopedEnv driver("SDL_VIDEODRIVER", c.driver);
        std::string reason;
        EXPECT_FALSE(displayAvailable(&reason));
        EXPECT_NE(reason.find(c.reasonMentions), std::string::npos) << reason;
    }
}

TEST(SdlSystemStart, OffscreenNeedsNoVideo) {
    SdlSystem system;
    EXPECT_TRUE(system.ok()) << system.error();
    EXPECT_FALSE(system.videoReady());
    EXPECT_FALSE(system.audioOpen());
}

TEST(SdlSystemStart, AudioThatCannotOpenIsNotFatal) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-audio-driver");
    // Both the variable and the recorder must exist before the system, since the audio device is
    // tried and the warning logged during its construction.
    sdltest::LogRecorder log;
    SdlSystem system({.video = false, .audio = true});
    EXPECT_TRUE(system.ok());
    EXPECT_FALSE(system.audioOpen());
    EXPECT_TRUE(log.mentions("silently"));
}

TEST(SdlSystemStart, SystemsNestAndOuterOneStaysUsable) {
    SdlSystem outer;
    { SdlSystem inner; }
    // The inner system is already destroyed here, and the libraries must still be up for the outer
    // one. IMG_Init(0) loads nothing and only returns the formats that are initialised.
    EXPECT_GT(TTF_WasInit(), 0);
    EXPECT_TRUE(IMG_Init(0) & IMG_INIT_PNG);
}

}  // namespace
