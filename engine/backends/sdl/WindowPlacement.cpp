/*
 * Loads, saves and checks the remembered geometry of the desktop window. Load() accepts a file
 * only if it holds a JSON object with an integer width and height, while position and fullscreen
 * are optional. KeepOnDisplays() asks SDL about the displays, so SDL's video subsystem must be
 * running before it is called.
 */
#include "engine/backends/sdl/WindowPlacement.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine::sdl {

namespace {
// The part of the window a player must see to drag it back: the left of its title bar.
constexpr int kGripWidth = 120;
constexpr int kGripHeight = 32;

int clampSize(int value) {
    return std::clamp(value, WindowPlacement::kMinSize, WindowPlacement::kMaxSize);
}
}  // namespace

std::optional<WindowPlacement> WindowPlacement::Load(const std::string& path) {
    std::ifstream in(path);
    if (!in) return std::nullopt;
    nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Log::warning("window placement " + path + " is not valid JSON; the window opens at its default");
        return std::nullopt;
    }
    WindowPlacement p;
    auto number = [&json](const char* key, int& out) {
        auto it = json.find(key);
        if (it == json.end() || !it->is_number_integer()) return false;
        // Clamped as long long first, so a large number cannot wrap when narrowed to int.
        out = static_cast<int>(std::clamp<long long>(it->get<long long>(), -100000, 100000));
        return true;
    };
    if (!number("width", p.width) || !number("height", p.height)) return std::nullopt;
    p.width = clampSize(p.width);
    p.height = clampSize(p.height);
    // Both coordinates are needed: with x alone the position is treated as absent.
    p.hasPosition = number("x", p.x) && number("y", p.y);
    if (auto it = json.find("fullscreen"); it != json.end() && it->is_boolean())
        p.fullscreen = it->get<bool>();
    return p;
}

bool WindowPlacement::Save(const std::string& path) const {
    nlohmann::json json = {{"width", width}, {"height", height}, {"fullscreen", fullscreen}};
    if (hasPosition) {
        json["x"] = x;
        json["y"] = y;
    }
    const std::string temporary = path + ".tmp";
    {
        // The inner block closes the stream before the file is renamed.
        std::ofstream out(temporary, std::ios::trunc);
        out << json.dump() << "\n";
        if (!out) {
            Log::warning("cannot write the window placement to " + temporary);
            return false;
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        Log::warning("cannot replace the window placement " + path);
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

void WindowPlacement::KeepOnDisplays() {
    if (!hasPosition) return;
    const SDL_Rect grip{x, y, kGripWidth, kGripHeight};
    // One pixel of overlap is enough: at x = -100 the grip spans -100 to 20 and reaches a display
    // starting at 0, at x = -130 it ends at -10 and does not. If SDL reports no displays, the
    // position is dropped.
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds;
        if (SDL_GetDisplayUsableBounds(i, &bounds) == 0 && SDL_HasIntersection(&grip, &bounds)) return;
    }
    hasPosition = false;
}

}  // namespace engine::sdl
