#pragma once
// The UI roots of one engine. The hooks of every root call in here; only the first registered
// root's hooks act, on behalf of all roots, so the roots draw in order and share one pointer state.
#include <memory>
#include <vector>

#include "engine/ui/KeyboardFocus.h"
#include "engine/ui/PointerRouter.h"

namespace engine {

class Engine;
class UiRoot;

class UiSystem {
  public:
    static void add(Engine& engine, UiRoot& root);
    static void remove(Engine& engine, UiRoot& root);
    // The system of an engine; null when it has no root.
    static UiSystem* of(const Engine& engine);

    void runInput(UiRoot& caller);
    void runDraw(UiRoot& caller);
    // Active roots in draw order (lowest order first).
    std::vector<UiRoot*> rootsInDrawOrder() const;
    PointerRouter& router() { return router_; }
    KeyboardFocus& focus() { return focus_; }

  private:
    explicit UiSystem(Engine& engine) : engine_(&engine) {}
    static std::vector<std::unique_ptr<UiSystem>>& all();

    Engine* engine_;
    std::vector<UiRoot*> roots_;
    PointerRouter router_;
    KeyboardFocus focus_;
    bool busy_ = false;  // inside a hook: the system must outlive the call
};

}  // namespace engine
