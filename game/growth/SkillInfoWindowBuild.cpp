// The skill window's objects: a card over a dimmed backdrop with the title, a close button and the
// four skill rows.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Panel.h"
#include "game/core/Main.h"
#include "game/growth/GrowthCaptions.h"
#include "game/growth/GrowthParts.h"
#include "game/growth/SkillInfoSlot.h"
#include "game/growth/SkillInfoWindow.h"
#include "game/ui/PanelShowManager_Scale.h"

namespace {
constexpr int kPanelDepth = 360;
constexpr float kCardY = 31;
constexpr float kFirstRowY = 290;
// Rows are 212 high (SkillInfoSlot::kSize), so this leaves 4 between them; they sit at 290, 74,
// -142 and -358.
constexpr float kRowStep = 216;
}  // namespace

// The root stays active and carries the component; only the panel below it is shown and hidden.
engine::GameObject& SkillInfoWindow::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = uiRoot.createChild("SkillInfoWindow");
    auto& window = root.addComponent<SkillInfoWindow>();
    Main::Register(Main::m_SkillInfoWindow, window);

    engine::GameObject& panel = root.createChild("Panel");
    panel.addComponent<engine::Panel>().setDepth(kPanelDepth);
    window.m_MainPanel = &panel;
    engine::GameObject& backdrop = WindowParts::AddBlockingBackdrop(panel, 0.55f, kPanelDepth);
    window.m_PanelShowManager = &panel.addComponent<PanelShowManager_Scale>();
    window.m_PanelShowManager->m_BlackBGPanel = &backdrop;
    // The close callback keeps a reference to the window component, which sits on the root above
    // this card and must outlive it.
    engine::GameObject& card = GrowthParts::AddCard(panel, {.position = {0, kCardY, 0},
                                                            .panelDepth = kPanelDepth,
                                                            .titleId = GrowthCaptions::kSkillTitle,
                                                            .onClose = [&window] { window.CloseWindow(); }});
    // The names matter: SkillInfoSlot::Build attaches the caption id only to the row called
    // "Skill0".
    for (int i = 0; i < kSkillCount; ++i)
        window.m_SkillSlot[static_cast<size_t>(i)] = &SkillInfoSlot::Build(
            card, "Skill" + std::to_string(i), {0, kFirstRowY - kRowStep * static_cast<float>(i), 0});
    // Matches m_isVisible, which starts false; a panel left active here could not be closed, since
    // CloseWindow returns early.
    panel.setActive(false);
    return root;
}
