#pragma once
// The registry of numbered widgets, one per program. Init registers every WidgetID below the
// object "UI Root (2D)" of the current scene (inactive ones included): each gets two spaces and its
// id appended to its object's name, and the first widget found with an id is the one registered.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/ui/WidgetID.h"

class IDManager {
  public:
    static constexpr std::string_view kUiRootName = "UI Root (2D)";

    // Registers the widgets of the current scene, replacing any earlier registration. Logs a warning
    // and registers nothing when the scene has no UI root.
    static void Init();
    // Forgets every registered widget.
    static void Reset();
    static bool IsInitialised() { return m_Init; }
    static size_t RegisteredCount() { return m_IDList.size(); }

    // The T on the first registered widget with that id, or null.
    template <class T>
    static T* FindInID(int _Index) {
        for (WidgetID* w : m_IDList)
            if (w->m_ID == _Index && !w->isDestroyed()) return w->gameObject().getComponent<T>();
        return nullptr;
    }

    // The T on the first object below _Root (itself and inactive objects included) named _Name, or null.
    template <class T>
    static T* FindInChild(engine::GameObject* _Root, std::string_view _Name) {
        if (!_Root) return nullptr;
        engine::GameObject* found = _Root->find(_Name);
        return found ? found->getComponent<T>() : nullptr;
    }

    // Adds a click handler to the button of the widget with that id. False (and a warning) when the
    // widget or its button is missing.
    static bool SetButtonEvent(int _Index, std::function<void()> handler);

    // Destroys every child of _Root (a replaced model, say). A null root is ignored.
    static void ClearSubObj(engine::GameObject* _Root);

    // Called by a WidgetID that goes away.
    static void Forget(const WidgetID& widget);

  private:
    static void Register(WidgetID& widget);

    static inline std::vector<WidgetID*> m_IDList;
    static inline bool m_Init = false;
};
