// The pet screen's objects: a card over a dimmed backdrop with the pet's element, name and grade, its
// model over the summon and rank-up effects, the progress gauge of an action, rank, attack and cards,
// five passive rows and the four action buttons.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "game/battle/CharSortOrderController.h"
#include "game/core/Main.h"
#include "game/growth/GrowthCaptions.h"
#include "game/growth/GrowthParts.h"
#include "game/growth/PassiveSlot.h"
#include "game/growth/PetInfoWindow.h"
#include "game/ui/PanelShowManager_Scale.h"

namespace {

constexpr int kPanelDepth = 360;
constexpr float kCardY = 31;
// Shared centre of the four effects, so each completion effect bursts from the spot where its
// running effect played.
constexpr float kEffectY = 290;
// Captions sit at 150, their values 32 lower at 118, and the card gauge at 88, just above the
// first passive row, whose top edge is at 80.
constexpr float kStatCaptionY = 150;
constexpr float kFirstPassiveY = 40;
// Rows are 80 high, so a step of 84 leaves 4 units between them. Row 4 is centred at 40 - 4 * 84 =
// -296 and ends at -336.
constexpr float kPassiveStep = 84;
// With buttons 80 high the top edge is at -358, which leaves 22 units below the last passive row.
// A larger row step or a sixth row would run into the buttons.
constexpr float kButtonY = -398;
const engine::Color kCaptionColor = engine::Color::rgb255(200, 186, 240);

// Creates the upper part of the card and stores each widget in the window. The element and grade
// sprites named here are only starting values, which OpenWindow replaces for the pet being shown.
void BuildLook(engine::GameObject& card, PetInfoWindow& window) {
    window.m_ElementSprite = &WindowParts::AddSprite(
        card,
        {.name = "Element", .sprite = "rune_dark", .size = {48, 48}, .position = {-232, 432, 0}, .depth = 3});
    window.m_NameLabel = &GrowthParts::AddValueLabel(
        card, {.name = "Name", .fontSize = 30, .position = {0, 434, 0}, .depth = 3, .size = {380, 0}});
    window.m_NameLabel->setColor(engine::Color::rgb255(255, 236, 170));
    // The height of 26 matters beyond the first layout: ShowGrade keeps it and derives the width
    // from it, so changing it resizes the whole strip. The width of 26 is what one star works out
    // to, 26 * 30 / 30.
    window.m_GradeSprite = &WindowParts::AddSprite(
        card, {.name = "Grade", .sprite = "grade_1", .size = {26, 26}, .position = {0, 398, 0}, .depth = 3});

    using Style = EffectFlash::Style;
    // Plays from ClickSummon until SummonEnd hides it, in the space the model leaves free, as the
    // model is switched off for that time.
    window.m_SummonEffect = &GrowthParts::AddEffect(card, {.name = "SummonEffect",
                                                           .sprite = "fx_pet_summon",
                                                           .size = {270, 270},
                                                           .position = {0, kEffectY, 0},
                                                           .depth = 2,  // under the pet's name
                                                           .style = Style::Pulse,
                                                           .duration = 0.5f,
                                                           .startScale = 0.9f,
                                                           .endScale = 1.08f});
    // Depth 8 puts it above the name and grade at depth 3, which it may cover as it grows. It
    // starts when the summon ends and is done after 1 s, the moment the model comes back.
    window.m_SummonCompleteEffect = &GrowthParts::AddEffect(card, {.name = "SummonCompleteEffect",
                                                                   .sprite = "fx_pet_summon_done",
                                                                   .size = {380, 380},
                                                                   .position = {0, kEffectY, 0},
                                                                   .depth = 8,
                                                                   .duration = 1.f,
                                                                   .startScale = 0.3f,
                                                                   .endScale = 1.3f});
    // Unlike the summon, a rank-up leaves the model visible, so this plays together with it for
    // the 1 s the action takes.
    window.m_UpgradeEffect = &GrowthParts::AddEffect(card, {.name = "UpgradeEffect",
                                                            .sprite = "fx_pet_rankup",
                                                            .size = {300, 300},
                                                            .position = {0, kEffectY, 0},
                                                            .depth = 8,
                                                            .style = Style::Pulse,
                                                            .duration = 0.25f,
                                                            .startScale = 0.85f,
                                                            .endScale = 1.1f});
    // Started by UpdateComplete just before the running effect is hidden, so there is no gap
    // between the two.
    window.m_UpgradeCompleteEffect = &GrowthParts::AddEffect(card, {.name = "UpgradeCompleteEffect",
                                                                    .sprite = "fx_pet_rankup_done",
                                                                    .size = {340, 340},
                                                                    .position = {0, kEffectY, 0},
                                                                    .depth = 8,
                                                                    .duration = 0.8f,
                                                                    .startScale = 0.4f,
                                                                    .endScale = 1.25f});

    // The model has an object of its own because ShowModel destroys all children of this root and
    // ClickSummon switches it off. Anything else placed under it would vanish along with the
    // model.
    engine::GameObject& root = card.createChild("ModelRoot");
    root.setLocalPosition({0, 200, 0});
    window.m_ModelRoot = &root;
    // Attached to the root itself, not to the model, so it survives when the children are replaced
    // and one pointer serves each pet.
    window.m_CharSortOrderController = &root.addComponent<CharSortOrderController>();
    // Depth 9 keeps the gauge readable above the effects, which go up to depth 8. Summon and
    // rank-up share it, which works because they cannot run at the same time.
    window.m_ProgressGauge = &GrowthParts::AddGauge(card, {.name = "ProgressGauge",
                                                           .size = {420, 16},
                                                           .position = {0, 184, 0},
                                                           .color = engine::Color::rgb255(170, 140, 255),
                                                           .depth = 9});
    // RunProgress switches it on and HideProgress off, so it is visible only during an action.
    window.m_ProgressGauge->gameObject().setActive(false);
}

// Returns a reference to the pointer member itself, so the caller can assign the new label through
// it. Any id other than rank or attack ends up in the card label, so a fourth caption would need
// its own branch here.
engine::Label*& ValueSlot(PetInfoWindow& window, int captionId) {
    if (captionId == GrowthCaptions::kRank) return window.m_RankLabel;
    if (captionId == GrowthCaptions::kPetAttack) return window.m_AttackLabel;
    return window.m_CardLabel;
}

void BuildNumbers(engine::GameObject& card, PetInfoWindow& window) {
    // The order sets the columns from left to right, at x = -190, 0 and 190. The card gauge below
    // is placed at a fixed 190, so the card count has to stay last.
    const int captions[] = {GrowthCaptions::kRank, GrowthCaptions::kPetAttack, GrowthCaptions::kCards};
    float x = -190;
    for (int id : captions) {
        engine::Label& caption = GrowthParts::AddValueLabel(card, {.name = "Caption" + std::to_string(id),
                                                                   .fontSize = 20,
                                                                   .position = {x, kStatCaptionY, 0},
                                                                   .depth = 3,
                                                                   .size = {170, 0}});
        caption.setColor(kCaptionColor);
        GrowthCaptions::Attach(caption, id);
        // UpdateWindow writes the numbers into these labels. The caption is a separate label, so
        // refreshing a value leaves it alone.
        ValueSlot(window, id) = &GrowthParts::AddValueLabel(card, {.name = "Value" + std::to_string(id),
                                                                   .fontSize = 28,
                                                                   .position = {x, kStatCaptionY - 32, 0},
                                                                   .depth = 3,
                                                                   .size = {170, 0}});
        x += 190;
    }
    window.m_CardGauge = &GrowthParts::AddGauge(card, {.name = "CardGauge",
                                                       .size = {150, 12},
                                                       .position = {190, kStatCaptionY - 62, 0},
                                                       .color = engine::Color::rgb255(120, 220, 140),
                                                       .depth = 3});
    // All five rows are built up front whatever the grade, and UpdateWindow hides those a pet does
    // not have. Each row uses depths 3 to 6: frame, icon, texts and lock.
    for (int row = 0; row < PetTable::kPassiveCount; ++row)
        window.m_PassiveSlot[static_cast<size_t>(row)] =
            &PassiveSlot::Build(card, "Passive" + std::to_string(row),
                                {0, kFirstPassiveY - kPassiveStep * static_cast<float>(row), 0}, 3);
}

// Takes the click handler as a pointer to a member function, so the four buttons share this code
// and differ only in their arguments.
engine::GameObject& ActionButton(engine::GameObject& card, const char* name, int captionId, float x,
                                 WindowParts::ButtonStyle style, void (PetInfoWindow::*click)(),
                                 PetInfoWindow& window) {
    engine::GameObject& button = GrowthParts::AddCaptionButton(
        card, {.name = name, .style = style, .size = {250, 80}, .position = {x, kButtonY, 0}, .depth = 4},
        captionId);
    // The window is captured by reference, which holds because the button sits below the window's
    // own root object. The member pointer is copied, as the parameter is gone by the time of a
    // click.
    button.getComponent<engine::Button>()->addOnClick([&window, click] { (window.*click)(); });
    // Starts hidden, because which actions apply is known only once UpdateWindow has seen a pet.
    button.setActive(false);
    return button;
}

void BuildButtons(engine::GameObject& card, PetInfoWindow& window) {
    using Style = WindowParts::ButtonStyle;
    // Stands alone in the middle, since a pet of rank 0 is offered no other action.
    window.m_SummonBtn = &ActionButton(card, "SummonBtn", GrowthCaptions::kSummonBtn, 0, Style::Primary,
                                       &PetInfoWindow::ClickSummon, window);
    // At 250 wide this covers -265 to -15 and its neighbour 15 to 265, which leaves 30 units
    // between them.
    window.m_UpgradeBtn = &ActionButton(card, "UpgradeBtn", GrowthCaptions::kRankUpBtn, -140, Style::Primary,
                                        &PetInfoWindow::ClickUpgrade, window);
    window.m_UseBtn = &ActionButton(card, "UseBtn", GrowthCaptions::kUseBtn, 140, Style::Secondary,
                                    &PetInfoWindow::ClickUse, window);
    // Takes the same place as the use button. UpdateWindow shows exactly one of the two for a
    // summoned pet, so they never overlap on screen.
    window.m_UnUseBtn = &ActionButton(card, "UnUseBtn", GrowthCaptions::kUnUseBtn, 140, Style::Secondary,
                                      &PetInfoWindow::ClickUnUse, window);
}

}  // namespace

engine::GameObject& PetInfoWindow::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = uiRoot.createChild("PetInfoWindow");
    auto& window = root.addComponent<PetInfoWindow>();
    Main::Register(Main::m_PetInfoWindow, window);

    // Only this child is shown and hidden, while the window component stays on the root. The
    // delayed calls are tied to the root object, so the model's return and the passive reveal do
    // not depend on the panel being open.
    engine::GameObject& panel = root.createChild("Panel");
    panel.addComponent<engine::Panel>().setDepth(kPanelDepth);
    window.m_MainPanel = &panel;
    engine::GameObject& backdrop = WindowParts::AddBlockingBackdrop(panel, 0.6f, kPanelDepth);
    window.m_PanelShowManager = &panel.addComponent<PanelShowManager_Scale>();
    // The backdrop is handed over so the show manager can handle it along with the pop-up.
    window.m_PanelShowManager->m_BlackBGPanel = &backdrop;
    // Closing goes through CloseWindow, so the card's close control is refused during a summon or
    // rank-up like any other attempt.
    engine::GameObject& card = GrowthParts::AddCard(panel, {.position = {0, kCardY, 0},
                                                            .panelDepth = kPanelDepth,
                                                            .onClose = [&window] { window.CloseWindow(); }});
    BuildLook(card, window);
    BuildNumbers(card, window);
    BuildButtons(card, window);
    // Matches the initial m_isVisible of false. With the panel left on, CloseWindow would ignore
    // the request to hide it.
    panel.setActive(false);
    return root;
}
