#pragma once
// The screen the friend-code, nickname, message and promotion windows share: a dimmed backdrop over
// everything, a card with a title plate and a close button, an optional description, one text field
// (an input box the player taps to type in) and the send button. Shown and hidden at once, no slide.
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class InputField;
class Label;
}  // namespace engine

class SocialInputFrame {
  public:
    static constexpr int kPanelDepth = 620;

    engine::GameObject* m_MainPanel = nullptr;
    engine::GameObject* m_Card = nullptr;
    engine::InputField* m_Input = nullptr;
    engine::Label* m_InputLabel = nullptr;
    engine::Label* m_Description = nullptr;
    engine::GameObject* m_SendBtnObj = nullptr;

    struct Options {
        int titleId = 0;
        int descriptionId = 0;  // 0: none
        int hintId = 0;
        int sendId = 0;
        int maxChars = 0;        // the server's limit, in code points
        float inputHeight = 72;  // a taller box shows more lines of a long text
        float cardHeight = 520;
        float fieldGap = 0;  // room above the field for a window's own control
        std::function<void()> onSend, onClose;
    };
    // Builds the frame under the window's root object (hidden).
    static SocialInputFrame Build(engine::GameObject& windowRoot, const Options& options);

    // Shows or hides the panel; hiding ends editing. Showing renews the hint in the current language.
    void Show(bool visible) const;
    // The typed text; an input of blanks only counts as empty.
    std::string Text() const;
    bool IsEmpty() const;
    // The card's top and bottom (card-local y), for window parts placed around the field.
    float CardTop() const { return m_CardHeight / 2; }

  private:
    float m_CardHeight = 0;
    int m_HintId = 0;
};
