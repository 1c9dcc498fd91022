#include "engine/backends/sdl/SdlWindowRunner.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/backends/sdl/SdlEventRouter.h"
#include "engine/backends/sdl/SdlHandles.h"
#include "engine/backends/sdl/SdlRenderBackend.h"
#include "engine/backends/sdl/SdlSystem.h"
#include "engine/core/Log.h"

namespace engine::sdl {

namespace {
using FrameClock = std::chrono::steady_clock;
constexpr int kPausedWaitMs = 250;

WindowPtr openWindow(const WindowOptions& options) {
    Uint32 flags = SDL_WINDOW_SHOWN | (options.resizable ? SDL_WINDOW_RESIZABLE : 0);
    int w = std::clamp(options.width, 1, 8192), h = std::clamp(options.height, 1, 8192);
    return WindowPtr(
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags));
}

class WindowLoop {
  public:
    WindowLoop(Engine& engine, SDL_Window* window, SdlRenderBackend* renderer)
        : engine_(engine), window_(window), renderer_(renderer), router_(engine) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        router_.setWindowSize(w, h);
    }

    void run() {
        while (!router_.quit() && !engine_.quitRequested()) {
            auto frameStart = FrameClock::now();
            pumpEvents();
            if (router_.quit()) break;
            if (engine_.paused()) {
                waitWhilePaused();
                continue;
            }
            followTextInput();
            engine_.step();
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
        if (SDL_WaitEventTimeout(&event, kPausedWaitMs)) router_.handle(event);
        applyWindowChanges();
    }

    void applyWindowChanges() {
        if (router_.takeTexturesLost()) renderer_->releaseTextures();
        if (router_.takeResized() && renderer_->refreshOutputSize())
            engine_.screen().setSize(renderer_->outputWidth(), renderer_->outputHeight());
    }

    void followTextInput() {
        bool wanted = engine_.input().textInputWanted();
        if (wanted && !SDL_IsTextInputActive()) SDL_StartTextInput();
        if (!wanted && SDL_IsTextInputActive()) SDL_StopTextInput();
    }

    FrameClock::duration frameDuration() const {
        return std::chrono::duration_cast<FrameClock::duration>(
            std::chrono::duration<double>(1.0 / engine_.targetFrameRate()));
    }

    static void sleepUntil(FrameClock::time_point deadline) {
        if (FrameClock::now() < deadline) std::this_thread::sleep_until(deadline);
    }

    Engine& engine_;
    SDL_Window* window_;
    SdlRenderBackend* renderer_;
    SdlEventRouter router_;
};
}  // namespace

int runWindowed(Engine& engine, const WindowOptions& options) {
    SdlSystem system({.video = true, .audio = false});
    if (!system.ok() || !system.videoReady()) return 1;
    WindowPtr window = openWindow(options);
    if (!window) {
        Log::error(std::string("cannot open the window: ") + SDL_GetError());
        return 1;
    }
    auto backend = SdlRenderBackend::createForWindow(window.get());
    if (!backend) return 1;
    Log::info("window renderer: " + backend->rendererName());
    SdlRenderBackend* renderer = backend.get();
    engine.setRenderer(std::move(backend));
    // Text comes only while an input field wants it.
    SDL_StopTextInput();
    WindowLoop(engine, window.get(), renderer).run();
    engine.setRenderer(nullptr);
    return 0;
}

}  // namespace engine::sdl
