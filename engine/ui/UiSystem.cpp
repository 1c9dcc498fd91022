/*
 * Keeps a list of UI roots for each engine and runs input and drawing for the whole list from the
 * hooks of its front root. Adding an engine's first root creates its system, and later roots join
 * it. Both hooks work on the active roots in draw order: input reverses that list so the topmost
 * root is asked first, while drawing goes from bottom to top and adds the keyboard focus last.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ApproxTextMeasurer.h"
#include "engine/ui/UiRoot.h"

namespace engine {

std::vector<std::unique_ptr<UiSystem>>& UiSystem::all() {
    static std::vector<std::unique_ptr<UiSystem>> systems;
    return systems;
}

UiSystem* UiSystem::of(const Engine& engine) {
    for (auto& s : all())
        if (s->engine_ == &engine) return s.get();
    return nullptr;
}

void UiSystem::add(Engine& engine, UiRoot& root) {
    UiSystem* system = of(engine);
    if (!system) {
        all().push_back(std::unique_ptr<UiSystem>(new UiSystem(engine)));
        system = all().back().get();
    }
    system->roots_.push_back(&root);
}

void UiSystem::remove(Engine& engine, UiRoot& root) {
    UiSystem* system = of(engine);
    if (!system) return;
    std::erase(system->roots_, &root);
    system->router_.forgetAll();
    // While a hook runs, busy_ holds back this erase, which would destroy the system whose member
    // function is still executing.
    if (system->roots_.empty() && !system->busy_)
        std::erase_if(all(), [system](const std::unique_ptr<UiSystem>& s) { return s.get() == system; });
}

std::vector<UiRoot*> UiSystem::rootsInDrawOrder() const {
    std::vector<UiRoot*> roots;
    for (UiRoot* r : roots_)
        if (r->isActiveAndEnabled()) roots.push_back(r);
    // The sort is stable, so roots of equal order keep the order in which they were added.
    std::stable_sort(roots.begin(), roots.end(),
                     [](UiRoot* a, UiRoot* b) { return a->order() < b->order(); });
    return roots;
}

void UiSystem::runInput(UiRoot& caller) {
    if (roots_.empty() || roots_.front() != &caller) return;
    auto roots = rootsInDrawOrder();
    std::reverse(roots.begin(), roots.end());
    busy_ = true;
    router_.dispatch(engine_->input(), engine_->screen(), roots);
    focus_.handle(engine_->input(), roots, engine_->screen().visibleRect());
    busy_ = false;
}

void UiSystem::runDraw(UiRoot& caller) {
    if (roots_.empty() || roots_.front() != &caller) return;
    TextMeasurer* measurer = engine_->renderer();
    // Text still gets a measurer when the engine has no renderer.
    if (!measurer) measurer = &ApproxTextMeasurer::shared();
    busy_ = true;
    auto roots = rootsInDrawOrder();
    for (UiRoot* root : roots) root->buildDrawList(engine_->drawList(), *measurer);
    focus_.draw(engine_->drawList(), roots);
    busy_ = false;
}

}  // namespace engine
