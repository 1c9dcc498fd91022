/*
 * Starts the SDL libraries in order and records each success in a flag, so that the destructor
 * undoes just what was started, in reverse. A failure of video, fonts or images leaves ok_ false;
 * an audio failure is a warning and ok_ stays true. A separate probe starts SDL video briefly to
 * tell whether a window can be shown.
 */
#include "engine/backends/sdl/SdlSystem.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"

namespace engine::sdl {

namespace {
// IMG_Quit is not reference counted, unlike SDL subsystems, TTF_Init and Mix_OpenAudio.
int g_imageUsers = 0;

bool isHeadlessDriver(const char* driver) {
    return driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0);
}

// A variable that is set but empty counts as not set.
bool envSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}
}  // namespace

SdlSystem::SdlSystem(SdlSystemOptions options) {
    start(options);
}

void SdlSystem::start(SdlSystemOptions options) {
    if (SDL_Init(0) != 0) return fail(std::string("SDL_Init: ") + SDL_GetError());
    if (options.video) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
            return fail(std::string("SDL video: ") + SDL_GetError());
        video_ = true;
    }
    if (TTF_Init() != 0) return fail(std::string("TTF_Init: ") + TTF_GetError());
    ttf_ = true;
    // IMG_Init returns the formats that are ready, not an error code, so the PNG bit is tested.
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) return fail(std::string("IMG_Init: ") + IMG_GetError());
    image_ = true;
    ++g_imageUsers;
    ok_ = true;
    if (!options.audio) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::warning(std::string("SDL audio unavailable, playing silently: ") + SDL_GetError());
        return;
    }
    audioSubsystem_ = true;
    // 44100 Hz stereo with 1024 sample frames per buffer, about 23 ms of sound each.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::warning(std::string("Mix_OpenAudio failed, playing silently: ") + Mix_GetError());
        return;
    }
    audioOpen_ = true;
}

SdlSystem::~SdlSystem() {
    if (audioOpen_) Mix_CloseAudio();
    if (audioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // With two systems alive, the end of the first lowers the count from 2 to 1 and SDL_image
    // stays up for the second.
    if (image_ && --g_imageUsers == 0) IMG_Quit();
    if (ttf_) TTF_Quit();
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlSystem::fail(const std::string& what) {
    error_ = what;
    Log::error(what);
}

// The cheap environment checks come first, then video is really started and stopped again, so the
// driver SDL picked is judged too. On success the reason is emptied.
bool displayAvailable(std::string* reason) {
    auto refuse = [reason](std::string why) {
        if (reason) *reason = std::move(why);
        return false;
    };
    if (!envSet("DISPLAY") && !envSet("WAYLAND_DISPLAY"))
        return refuse("neither DISPLAY nor WAYLAND_DISPLAY is set");
    if (isHeadlessDriver(std::getenv("SDL_VIDEODRIVER")))
        return refuse(std::string("SDL_VIDEODRIVER is ") + std::getenv("SDL_VIDEODRIVER"));
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return refuse(std::string("SDL video: ") + SDL_GetError());
    const char* driver = SDL_GetCurrentVideoDriver();
    std::string name = driver ? driver : "";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (name.empty() || isHeadlessDriver(name.c_str()))
        return refuse("SDL video driver '" + name + "' shows no window");
    if (reason) reason->clear();
    return true;
}

}  // namespace engine::sdl
