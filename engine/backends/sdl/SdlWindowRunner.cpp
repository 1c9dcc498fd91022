/*
 * Opens a window, gives the engine a renderer for it and runs the main loop until the router or
 * the engine asks to quit. Each pass feeds SDL events to the router, applies the window changes it
 * remembered, then steps the engine and sleeps out the rest of the frame; while the engine is
 * paused it waits for events instead. Screen holds the fullscreen state that is wanted and the one
 * in force, and the loop brings them together. The last windowed size and position are kept for
 * saving at the end.
 */
#include "engine/backends/sdl/SdlWindowRunner.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

#include "engine/backends/sdl/SdlEventRouter.h"
#include "engine/backends/sdl/SdlHandles.h"
#include "engine/backends/sdl/SdlRenderBackend.h"
#include "engine/backends/sdl/SdlSystem.h"
#include "engine/backends/sdl/WindowPlacement.h"
#include "engine/core/Log.h"

namespace engine::sdl {

namespace {
using FrameClock = std::chrono::steady_clock;
// Longest wait while paused, so a quit requested through the engine is noticed about four times a
// second even without events.
constexpr int kPausedWaitMs = 250;

WindowPlacement startPlacement(const WindowOptions& options) {
    WindowPlacement placement;
    placement.width = options.width;
    placement.height = options.height;
    if (options.placementFile.empty()) return placement;
    if (std::optional<WindowPlacement> saved = WindowPlacement::Load(options.placementFile)) {
        // A size asked for in the options beats the saved one, while the saved position and
        // fullscreen state still apply.
        if (options.sizeGiven) saved->width = options.width, saved->height = options.height;
        placement = *saved;
        placement.KeepOnDisplays();
    }
    return placement;
}

WindowPtr openWindow(const WindowOptions& options, const WindowPlacement& placement) {
    Uint32 flags = SDL_WINDOW_SHOWN | (options.resizable ? SDL_WINDOW_RESIZABLE : 0) |
                   (options.highDpi ? SDL_WINDOW_ALLOW_HIGHDPI : 0) |
                   (placement.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Keeps a damaged or odd saved size within what the renderer accepts.
    int w = std::clamp(placement.width, 1, 8192), h = std::clamp(placement.height, 1, 8192);
    int x = placement.hasPosition ? placement.x : int(SDL_WINDOWPOS_CENTERED);
    int y = placement.hasPosition ? placement.y : int(SDL_WINDOWPOS_CENTERED);
    return WindowPtr(SDL_CreateWindow(options.title.c_str(), x, y, w, h, flags));
}

class WindowLoop {
  public:
    WindowLoop(Engine& engine, SDL_Window* window, SdlRenderBackend* renderer, WindowPlacement placement)
        : engine_(engine), window_(window), renderer_(renderer), router_(engine), placement_(placement) {
        // Takes the state from the window itself, not from the placement that was asked for.
        engine_.screen().setFullscreen((SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0);
        followWindowSize();
    }

    // The windowed size and position (not the fullscreen ones), for the next run.
    const WindowPlacement& placement() {
        // Read at the time of the call, as rememberWindowed records just the size and position.
        placement_.fullscreen = engine_.screen().fullscreen();
        return placement_;
    }

    void run() {
        while (!router_.quit() && !engine_.quitRequested()) {
            auto frameStart = FrameClock::now();
            pumpEvents();
            // Leaves before another step once the events just handled included a quit.
            if (router_.quit()) break;
            if (engine_.paused()) {
                waitWhilePaused();
                continue;
            }
            followTextInput();
            engine_.step();
            // The deadline counts from the start of the pass, so events and the step are included:
            // at 60 frames a second, 5 ms of work leaves about 11.7 ms of sleep. A late frame does
            // not sleep, and the next one starts afresh without catching up.
            sleepUntil(frameStart + frameDuration());
        }
        if (SDL_IsTextInputActive()) SDL_StopTextInput();
    }

  private:
    void pumpEvents() {
        SDL_Event event;
        while (SDL_PollEvent(&event)) router_.handle(event);
        applyWindowChanges();
    }

    void waitWhilePaused() {
        SDL_Event event;
        // Handles the one event that ended the wait; others in the queue are polled by pumpEvents
        // on the next pass.
        if (SDL_WaitEventTimeout(&event, kPausedWaitMs)) router_.handle(event);
        applyWindowChanges();
    }

    void applyWindowChanges() {
        if (router_.takeTexturesLost()) renderer_->releaseTextures();
        Screen& screen = engine_.screen();
        // F11 becomes a request like one made by the engine, so both go through the single switch
        // below. It flips the wanted state, not the one in force.
        if (router_.takeFullscreenToggle()) screen.requestFullscreen(!screen.fullscreenWanted());
        if (screen.fullscreenWanted() != screen.fullscreen()) switchFullscreen(screen.fullscreenWanted());
        if (router_.takeResized()) followWindowSize();
        rememberWindowed();
    }

    void switchFullscreen(bool on) {
        if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
            Log::warning(std::string("cannot switch fullscreen: ") + SDL_GetError());
            // This runs only when the wanted state differs from the one in force, so after a
            // failure the window is still in the opposite of on.
            engine_.screen().setFullscreen(!on);
            return;
        }
        engine_.screen().setFullscreen(on);
        followWindowSize();
    }

    // Output pixels and window points: the screen maps the canvas onto the pixels, the router
    // turns the points of pointer events into pixels.
    void followWindowSize() {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        router_.setWindowSize(w, h);
        // The canvas mapping changes only with the pixel size, but the ratio below is renewed each
        // time, since the size in points can change by itself.
        if (renderer_->refreshOutputSize())
            engine_.screen().setSize(renderer_->outputWidth(), renderer_->outputHeight());
        // A zero size would divide by zero, so the former ratio stays. A window of 800 by 600
        // points with 1600 by 1200 pixels gives a ratio of 2.
        if (w > 0 && h > 0)
            router_.setPixelRatio(float(renderer_->outputWidth()) / float(w),
                                  float(renderer_->outputHeight()) / float(h));
    }

    // Runs after each round of events, so moves are caught as well as resizes. In fullscreen,
    // maximised or minimised state it keeps the last ordinary values: a 1280 by 720 window that
    // goes fullscreen is still saved as 1280 by 720.
    void rememberWindowed() {
        Uint32 flags = SDL_GetWindowFlags(window_);
        if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MINIMIZED |
                     SDL_WINDOW_MAXIMIZED))
            return;
        SDL_GetWindowSize(window_, &placement_.width, &placement_.height);
        SDL_GetWindowPosition(window_, &placement_.x, &placement_.y);
        placement_.hasPosition = true;
    }

    void followTextInput() {
        const Input& input = engine_.input();
        bool wanted = input.textInputWanted();
        if (wanted && !SDL_IsTextInputActive()) SDL_StartTextInput();
        if (!wanted && SDL_IsTextInputActive()) SDL_StopTextInput();
        // The input method's candidate list goes beside the field being edited.
        if (wanted && input.textInputRect() && input.textInputRect() != placedRect_) {
            const Rect r = router_.toPoints(*input.textInputRect());
            SDL_Rect area{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w),
                          static_cast<int>(r.h)};
            SDL_SetTextInputRect(&area);
            // Remembered so that SDL is told again only when the field's rectangle changes.
            placedRect_ = input.textInputRect();
        }
    }

    // Needs a frame rate above zero; 60 gives about 16.7 ms.
    FrameClock::duration frameDuration() const {
        return std::chrono::duration_cast<FrameClock::duration>(
            std::chrono::duration<double>(1.0 / engine_.targetFrameRate()));
    }

    static void sleepUntil(FrameClock::time_point deadline) {
        if (FrameClock::now() < deadline) std::this_thread::sleep_until(deadline);
    }

    Engine& engine_;
    SDL_Window* window_;
    // Not owned: the engine holds the backend, and runWindowed takes it away only after the loop
    // has ended.
    SdlRenderBackend* renderer_;
    SdlEventRouter router_;
    WindowPlacement placement_;
    std::optional<Rect> placedRect_;
};
}  // namespace

// Returns 0 after a normal run and 1 when SDL, the window or the renderer could not start.
int runWindowed(Engine& engine, const WindowOptions& options) {
    // Long compositions arrive whole, and the input method draws its own candidate list.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SdlSystem system({.video = true, .audio = false});
    if (!system.ok() || !system.videoReady()) return 1;
    const WindowPlacement placement = startPlacement(options);
    WindowPtr window = openWindow(options, placement);
    if (!window) {
        Log::error(std::string("cannot open the window: ") + SDL_GetError());
        return 1;
    }
    auto backend = SdlRenderBackend::createForWindow(window.get());
    if (!backend) return 1;
    Log::info("window renderer: " + backend->rendererName());
    // Taken before the move below, which leaves backend empty.
    SdlRenderBackend* renderer = backend.get();
    engine.setRenderer(std::move(backend));
    // Text comes only while an input field wants it.
    SDL_StopTextInput();
    WindowLoop loop(engine, window.get(), renderer, placement);
    loop.run();
    if (!options.placementFile.empty()) loop.placement().Save(options.placementFile);
    // The engine outlives this function, but the window and the SDL libraries end with it, so the
    // renderer is taken from the engine first.
    engine.setRenderer(nullptr);
    return 0;
}

}  // namespace engine::sdl
