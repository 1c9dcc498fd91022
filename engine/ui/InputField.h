#pragma once
// Editable text shown through the Label on the same object. Tapping the field selects it (the
// platform's text input starts); typed text is appended, Backspace removes the last character
// (a whole UTF-8 code point), Enter submits, tapping elsewhere ends editing. The hint text is
// shown while the field is empty and not being edited; a caret blinks while editing. Markup in
// typed text is shown literally.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Input;
class Label;

class InputField : public Component {
  public:
    using TextCallback = std::function<void(const std::string&)>;
    using Callback = std::function<void()>;

    const std::string& text() const { return text_; }
    // Replaces the text (cut to maxChars code points); listeners of onChange are told.
    void setText(std::string text);
    int maxChars() const { return maxChars_; }
    void setMaxChars(int count);  // 0 = no limit
    const std::string& hintText() const { return hint_; }
    void setHintText(std::string hint);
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
    // What the label shows now (hint, text, caret).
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

    std::string text_;
    std::string hint_;
    int maxChars_ = 0;
    float blinkClock_ = 0;
    bool caretVisible_ = true;
    std::vector<TextCallback> onChange_, onSubmit_;
    std::vector<Callback> onSelect_, onDeselect_;
    static inline InputField* focused_ = nullptr;
};

}  // namespace engine
