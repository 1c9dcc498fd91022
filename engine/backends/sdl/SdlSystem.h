#pragma once
// Start-up and shut-down of the SDL libraries for as long as this object lives: SDL itself with the
// subsystems asked for, SDL_ttf, SDL_image (PNG) and, when audio is wanted, an SDL_mixer device.
// Several systems may live at once; the libraries stay initialised until the last one ends.
#include <string>

namespace engine::sdl {

struct SdlSystemOptions {
    bool video = false;  // needed for windows only; off-screen rendering works without it
    bool audio = false;  // open an SDL_mixer device (failure is logged, not fatal)
};

class SdlSystem {
  public:
    explicit SdlSystem(SdlSystemOptions options = {});
    ~SdlSystem();
    SdlSystem(const SdlSystem&) = delete;
    SdlSystem& operator=(const SdlSystem&) = delete;

    // False when SDL, SDL_ttf or SDL_image could not start; error() says why.
    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }
    bool videoReady() const { return video_; }
    // Whether the mixer device is open; when not, the app should use engine::SilentAudio.
    bool audioOpen() const { return audioOpen_; }

  private:
    void start(SdlSystemOptions options);
    void fail(const std::string& what);

    bool ok_ = false;
    bool video_ = false;
    bool audioSubsystem_ = false;
    bool audioOpen_ = false;
    bool ttf_ = false;
    bool image_ = false;
    std::string error_;
};

// True when a real window can be opened: DISPLAY or WAYLAND_DISPLAY is set and SDL's video starts
// with a driver that shows windows (not "dummy" or "offscreen"). Otherwise false, with the reason.
bool displayAvailable(std::string* reason = nullptr);

}  // namespace engine::sdl
