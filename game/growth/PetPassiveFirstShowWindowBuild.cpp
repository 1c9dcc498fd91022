// The passive reveal's objects: a card over a dimmed backdrop with the title, the pet part (element,
// name, grade, model), the passive row over its glow and the button that closes it.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "game/battle/CharSortOrderController.h"
#include "game/core/Main.h"
#include "game/growth/GrowthCaptions.h"
#include "game/growth/GrowthParts.h"
#include "game/growth/PassiveSlot.h"
#include "game/growth/PetPassiveFirstShowWindow.h"
#include "game/ui/PanelShowManager_Scale.h"

namespace {
// Higher than the pet list's 330, so the pop-up lies over that window.
constexpr int kPanelDepth = 420;
constexpr engine::Vec2 kCardSize{600, 720};
constexpr float kCardY = 31;
// Used for both the passive row and the glow, so the two stay centred on each other when the row
// is moved.
constexpr float kPassiveY = -150;
}  // namespace

engine::GameObject& PetPassiveFirstShowWindow::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = uiRoot.createChild("PetPassiveFirstShowWindow");
    auto& window = root.addComponent<PetPassiveFirstShowWindow>();
    Main::Register(Main::m_PetPassiveFirstShowWindow, window);

    engine::GameObject& panel = root.createChild("Panel");
    panel.addComponent<engine::Panel>().setDepth(kPanelDepth);
    window.m_MainPanel = &panel;
    engine::GameObject& backdrop = WindowParts::AddBlockingBackdrop(panel, 0.65f, kPanelDepth);
    window.m_PanelShowManager = &panel.addComponent<PanelShowManager_Scale>();
    // The show manager is handed the dimmed backdrop, which is why the backdrop is created before
    // it.
    window.m_PanelShowManager->m_BlackBGPanel = &backdrop;
    // No onClose is given, unlike the pet list's card; the button built at the end is what closes
    // the pop-up.
    engine::GameObject& card = GrowthParts::AddCard(panel, {.size = kCardSize,
                                                            .position = {0, kCardY, 0},
                                                            .panelDepth = kPanelDepth,
                                                            .titleId = GrowthCaptions::kRevealTitle});

    // Element, name, grade and model hang under this object, so OpenWindow can switch them off
    // together after a rank-up. The passive row and its glow belong to the card and show in both
    // cases.
    engine::GameObject& pet = card.createChild("Pet");
    window.m_PetObj = &pet;
    window.m_ElementSprite = &WindowParts::AddSprite(
        pet,
        {.name = "Element", .sprite = "rune_dark", .size = {44, 44}, .position = {-220, 236, 0}, .depth = 3});
    window.m_NameLabel = &GrowthParts::AddValueLabel(
        pet, {.name = "Name", .fontSize = 28, .position = {0, 238, 0}, .depth = 3, .size = {380, 0}});
    window.m_NameLabel->setColor(engine::Color::rgb255(255, 236, 170));
    // The height of 26 is what counts: OpenWindow reads it back and derives the width from the
    // grade. One star gives 26 * 30 / 30 = 26, the square set here; three give about 71.
    window.m_GradeSprite = &WindowParts::AddSprite(
        pet, {.name = "Grade", .sprite = "grade_1", .size = {26, 26}, .position = {0, 204, 0}, .depth = 3});
    engine::GameObject& model = pet.createChild("ModelRoot");
    model.setLocalPosition({0, -40, 0});
    window.m_ModelRoot = &model;
    // Sits on the model's parent, not on the model, so it outlives the clearing of the children at
    // each first summon and the stored pointer stays valid.
    window.m_CharSortOrderController = &model.addComponent<CharSortOrderController>();

    // Depth 2 keeps the glow behind the passive row. At its 600-unit width the pulse runs between
    // 576 (0.96) and 624 (1.04). OpenWindow hides it and starts it again after the delay.
    window.m_SummonEffect = &GrowthParts::AddEffect(card, {.name = "SummonEffect",
                                                           .sprite = "fx_passive_glow",
                                                           .size = {600, 200},
                                                           .position = {0, kPassiveY, 0},
                                                           .depth = 2,
                                                           .style = EffectFlash::Style::Pulse,
                                                           .duration = 0.6f,
                                                           .startScale = 0.96f,
                                                           .endScale = 1.04f});
    window.m_PassiveSlot = &PassiveSlot::Build(card, "Passive", {0, kPassiveY, 0}, 4);
    engine::GameObject& ok = GrowthParts::AddCaptionButton(
        card, {.name = "OkBtn", .size = {240, 80}, .position = {0, -280, 0}, .depth = 4},
        GrowthCaptions::kRevealOk);
    ok.getComponent<engine::Button>()->addOnClick([&window] { window.CloseWindow(); });
    window.m_OkBtn = &ok;
    // Hidden once all parts exist; the root stays active, and OpenWindow and CloseWindow work on
    // this panel.
    panel.setActive(false);
    return root;
}
