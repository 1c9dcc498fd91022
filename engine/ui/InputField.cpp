/*
 * Keeps editable text with a byte-based caret and mirrors it into the label beside it. A single
 * static pointer names the field being edited, so selecting one field ends the editing of another.
 * While selected, a field receives the frame's input through handleTyping(), which inserts text,
 * takes over the composition, applies the editing keys, and then refreshes the label before
 * telling listeners. Update() only drives the caret's blinking.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Utf8.h"

namespace engine {

namespace {
template <class List, class... Args>
void notifyAll(const List& listeners, Args&&... args) {
    // Looping over a copy lets a callback register more listeners without invalidating the
    // iteration; a new one is first called at the next notification.
    auto copy = listeners;
    for (auto& cb : copy)
        if (cb) cb(args...);
}

void setTextInputWanted(bool wanted) {
    if (Engine::hasCurrent()) Engine::current().input().setTextInputWanted(wanted);
}

// Byte position of the code point `count` code points into text (its end when it has fewer).
size_t bytesOf(std::string_view text, int count) {
    // A negative count is clamped first, because casting it to size_t would give a huge number.
    return utf8::prefixBytes(text, count < 0 ? 0 : static_cast<size_t>(count));
}
}  // namespace

Label* InputField::label() const {
    return gameObject().getComponent<Label>();
}

void InputField::Awake() {
    if (Label* l = label()) l->setMarkupEnabled(false);
    refreshLabel();
}

void InputField::setText(std::string text) {
    if (maxChars_ > 0) text.resize(utf8::prefixBytes(text, static_cast<size_t>(maxChars_)));
    caret_ = text.size();
    // Unchanged text stops here, so a listener that sets the same text again from onChange does
    // not recurse.
    if (text == text_) return;
    text_ = std::move(text);
    refreshLabel();
    notifyChange();
}

void InputField::setMaxChars(int count) {
    maxChars_ = count < 0 ? 0 : count;
    // Running the current text through setText() applies the new cap at once; listeners hear of it
    // only if something was cut.
    setText(text_);
}

void InputField::setHintText(std::string hint) {
    hint_ = std::move(hint);
    refreshLabel();
}

void InputField::select() {
    if (focused_ == this) return;
    // The old field must let go before this one takes over: its deselect() switches text input off
    // and clears the input rectangle, which would undo the calls below if it ran after them.
    if (focused_) focused_->deselect();
    focused_ = this;
    caret_ = text_.size();
    restartBlink();
    setTextInputWanted(true);
    placeInputMethod();
    refreshLabel();
    notifyAll(onSelect_);
}

void InputField::deselect() {
    if (focused_ != this) return;
    // Cleared before the refresh and the callbacks, so displayedText() leaves out the caret and
    // listeners already find the field unselected.
    focused_ = nullptr;
    composition_ = Composition{};
    setTextInputWanted(false);
    if (Engine::hasCurrent()) Engine::current().input().setTextInputRect(std::nullopt);
    refreshLabel();
    notifyAll(onDeselect_);
}

void InputField::restartBlink() {
    blinkClock_ = 0;
    caretVisible_ = true;
}

void InputField::placeInputMethod() const {
    const Label* l = label();
    if (!l || !Engine::hasCurrent()) return;
    const Vec3 at = gameObject().worldPosition();
    const Vec2 half{l->size().x / 2, l->size().y / 2};
    const Screen& screen = Engine::current().screen();
    // The world position is taken as the label's centre. Canvas y grows upward, so the top edge is
    // at.y + half.y.
    const Vec2 topLeft = screen.canvasToScreen({at.x - half.x, at.y + half.y});
    const Vec2 bottomRight = screen.canvasToScreen({at.x + half.x, at.y - half.y});
    Engine::current().input().setTextInputRect(
        Rect{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y});
}

bool InputField::insertAtCaret(std::string_view typed) {
    std::string piece;
    // With a cap of 10 and 8 code points present, room is 2. The min keeps the unsigned
    // subtraction from wrapping when the text is already longer than the cap.
    size_t room = maxChars_ > 0
                      ? static_cast<size_t>(maxChars_) - std::min<size_t>(utf8::length(text_), maxChars_)
                      : SIZE_MAX;
    for (size_t pos = 0; pos < typed.size() && room > 0;) {
        char32_t cp = 0;
        pos = utf8::next(typed, pos, &cp);
        // Typed text arrives as UTF-8; control characters are not part of a field's text.
        if (cp < 0x20 || cp == 0x7F) continue;
        utf8::append(piece, cp);
        --room;
    }
    if (piece.empty()) return false;
    text_.insert(caret_, piece);
    // The caret counts bytes, not characters: inserting one three-byte Korean syllable moves it by
    // 3.
    caret_ += piece.size();
    return true;
}

// Editing keys act on the text only while nothing is being composed: the input method has them then.
bool InputField::editKeys(const Input& input) {
    if (!composition_.text.empty()) return false;
    bool edited = false;
    for (int n = input.keyPresses(Key::Backspace); n > 0 && caret_ > 0; --n) {
        const size_t start = utf8::previous(text_, caret_);
        text_.erase(start, caret_ - start);
        caret_ = start;
        edited = true;
    }
    for (int n = input.keyPresses(Key::Delete); n > 0 && caret_ < text_.size(); --n) {
        text_.erase(caret_, utf8::next(text_, caret_) - caret_);
        edited = true;
    }
    for (int n = input.keyPresses(Key::Left); n > 0 && caret_ > 0; --n)
        caret_ = utf8::previous(text_, caret_);
    for (int n = input.keyPresses(Key::Right); n > 0 && caret_ < text_.size(); --n)
        caret_ = utf8::next(text_, caret_);
    if (input.keyDown(Key::Home)) caret_ = 0;
    if (input.keyDown(Key::End)) caret_ = text_.size();
    return edited;
}

void InputField::handleTyping(const Input& input) {
    if (!isSelected()) return;
    const std::string before = text_;
    const size_t caretBefore = caret_;
    const Composition composingBefore = composition_;
    const bool typed = insertAtCaret(input.text());
    // Stored before editKeys() runs, because that method checks the new composition to decide
    // whether the keys belong to the input method.
    composition_ = input.composition();
    const bool edited = editKeys(input);
    if (typed || edited || caret_ != caretBefore || !(composition_ == composingBefore)) {
        restartBlink();
        refreshLabel();
    }
    // Comparing with the text at the start means a letter typed and erased within one frame raises
    // no change.
    if (text_ != before) notifyChange();
    // Enter during a composition does not submit. Submit listeners run while the field is still
    // selected, and if one of them deselects it, the deselect() below returns at once.
    if (input.keyDown(Key::Enter) && composition_.text.empty()) {
        notifyAll(onSubmit_, text_);
        deselect();
    }
}

std::string InputField::displayedText() const {
    if (!isSelected()) return text_.empty() && composition_.text.empty() ? hint_ : text_;
    const std::string& composing = composition_.text;
    // The composition is split at its own cursor: text "ab" with the caret at 1, composing "xy"
    // with cursor 1, shows as "ax|yb".
    const size_t split = bytesOf(composing, composition_.cursor);
    std::string shown = text_.substr(0, caret_) + composing.substr(0, split);
    if (caretVisible_) shown += "|";
    shown += composing.substr(split) + text_.substr(caret_);
    return shown;
}

void InputField::refreshLabel() {
    Label* l = label();
    if (!l) return;
    l->setText(displayedText());
    bool showingHint = !isSelected() && text_.empty();
    Color c = showingHint ? hintColor : textColor;
    // Only the colour channels change; the label keeps its alpha, so a fade in progress survives a
    // refresh.
    l->setColor(c.withAlpha(l->color().a));
}

void InputField::notifyChange() {
    notifyAll(onChange_, text_);
}

void InputField::Update() {
    // A period of zero or less stops the blinking and keeps a zero divisor out of fmod below.
    if (!isSelected() || caretBlinkPeriod <= 0) return;
    blinkClock_ += Engine::current().time().deltaTime;
    // With a period of 1 second the caret shows for the first 0.5 seconds of each cycle. The label
    // is refreshed only when this state flips.
    bool visible = std::fmod(blinkClock_, caretBlinkPeriod) < caretBlinkPeriod / 2;
    if (visible != caretVisible_) {
        caretVisible_ = visible;
        refreshLabel();
    }
}

void InputField::OnDisable() {
    deselect();
}

void InputField::OnDestroy() {
    if (focused_ == this) focused_ = nullptr;
}

}  // namespace engine
