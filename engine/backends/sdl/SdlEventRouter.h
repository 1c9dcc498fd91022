#pragma once
// Turns SDL events into the engine's input and app state: mouse and touch into pointer events in
// window pixels, typed text, input-method compositions and pasted text (Ctrl+V while a field is
// edited), the back key (Escape, Android back) and editing keys, and window visibility into pause
// and resume, the wheel into wheel events, Tab and Shift+Tab into focus keys. Positions arrive in
// window points and are scaled to output pixels (high-DPI screens draw more pixels than points).
// Resizes, device resets, F11 and quit are remembered for the run loop.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <utility>

#include "engine/app/Engine.h"

namespace engine::sdl {

class SdlEventRouter {
  public:
    explicit SdlEventRouter(Engine& engine) : engine_(engine) {}

    void handle(const SDL_Event& event);
    // Window size in points, for converting touch positions (SDL gives them as 0..1).
    void setWindowSize(int width, int height);
    // Output pixels per window point on each axis (1 unless the screen is high-DPI).
    void setPixelRatio(float x, float y);
    // A rectangle of output pixels in window points (where SDL places the input method's list).
    Rect toPoints(const Rect& pixels) const {
        return {pixels.x / ratioX_, pixels.y / ratioY_, pixels.w / ratioX_, pixels.h / ratioY_};
    }

    bool quit() const { return quit_; }
    // True once after the window changed size / the renderer lost its textures.
    bool takeResized() { return std::exchange(resized_, false); }
    bool takeTexturesLost() { return std::exchange(texturesLost_, false); }
    // True once after F11 (the fullscreen key) was pressed.
    bool takeFullscreenToggle() { return std::exchange(fullscreenToggle_, false); }

  private:
    void handleWindow(const SDL_WindowEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void paste();
    void handleFinger(const SDL_TouchFingerEvent& event, PointerPhase phase);
    void handleMouseButton(const SDL_MouseButtonEvent& event, PointerPhase phase);
    void handleWheel(const SDL_MouseWheelEvent& event);
    Vec2 toPixels(float x, float y) const { return {x * ratioX_, y * ratioY_}; }
    int fingerPointer(SDL_FingerID finger, bool release);
    void updatePause();

    Engine& engine_;
    int windowWidth_ = 1, windowHeight_ = 1;
    float ratioX_ = 1, ratioY_ = 1;
    bool fullscreenToggle_ = false;
    bool minimised_ = false;
    bool focused_ = true;
    bool background_ = false;
    bool quit_ = false;
    bool resized_ = false;
    bool texturesLost_ = false;
    std::map<SDL_FingerID, int> fingers_;
};

}  // namespace engine::sdl
