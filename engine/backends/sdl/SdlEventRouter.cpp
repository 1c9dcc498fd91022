/*
 * Turns SDL events into engine input and into the paused state. handle() sorts events by type;
 * pointer, key, text and wheel events are queued on the engine's Input, with positions converted
 * by toPixels(). Minimising, focus and background changes each update their own flag, and
 * updatePause() combines the three. Quit, resize, lost textures and the fullscreen key only raise
 * flags here and are not acted on.
 */
#include "engine/backends/sdl/SdlEventRouter.h"

#include <algorithm>
#include <utility>

namespace engine::sdl {

namespace {
// The mouse owns id 0 and fingers count from 1, so a touch and the mouse never share a pointer.
constexpr int kMousePointer = 0;
constexpr int kFirstFingerPointer = 1;
}  // namespace

// Sizes below 1 become 1, so finger positions, which are multiplied by the size, do not all
// collapse to 0.
void SdlEventRouter::setWindowSize(int width, int height) {
    windowWidth_ = std::max(1, width);
    windowHeight_ = std::max(1, height);
}

// A ratio that is zero, negative or NaN falls back to 1.
void SdlEventRouter::setPixelRatio(float x, float y) {
    ratioX_ = x > 0 ? x : 1;
    ratioY_ = y > 0 ? y : 1;
}

void SdlEventRouter::handle(const SDL_Event& event) {
    Input& input = engine_.input();
    switch (event.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            handleWindow(event.window);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            // Kept apart from the window flags, so returning to the foreground does not resume an
            // app that is still minimised or unfocused.
            background_ = true;
            updatePause();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            background_ = false;
            updatePause();
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            texturesLost_ = true;
            break;
        case SDL_KEYDOWN:
            handleKey(event.key);
            break;
        case SDL_TEXTINPUT:
            input.queueText(event.text.text);
            break;
        case SDL_TEXTEDITING:
            input.queueComposition({event.edit.text, event.edit.start});
            break;
        case SDL_TEXTEDITING_EXT:
            // Compositions too long for the short event come with their own copy of the text.
            input.queueComposition({event.editExt.text ? event.editExt.text : "", event.editExt.start});
            // The receiver owns the text of this event, so it is freed here, after the queue call
            // has read it.
            SDL_free(event.editExt.text);
            break;
        case SDL_MOUSEBUTTONDOWN:
            handleMouseButton(event.button, PointerPhase::Down);
            break;
        case SDL_MOUSEBUTTONUP:
            handleMouseButton(event.button, PointerPhase::Up);
            break;
        case SDL_MOUSEMOTION:
            // Touches arrive as finger events; SDL's mouse copies of them are dropped.
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                input.queuePointer({PointerPhase::Move,
                                    toPixels(float(event.motion.x), float(event.motion.y)), kMousePointer});
            break;
        case SDL_MOUSEWHEEL:
            handleWheel(event.wheel);
            break;
        case SDL_FINGERDOWN:
            handleFinger(event.tfinger, PointerPhase::Down);
            break;
        case SDL_FINGERMOTION:
            handleFinger(event.tfinger, PointerPhase::Move);
            break;
        case SDL_FINGERUP:
            handleFinger(event.tfinger, PointerPhase::Up);
            break;
        default:
            break;
    }
}

// Cases that affect pausing break out of the switch to reach updatePause() at the end; the others
// return directly.
void SdlEventRouter::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised_ = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        // Maximising a minimised window also makes it visible, so it clears the flag just as
        // restoring does.
        case SDL_WINDOWEVENT_MAXIMIZED:
            minimised_ = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focused_ = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            focused_ = true;
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            setWindowSize(event.data1, event.data2);
            resized_ = true;
            return;
        case SDL_WINDOWEVENT_CLOSE:
            quit_ = true;
            return;
        default:
            return;
    }
    updatePause();
}

void SdlEventRouter::updatePause() {
    // One reason is enough to pause. If a window is minimised and loses focus, restoring it leaves
    // the app paused until focus returns too. Repeated calls with the same result are fine, as
    // setPaused() notifies once per change.
    engine_.setPaused(minimised_ || !focused_ || background_);
}

// Ctrl+V (Cmd+V on a Mac keyboard) types the clipboard's text; its line breaks and tabs become
// blanks, since every field of the game is one line.
void SdlEventRouter::paste() {
    char* clipboard = SDL_GetClipboardText();
    if (!clipboard) return;
    // Copied first, because SDL's buffer has to be released with SDL_free and the text is edited
    // afterwards.
    std::string text = clipboard;
    SDL_free(clipboard);
    for (char& c : text)
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    if (!text.empty()) engine_.input().queueText(std::move(text));
}

void SdlEventRouter::handleKey(const SDL_KeyboardEvent& event) {
    Input& input = engine_.input();
    // Tested before the switch and only while text input is wanted; at other times the key reaches
    // the switch, which has no case for it, and nothing happens.
    if (event.keysym.sym == SDLK_v && (event.keysym.mod & (KMOD_CTRL | KMOD_GUI)) &&
        input.textInputWanted()) {
        paste();
        return;
    }
    switch (event.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            // Auto-repeat is ignored here, so holding the key goes back only once. The editing and
            // arrow keys below let repeats through, so holding Backspace keeps deleting.
            if (!event.repeat) input.queueBackKey();
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            input.queueKey(Key::Enter);
            break;
        case SDLK_BACKSPACE:
            input.queueKey(Key::Backspace);
            break;
        case SDLK_DELETE:
            input.queueKey(Key::Delete);
            break;
        case SDLK_LEFT:
            input.queueKey(Key::Left);
            break;
        case SDLK_RIGHT:
            input.queueKey(Key::Right);
            break;
        case SDLK_UP:
            input.queueKey(Key::Up);
            break;
        case SDLK_DOWN:
            input.queueKey(Key::Down);
            break;
        case SDLK_HOME:
            input.queueKey(Key::Home);
            break;
        case SDLK_END:
            input.queueKey(Key::End);
            break;
        case SDLK_TAB:
            input.queueKey((event.keysym.mod & KMOD_SHIFT) ? Key::TabBack : Key::Tab);
            break;
        case SDLK_F11:
            // Without the repeat check, holding the key would raise the request again and again.
            if (!event.repeat) fullscreenToggle_ = true;
            break;
        default:
            break;
    }
}

void SdlEventRouter::handleMouseButton(const SDL_MouseButtonEvent& event, PointerPhase phase) {
    // Only the left button acts as a pointer. Mouse events that SDL makes from touches are
    // dropped, since handleFinger() already reports those touches.
    if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;
    engine_.input().queuePointer({phase, toPixels(float(event.x), float(event.y)), kMousePointer});
}

void SdlEventRouter::handleWheel(const SDL_MouseWheelEvent& event) {
    if (event.which == SDL_TOUCH_MOUSEID) return;
    // The precise value keeps the fractions of a notch that smooth wheels and touchpads send.
    float notches = event.preciseY;
    // A flipped wheel reports the opposite sign, so it is turned back to give one meaning to both
    // settings.
    if (event.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
    if (notches == 0) return;
    engine_.input().queueWheel({toPixels(float(event.mouseX), float(event.mouseY)), notches});
}

void SdlEventRouter::handleFinger(const SDL_TouchFingerEvent& event, PointerPhase phase) {
    if (event.touchId == SDL_MOUSE_TOUCHID) return;  // SDL's touch copies of mouse events
    // A move or release of a finger with no recorded press is dropped; otherwise fingerPointer()
    // would give it a new id and the input would see a pointer that never went down.
    if (phase != PointerPhase::Down && !fingers_.contains(event.fingerId)) return;
    // On release the id is freed, but it is still returned so that this Up event carries the same
    // id as its Down.
    int id = fingerPointer(event.fingerId, phase == PointerPhase::Up);
    // SDL gives finger positions as fractions of the window: 0.5 in a window 1280 wide is 640
    // before the conversion to pixels.
    Vec2 position = toPixels(event.x * float(windowWidth_), event.y * float(windowHeight_));
    engine_.input().queuePointer({phase, position, id});
}

// Small stable pointer ids for fingers: the lowest free id from 1 while the finger is down.
int SdlEventRouter::fingerPointer(SDL_FingerID finger, bool release) {
    int id = kFirstFingerPointer;
    if (auto it = fingers_.find(finger); it != fingers_.end()) {
        id = it->second;
    } else {
        // With ids 1 and 3 in use, 1 is taken and the search stops at 2. It always ends, because
        // only finitely many fingers are held.
        while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& f) { return f.second == id; }))
            ++id;
        fingers_.emplace(finger, id);
    }
    // Erased only after the id has been read, which makes it available to the next finger that
    // goes down.
    if (release) fingers_.erase(finger);
    return id;
}

}  // namespace engine::sdl
