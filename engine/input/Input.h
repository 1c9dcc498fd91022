#pragma once
// Input of one frame: pointer events (mouse and touch alike, in window pixels), the device's back
// key, typed text and a few keys. Backends and tests queue events; the engine moves the queue
// into the current frame at the frame's start, so every reader of a frame sees the same events.
#include <optional>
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

// Text an input method (IME) is composing and has not typed yet: Korean syllables being built, the
// reading of Japanese or Chinese before it is converted. `cursor` counts code points into `text`.
struct Composition {
    std::string text;
    int cursor = 0;
    bool operator==(const Composition&) const = default;
};

class Input {
  public:
    // Queueing (backends, tests).
    void queuePointer(PointerEvent event) { queuedPointers_.push_back(event); }
    void queueBackKey() { queuedKeys_.push_back(Key::Back); }
    void queueKey(Key key) { queuedKeys_.push_back(key); }
    // Typed text ends the composition it came from; a composition that follows it replaces that.
    void queueText(std::string utf8) {
        queuedText_ += utf8;
        queuedComposition_ = Composition{};
    }
    // The input method's current composition (empty when it ends without typing anything).
    void queueComposition(Composition composition) { queuedComposition_ = std::move(composition); }
    void queueWheel(WheelEvent event) { queuedWheels_.push_back(event); }
    // Convenience for tests: a complete tap (down then up) at a window pixel.
    void queueTap(Vec2 position, int pointerId = 0);

    // Reading the current frame.
    const std::vector<PointerEvent>& pointerEvents() const { return pointers_; }
    const std::vector<WheelEvent>& wheelEvents() const { return wheels_; }
    bool backKeyDown() const { return keyDown(Key::Back); }
    bool keyDown(Key key) const;
    // How often the key went down in this frame (a held key repeats).
    int keyPresses(Key key) const;
    // Takes a key of this frame away from every later reader (an overlay of the platform, such as a
    // store sheet, answers the back key before the game sees it). True when it was down.
    bool takeKey(Key key);
    const std::string& text() const { return text_; }
    // The composition shown at the caret of the field being edited; it lasts until it changes.
    const Composition& composition() const { return composition_; }
    // Last known pointer position and whether a pointer is held.
    Vec2 pointerPosition() const { return lastPosition_; }
    bool pointerHeld() const { return held_; }

    // Whether the game wants typed text now (an input field has focus); backends start or stop
    // the platform's text input accordingly.
    // Ending text input drops a composition in progress.
    void setTextInputWanted(bool wanted) {
        textWanted_ = wanted;
        if (wanted) return;
        composition_ = Composition{};
        queuedComposition_.reset();
    }
    bool textInputWanted() const { return textWanted_; }
    // Where the field being edited is, in window pixels (x, y its top-left corner): the input method
    // shows its candidates there.
    void setTextInputRect(std::optional<Rect> rect) { textRect_ = rect; }
    const std::optional<Rect>& textInputRect() const { return textRect_; }

    void beginFrame();

  private:
    std::vector<PointerEvent> queuedPointers_, pointers_;
    std::vector<WheelEvent> queuedWheels_, wheels_;
    std::vector<Key> queuedKeys_, keys_;
    std::string queuedText_, text_;
    std::optional<Composition> queuedComposition_;
    Composition composition_;
    std::optional<Rect> textRect_;
    Vec2 lastPosition_{};
    bool held_ = false;
    bool textWanted_ = false;
};

}  // namespace engine
