/*
 * Chooses the text of a numbered label and writes it into the label. Attach stores the number in
 * the label's WidgetID and Refresh reads it back from there, so Refresh needs just the label once
 * the texts or the language have changed.
 */
#include "game/core/CaptionSet.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "game/core/ErrorList.h"
#include "game/ui/WidgetID.h"

const Caption* CaptionSet::Find(int id) const {
    for (const Entry& entry : entries_)
        if (entry.first == id) return &entry.second;
    return nullptr;
}

std::string CaptionSet::Text(int id) const {
    std::string numbered = ErrorList::GetErrorText(id);
    // An id that the loaded texts lack also falls through to the caption.
    if (!numbered.empty()) return numbered;
    const Caption* caption = Find(id);
    return caption ? WindowParts::Text(*caption) : std::string();
}

engine::Label& CaptionSet::Attach(engine::Label& label, int id) const {
    engine::GameObject& object = label.gameObject();
    if (auto* existing = object.getComponent<WidgetID>())
        existing->m_ID = id;
    else
        object.addComponent<WidgetID>(id);
    label.setText(Text(id));
    return label;
}

void CaptionSet::Refresh(engine::Label* label) const {
    if (!label) return;
    if (const auto* widget = label->gameObject().getComponent<WidgetID>()) label->setText(Text(widget->m_ID));
}
