#pragma once
// The fixed labels of the message box, title, intro, loading and language screens: each carries a
// WidgetID whose id is the number of its text. Until the numbered texts are loaded (they come with the
// login reply) the labels show captions kept here, which equal the numbered texts of those ids. The
// message box's exit question (numbered text 185) is kept here too, so it is asked in the player's
// language also before the login.
#include <string>

#include "game/core/WindowParts.h"

namespace engine {
class Label;
}

class FixedCaptions {
  public:
    // The in-code caption of a fixed label id of those screens, or null for any other id.
    static const Caption* Find(int id);
    // Text number id in the current language once the numbered texts are loaded; before that the
    // in-code caption of the id, or the empty text when there is none.
    static std::string Text(int id);
    // Numbers the label's object with id (one WidgetID per object: an existing one is renumbered) and
    // shows Text(id). Returns the label.
    static engine::Label& Attach(engine::Label& label, int id);
    // Shows Text(id) on a label numbered by Attach; ignores a null label or one without a WidgetID.
    static void Refresh(engine::Label* label);
};
