/*
 * Connects one UI tree to the engine's input and draw phases through two hooks, held from Awake
 * until uninstall. Drawing and input share walker_: each collects the tree in its own mode, then
 * sorts before the result is used.
 */
#include "engine/ui/UiRoot.h"

#include "engine/app/Engine.h"
#include "engine/ui/DrawContext.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widget.h"

namespace engine {

UiRoot::~UiRoot() {
    uninstall();
}

void UiRoot::Awake() {
    engine_ = &Engine::current();
    UiSystem::add(*engine_, *this);
    inputHook_ = engine_->addHook(FramePhase::Input, [this] {
        // The system is looked up on each call, so a hook does nothing when there is none.
        if (auto* system = UiSystem::of(*engine_)) system->runInput(*this);
    });
    drawHook_ = engine_->addHook(FramePhase::Draw, [this] {
        if (auto* system = UiSystem::of(*engine_)) system->runDraw(*this);
    });
}

void UiRoot::OnDestroy() {
    uninstall();
}

void UiRoot::uninstall() {
    // Both OnDestroy and the destructor come here; the null engine_ makes the second call, or one
    // without Awake, harmless. The hooks capture this, so they must go before the object does.
    if (!engine_) return;
    engine_->removeHook(inputHook_);
    engine_->removeHook(drawHook_);
    UiSystem::remove(*engine_, *this);
    engine_ = nullptr;
}

void UiRoot::buildDrawList(DrawList& list, TextMeasurer& measurer) {
    walker_.collect(gameObject(), UiTreeWalker::Mode::Draw, face_);
    walker_.sortDrawItems();
    DrawContext context(list, measurer);
    for (const UiDrawItem& item : walker_.drawItems()) {
        // One context serves all widgets, so transform, alpha and clip are set anew before each
        // draw.
        context.setWidgetState(item.transform, item.alpha, item.clip);
        item.widget->draw(context);
    }
}

std::vector<UiTarget>& UiRoot::collectTargets() {
    walker_.collect(gameObject(), UiTreeWalker::Mode::Input, face_);
    walker_.sortTargets();
    return walker_.targets();
}

}  // namespace engine
