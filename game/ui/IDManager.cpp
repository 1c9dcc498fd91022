/*
 * Builds and serves a list of widgets keyed by number. Init clears it, then walks the scene and
 * hands each widget to Register; lookups scan the list in registration order. The list holds plain
 * pointers, so a widget has to be taken out through Forget before it is freed.
 */
#include "game/ui/IDManager.h"

#include <algorithm>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace {
std::string idSuffix(int id) {
    return "  " + std::to_string(id);
}

bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}
}  // namespace

void IDManager::Init() {
    Reset();
    // Set before the root is looked up, so IsInitialised is true even for a scene without one.
    m_Init = true;
    engine::GameObject* root = engine::Engine::current().scene().find(kUiRootName);
    if (!root) {
        engine::Log::warning("widget registry: no object named 'UI Root (2D)'; no widget is registered");
        return;
    }
    for (WidgetID* widget : root->getComponentsInChildren<WidgetID>(true)) Register(*widget);
}

void IDManager::Register(WidgetID& widget) {
    // An id of -1 means unnumbered: the widget is neither renamed nor listed.
    if (widget.m_ID == -1) return;
    engine::GameObject& object = widget.gameObject();
    // A second Init on the same scene must not append the id twice.
    const std::string suffix = idSuffix(widget.m_ID);
    // Renaming comes before the duplicate check, so a widget whose id is already taken still gets
    // the suffix.
    if (!endsWith(object.name(), suffix)) object.setName(object.name() + suffix);
    const bool taken = std::any_of(m_IDList.begin(), m_IDList.end(),
                                   [&](const WidgetID* w) { return w->m_ID == widget.m_ID; });
    if (taken) {
        engine::Log::warning("widget registry: id " + std::to_string(widget.m_ID) + " of '" + object.name() +
                             "' is already used; the first widget keeps it");
        return;
    }
    m_IDList.push_back(&widget);
}

void IDManager::Reset() {
    m_IDList.clear();
    m_Init = false;
}

void IDManager::Forget(const WidgetID& widget) {
    // A widget that was never listed, such as a duplicate, matches nothing and the list stays as
    // it is.
    std::erase(m_IDList, &widget);
}

bool IDManager::SetButtonEvent(int _Index, std::function<void()> handler) {
    auto* button = FindInID<engine::Button>(_Index);
    if (!button) {
        engine::Log::warning("widget registry: no button with id " + std::to_string(_Index));
        return false;
    }
    button->addOnClick(std::move(handler));
    return true;
}

void IDManager::ClearSubObj(engine::GameObject* _Root) {
    if (!_Root) {
        engine::Log::warning("ClearSubObj: no root object given");
        return;
    }
    _Root->destroyChildren();
}
