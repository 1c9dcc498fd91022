/*
 * Builds the shared one-field input screen and gives its owner a small handle to it. Build creates
 * the panel, backdrop and card, then places the title, optional description, field and send button
 * from the top down, and leaves everything hidden until Show is called. The returned
 * SocialInputFrame holds plain pointers and two values, so a copy refers to the same objects.
 * Owners read the field through Text and IsEmpty and supply the send and close actions as
 * callbacks.
 */
#include "game/lobby/SocialInputFrame.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "game/core/WindowParts.h"
#include "game/lobby/SocialCaptions.h"
#include "game/ui/ButtonScale.h"

namespace {

// All widths and the close button's place derive from this value; only the heights vary between
// windows.
constexpr float kCardWidth = 560;
const engine::Color kCream = engine::Color::rgb255(255, 236, 170);

void AddTitle(engine::GameObject& card, float top, int titleId, const std::function<void()>& onClose) {
    WindowParts::AddSlicedSprite(card, {.name = "Header",
                                        .sprite = "button_violet",
                                        .size = {340, 72},
                                        .position = {0, top, 0},
                                        .depth = 2});
    engine::Label& title = WindowParts::AddLabel(
        card, {.name = "Title", .fontSize = 32, .position = {0, top + 3, 0}, .depth = 3, .size = {320, 0}});
    title.setBold(true);
    title.setColor(kCream);
    SocialCaptions::Attach(title, titleId);
    // Centred 24 units inside the card's right edge, at x = 560 / 2 - 24 = 256, level with the
    // title plate.
    engine::Sprite& close = WindowParts::AddSprite(card, {.name = "CloseBtn",
                                                          .sprite = "option_icon_close",
                                                          .size = {64, 64},
                                                          .position = {kCardWidth / 2 - 24, top, 0},
                                                          .depth = 4});
    close.gameObject().addComponent<engine::Button>().addOnClick(onClose);
    close.gameObject().addComponent<ButtonScale>();
}

// Here y is the centre of the box. The label inside is 32 units narrower and 12 lower than the
// box, which leaves a margin of 16 at each side and 6 above and below.
engine::InputField& AddField(SocialInputFrame& frame, engine::GameObject& card,
                             const SocialInputFrame::Options& o, float y) {
    engine::Sprite& box = WindowParts::AddSlicedSprite(card, {.name = "InputBox",
                                                              .sprite = "ui_row",
                                                              .size = {kCardWidth - 60, o.inputHeight},
                                                              .position = {0, y, 0},
                                                              .depth = 2});
    box.setColor(engine::Color{0.08f, 0.05f, 0.16f, 0.95f});
    engine::Label& label = WindowParts::AddLabel(card, {.name = "Input",
                                                        .fontSize = 28,
                                                        .position = {0, y, 0},
                                                        .depth = 4,
                                                        .size = {kCardWidth - 92, o.inputHeight - 12}});
    label.setAlignment(engine::HAlign::Left);
    // The box height decides the mode: the default 72 gives a single line, the message window's
    // 260 gives several.
    label.setMultiLine(o.inputHeight > 100);
    frame.m_InputLabel = &label;
    auto& input = label.gameObject().addComponent<engine::InputField>();
    input.setMaxChars(o.maxChars);
    input.setHintText(SocialCaptions::Text(o.hintId));
    input.hintColor = engine::Color{0.62f, 0.58f, 0.74f, 1};
    input.textColor = engine::Color::white();
    // Enter sends, as the send button does.
    input.addOnSubmit([onSend = o.onSend](const std::string&) {
        // The lambda keeps its own copy of onSend because the Options may be a temporary of the
        // caller. Calling an empty std::function would throw, hence the check.
        if (onSend) onSend();
    });
    // Tapping anywhere on the box starts typing, not only on the text.
    box.gameObject().addComponent<engine::Button>().addOnClick([&input] { input.select(); });
    return input;
}

}  // namespace

SocialInputFrame SocialInputFrame::Build(engine::GameObject& windowRoot, const Options& options) {
    SocialInputFrame frame;
    frame.m_CardHeight = options.cardHeight;
    frame.m_HintId = options.hintId;
    engine::GameObject& panel = windowRoot.createChild("Panel");
    panel.addComponent<engine::Panel>().setDepth(kPanelDepth);
    frame.m_MainPanel = &panel;
    WindowParts::AddBlockingBackdrop(panel, 0.6f, kPanelDepth);
    engine::GameObject& card = panel.createChild("Card");
    // The card gets a panel of its own, one step above the depth given to the backdrop (621
    // against 620).
    card.addComponent<engine::Panel>().setDepth(kPanelDepth + 1);
    frame.m_Card = &card;
    WindowParts::AddSlicedSprite(
        card, {.name = "Frame", .sprite = "ui_card", .size = {kCardWidth, options.cardHeight}});
    const float top = options.cardHeight / 2;
    AddTitle(card, top, options.titleId, options.onClose);

    // y is the upper edge of the free space, measured from the card's centre with up positive. For
    // a card height of 580 top is 290 and y is 194; without description or gap a 260 high field is
    // then centred at 194 - 130 = 64 and reaches down to -66, clear of the send button centred at
    // -220.
    float y = top - 96;
    if (options.descriptionId != 0) {
        engine::Label& description = WindowParts::AddLabel(card, {.name = "Description",
                                                                  .fontSize = 24,
                                                                  .position = {0, y - 16, 0},
                                                                  .depth = 3,
                                                                  .size = {kCardWidth - 60, 76}});
        description.setMultiLine(true);
        description.setColor(engine::Color::rgb255(255, 246, 214));
        SocialCaptions::Attach(description, options.descriptionId);
        frame.m_Description = &description;
        y -= 100;
    }
    y -= options.fieldGap;
    frame.m_Input = &AddField(frame, card, options, y - options.inputHeight / 2);

    engine::GameObject& send = WindowParts::AddButton(
        card, {.name = "SendBtn", .size = {240, 76}, .position = {0, -top + 70, 0}, .depth = 4});
    send.getComponent<engine::Button>()->addOnClick(options.onSend);
    // CaptionOf may yield null, in which case the button simply keeps no text.
    if (engine::Label* caption = WindowParts::CaptionOf(send)) {
        caption->setFontSize(32);
        SocialCaptions::Attach(*caption, options.sendId);
    }
    frame.m_SendBtnObj = &send;
    panel.setActive(false);
    return frame;
}

void SocialInputFrame::Show(bool visible) const {
    if (!m_MainPanel) return;
    // Editing ends while the panel is still active, before the object is switched off below.
    if (!visible && m_Input) m_Input->deselect();
    // The hint is stored in the field as plain text, so it is fetched again at each opening; it
    // may date from before a language change or the login.
    if (visible && m_Input) m_Input->setHintText(SocialCaptions::Text(m_HintId));
    m_MainPanel->setActive(visible);
}

std::string SocialInputFrame::Text() const {
    return m_Input ? m_Input->text() : std::string();
}

bool SocialInputFrame::IsEmpty() const {
    const std::string text = Text();
    // Only spaces and tabs count as blank, so a line break makes the input non-empty. An empty
    // string passes all_of as well, and so does a missing field, for which Text returns an empty
    // string. Comparing single bytes works for UTF-8, since no byte of a multi-byte character
    // equals a space or tab.
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}
