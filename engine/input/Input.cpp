/*
 * Turns queued events into the current frame's and answers key queries on it. beginFrame discards
 * the previous frame's events, while the held flag, last pointer position and composition carry
 * over until something changes them.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

void Input::queueTap(Vec2 position, int pointerId) {
    queuePointer({PointerPhase::Down, position, pointerId});
    queuePointer({PointerPhase::Up, position, pointerId});
}

bool Input::keyDown(Key key) const {
    return std::find(keys_.begin(), keys_.end(), key) != keys_.end();
}

int Input::keyPresses(Key key) const {
    return static_cast<int>(std::count(keys_.begin(), keys_.end(), key));
}

bool Input::takeKey(Key key) {
    // remove gathers the other keys at the front, so the erase drops every repeat of this key.
    auto found = std::remove(keys_.begin(), keys_.end(), key);
    const bool down = found != keys_.end();
    keys_.erase(found, keys_.end());
    return down;
}

void Input::beginFrame() {
    // After the swap the queue holds the previous frame's events; without the clear they would
    // return next frame.
    pointers_.swap(queuedPointers_);
    queuedPointers_.clear();
    wheels_.swap(queuedWheels_);
    queuedWheels_.clear();
    keys_.swap(queuedKeys_);
    queuedKeys_.clear();
    text_.swap(queuedText_);
    queuedText_.clear();
    if (queuedComposition_) composition_ = std::move(*queuedComposition_);
    queuedComposition_.reset();
    for (const auto& e : pointers_) {
        lastPosition_ = e.position;
        if (e.phase == PointerPhase::Down) held_ = true;
        if (e.phase == PointerPhase::Up || e.phase == PointerPhase::Cancel) held_ = false;
    }
}

}  // namespace engine
