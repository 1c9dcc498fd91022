#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Utf8.h"

namespace engine {

namespace {
template <class List, class... Args>
void notifyAll(const List& listeners, Args&&... args) {
    auto copy = listeners;
    for (auto& cb : copy)
        if (cb) cb(args...);
}

void setTextInputWanted(bool wanted) {
    if (Engine::hasCurrent()) Engine::current().input().setTextInputWanted(wanted);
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
    if (text == text_) return;
    text_ = std::move(text);
    refreshLabel();
    notifyChange();
}

void InputField::setMaxChars(int count) {
    maxChars_ = count < 0 ? 0 : count;
    setText(text_);
}

void InputField::setHintText(std::string hint) {
    hint_ = std::move(hint);
    refreshLabel();
}

void InputField::select() {
    if (focused_ == this) return;
    if (focused_) focused_->deselect();
    focused_ = this;
    blinkClock_ = 0;
    caretVisible_ = true;
    setTextInputWanted(true);
    refreshLabel();
    notifyAll(onSelect_);
}

void InputField::deselect() {
    if (focused_ != this) return;
    focused_ = nullptr;
    setTextInputWanted(false);
    refreshLabel();
    notifyAll(onDeselect_);
}

void InputField::handleTyping(const Input& input) {
    if (!isSelected()) return;
    std::string edited = text_;
    if (!input.text().empty()) {
        // Typed text arrives as UTF-8; control characters are not part of a field's text.
        for (size_t pos = 0; pos < input.text().size();) {
            char32_t cp = 0;
            pos = utf8::next(input.text(), pos, &cp);
            if (cp >= 0x20 && cp != 0x7F) utf8::append(edited, cp);
        }
    }
    if (input.keyDown(Key::Backspace)) utf8::popBack(edited);
    if (edited != text_) {
        blinkClock_ = 0;
        caretVisible_ = true;
        setText(std::move(edited));
    }
    if (input.keyDown(Key::Enter)) {
        notifyAll(onSubmit_, text_);
        deselect();
    }
}

std::string InputField::displayedText() const {
    if (!isSelected()) return text_.empty() ? hint_ : text_;
    return caretVisible_ ? text_ + "|" : text_;
}

void InputField::refreshLabel() {
    Label* l = label();
    if (!l) return;
    l->setText(displayedText());
    bool showingHint = !isSelected() && text_.empty();
    Color c = showingHint ? hintColor : textColor;
    l->setColor(c.withAlpha(l->color().a));
}

void InputField::notifyChange() {
    notifyAll(onChange_, text_);
}

void InputField::Update() {
    if (!isSelected() || caretBlinkPeriod <= 0) return;
    blinkClock_ += Engine::current().time().deltaTime;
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
