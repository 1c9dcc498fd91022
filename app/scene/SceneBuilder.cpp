#include "app/scene/SceneBuilder.h"

#include "app/scene/TitlePlaceholder.h"
#include "engine/app/Engine.h"
#include "engine/ui/UiRoot.h"
#include "game/core/WindowRegistry.h"

void SceneBuilder::RegisterWindows() {
    if (WindowRegistry::find("TitlePlaceholder")) return;
    WindowRegistry::add({"TitlePlaceholder", &TitlePlaceholder::Build, {}});
}

engine::GameObject& SceneBuilder::BuildUiRoot(engine::Engine& engine) {
    engine::GameObject& root = engine.scene().root().createChild("UI Root (2D)");
    root.addComponent<engine::UiRoot>();
    return root;
}

engine::GameObject& SceneBuilder::BuildScene(engine::Engine& engine) {
    RegisterWindows();
    engine::GameObject& uiRoot = BuildUiRoot(engine);
    for (const WindowEntry& entry : WindowRegistry::all()) entry.build(uiRoot);
    return uiRoot;
}
