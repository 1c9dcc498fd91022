#pragma once
// The windowed run loop. Free of SDL so the app may include it.
#include <string>

#include "engine/app/Engine.h"

namespace engine::sdl {

struct WindowOptions {
    std::string title = "PocketBlade";
    int width = 450;  // window pixels
    int height = 800;
    bool resizable = true;
    // Crisp on high-DPI screens: the renderer draws every device pixel.
    bool highDpi = true;
    // Where the window's size, position and fullscreen are remembered between runs (empty: not
    // remembered). A remembered size wins over width and height unless sizeGiven.
    std::string placementFile;
    bool sizeGiven = false;
};

// Opens a window, installs its renderer into the engine (and keeps the screen size in step with the
// window), then runs frames paced to engine.targetFrameRate(): window events go into the engine's
// input, and while the window is minimised or unfocused the app is paused and no frames run. Ends
// on closing the window or engine.requestQuit(); the window's renderer is removed from the engine
// before the window closes. F11 and Screen::requestFullscreen switch to and from fullscreen on the
// desktop; the windowed size and position are written to the placement file at the end. Returns the exit
// code: 0 after a normal end, 1 when no window opened.
int runWindowed(Engine& engine, const WindowOptions& options = {});

}  // namespace engine::sdl
