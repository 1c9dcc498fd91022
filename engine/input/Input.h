#pragma once
// Input of one frame: pointer events (mouse and touch alike, in window pixels), the device's back
// key, typed text and a few keys. Backends and tests queue events; the engine moves the queue
// into the current frame at the frame's start, so every reader of a frame sees the same events.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class PointerPhase { Down, Move, Up, Cancel };

struct PointerEvent {
    PointerPhase phase = PointerPhase::Down;
    Vec2 position;  // window pixels, origin top-left
    int pointerId = 0;
};

// Tab moves the keyboard focus forward, TabBack (Shift+Tab) backward.
enum class Key { Back, Enter, Backspace, Left, Right, Up, Down, Delete, Home, End, Tab, TabBack };

// A turn of the mouse wheel (or a two-finger swipe on a touchpad) at a window pixel; positive
// notches turn away from the user, which shows what lies above.
struct WheelEvent {
    Vec2 position;
    float notches = 0;
};

class Input {
  public:
    // Queueing (backends, tests).
    void queuePointer(PointerEvent event) { queuedPointers_.push_back(event); }
    void queueBackKey() { queuedKeys_.push_back(Key::Back); }
    void queueKey(Key key) { queuedKeys_.push_back(key); }
    void queueText(std::string utf8) { queuedText_ += utf8; }
    void queueWheel(WheelEvent event) { queuedWheels_.push_back(event); }
    // Convenience for tests: a complete tap (down then up) at a window pixel.
    void queueTap(Vec2 position, int pointerId = 0);

    // Reading the current frame.
    const std::vector<PointerEvent>& pointerEvents() const { return pointers_; }
    const std::vector<WheelEvent>& wheelEvents() const { return wheels_; }
    bool backKeyDown() const { return keyDown(Key::Back); }
    bool keyDown(Key key) const;
    // Takes a key of this frame away from every later reader (an overlay of the platform, such as a
    // store sheet, answers the back key before the game sees it). True when it was down.
    bool takeKey(Key key);
    const std::string& text() const { return text_; }
    // Last known pointer position and whether a pointer is held.
    Vec2 pointerPosition() const { return lastPosition_; }
    bool pointerHeld() const { return held_; }

    // Whether the game wants typed text now (an input field has focus); backends start or stop
    // the platform's text input accordingly.
    void setTextInputWanted(bool wanted) { textWanted_ = wanted; }
    bool textInputWanted() const { return textWanted_; }

    void beginFrame();

  private:
    std::vector<PointerEvent> queuedPointers_, pointers_;
    std::vector<WheelEvent> queuedWheels_, wheels_;
    std::vector<Key> queuedKeys_, keys_;
    std::string queuedText_, text_;
    Vec2 lastPosition_{};
    bool held_ = false;
    bool textWanted_ = false;
};

}  // namespace engine
