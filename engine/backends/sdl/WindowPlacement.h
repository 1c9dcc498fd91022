#pragma once
// Where the desktop window was and how big, kept in a small JSON file between runs. A file that is
// missing, unreadable or malformed gives nothing (the window opens at its default); sizes are
// clamped, and a position is kept only while some display still shows the window's title bar.
#include <optional>
#include <string>

namespace engine::sdl {

struct WindowPlacement {
    static constexpr int kMinSize = 240;
    static constexpr int kMaxSize = 8192;

    int x = 0, y = 0;  // window position in screen points
    bool hasPosition = false;
    int width = 450, height = 800;  // window size in points, as windowed
    bool fullscreen = false;

    static std::optional<WindowPlacement> Load(const std::string& path);
    // Written to a temporary file and renamed: a crash never leaves half a file. False (with a
    // logged reason) on failure.
    bool Save(const std::string& path) const;
    // Drops a position no display shows (a monitor that was unplugged).
    void KeepOnDisplays();
};

}  // namespace engine::sdl
