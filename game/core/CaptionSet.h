#pragma once
// A table of fixed labels numbered by their text: each label carries a WidgetID with the number of its
// text and shows the numbered text once the texts are loaded (they come with the login reply), or,
// before that, the in-code caption of its id, which equals the numbered text. The screens keep one
// table each (FixedCaptions, BattleCaptions, LobbyCaptions, StageListCaptions) and share this logic.
#include <span>
#include <string>
#include <utility>

#include "game/core/WindowParts.h"

namespace engine {
class Label;
}

class CaptionSet {
  public:
    using Entry = std::pair<int, Caption>;

    constexpr explicit CaptionSet(std::span<const Entry> entries) : entries_(entries) {}

    // The in-code caption of id, or null when the table has none.
    const Caption* Find(int id) const;
    // Text number id in the current language once the numbered texts are loaded; before that the
    // in-code caption of the id, or the empty text when there is none.
    std::string Text(int id) const;
    // Numbers the label's object with id (an existing WidgetID is renumbered) and shows Text(id).
    engine::Label& Attach(engine::Label& label, int id) const;
    // Shows Text(id) again on a label numbered by Attach; ignores a null label or one without an id.
    void Refresh(engine::Label* label) const;

  private:
    std::span<const Entry> entries_;
};
