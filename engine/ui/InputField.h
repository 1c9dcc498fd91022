#pragma once
// Editable text shown through the Label on the same object. Tapping the field selects it (the
// platform's text input starts); typed and pasted text goes in at the caret, Backspace and Delete
// remove the code point before or after it, Left, Right, Home and End move it, Enter submits, and
// tapping elsewhere ends editing. While an input method composes (Korean syllables, the reading of
// Japanese or Chinese) the composition shows at the caret; it joins the text once it is typed. The
// hint text is shown while the field is empty and not being edited; a caret blinks while editing.
// Markup in typed text is shown literally. A length cap counts code points: what would go beyond it
// is not taken.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace engine {

class Label;

class InputField : public Component {
  public:
    using TextCallback = std::function<void(const std::string&)>;
    using Callback = std::function<void()>;

    // A field freed without being destroyed through the scene (its whole scene torn down) is no
    // longer the focused one either.
    ~InputField() override {
        if (focused_ == this) focused_ = nullptr;
    }

    const std::string& text() const { return text_; }
    // Replaces the text (cut to maxChars code points) and puts the caret at its end; listeners of
    // onChange are told.
    void setText(std::string text);
    int maxChars() const { return maxChars_; }
    void setMaxChars(int count);  // 0 = no limit
    const std::string& hintText() const { return hint_; }
    void setHintText(std::string hint);
    // The caret as a byte position in text(), always at a code-point boundary.
    size_t caret() const { return caret_; }
    // What the input method is composing now (not part of text()).
    const Composition& composition() const { return composition_; }
    Color hintColor{0.6f, 0.6f, 0.6f, 1};
    Color textColor = Color::white();
    float caretBlinkPeriod = 1.0f;  // seconds for one on-off cycle

    void addOnChange(TextCallback cb) { onChange_.push_back(std::move(cb)); }
    void addOnSubmit(TextCallback cb) { onSubmit_.push_back(std::move(cb)); }
    void addOnSelect(Callback cb) { onSelect_.push_back(std::move(cb)); }
    void addOnDeselect(Callback cb) { onDeselect_.push_back(std::move(cb)); }

    bool isSelected() const { return focused_ == this; }
    void select();
    void deselect();
    // The field being edited, if any.
    static InputField* focused() { return focused_; }

    // Called by the UI root with the frame's input while this field is selected.
    void handleTyping(const Input& input);
    // What the label shows now (hint, or text with the composition and the caret).
    std::string displayedText() const;

  protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    Label* label() const;
    void refreshLabel();
    void notifyChange();
    // Inserts typed text at the caret: control characters dropped, the length cap kept.
    bool insertAtCaret(std::string_view typed);
    bool editKeys(const Input& input);
    void restartBlink();
    void placeInputMethod() const;

    std::string text_;
    std::string hint_;
    size_t caret_ = 0;
    Composition composition_;
    int maxChars_ = 0;
    float blinkClock_ = 0;
    bool caretVisible_ = true;
    std::vector<TextCallback> onChange_, onSubmit_;
    std::vector<Callback> onSelect_, onDeselect_;
    static inline InputField* focused_ = nullptr;
};

}  // namespace engine
