// The boss details' objects: a dimmed backdrop and a card with the title, the boss on its stage, the
// name and grade, the drops, the points and the BP cost, and the enter button.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "game/battle/CharSortOrderController.h"
#include "game/core/Main.h"
#include "game/core/WindowParts.h"
#include "game/lobby/BossStageInfoWindow.h"
#include "game/lobby/StageListCaptions.h"
#include "game/ui/ButtonScale.h"

namespace {

const engine::Color kCream = engine::Color::rgb255(255, 236, 170);
const engine::Color kSoft = engine::Color::rgb255(236, 230, 255);

// Adds a bold cream caption whose wording is looked up by id. The label is returned so that a
// caller can change the style afterwards, as the time limit note does with its colour.
engine::Label& AddCaption(engine::GameObject& parent, const char* name, int id, float fontSize,
                          engine::Vec3 position, engine::Vec2 size) {
    engine::Label& label = WindowParts::AddLabel(
        parent, {.name = name, .fontSize = fontSize, .position = position, .depth = 4, .size = size});
    label.setColor(kCream);
    label.setBold(true);
    return StageListCaptions::Attach(label, id);
}

// Creates the title, the close button and the boss's name and grade. Only the last two are stored
// in the window, because they change with the stage.
void AddHeader(BossStageInfoWindow& window, engine::GameObject& card) {
    WindowParts::AddSlicedSprite(card, {.name = "Header",
                                        .sprite = "button_violet",
                                        .size = {300, 72},
                                        .position = {0, 404, 0},
                                        .depth = 2});
    engine::Label& title =
        AddCaption(card, "Title", StageListCaptions::kBossInfoTitle, 34, {0, 407, 0}, {280, 0});
    title.setColor(kCream);
    // Unlike the enter button this starts as a plain sprite, so the click handling and the press
    // scaling are added by hand below.
    engine::Sprite& close = WindowParts::AddSprite(card, {.name = "CloseBtn",
                                                          .sprite = "option_icon_close",
                                                          .size = {64, 64},
                                                          .position = {236, 366, 0},
                                                          .depth = 4});
    // Capturing by reference outlives this function because it refers to the component itself,
    // which sits on the root above the button.
    close.gameObject().addComponent<engine::Button>().addOnClick([&window] { window.CloseWindow(); });
    close.gameObject().addComponent<ButtonScale>();
    // The font size 36 and width 440 appear again in UpdateWindow, where the name is fitted to
    // them; change both together.
    window.m_NameLabel = &WindowParts::AddLabel(
        card, {.name = "Name", .fontSize = 36, .position = {0, 326, 0}, .depth = 4, .size = {440, 0}});
    window.m_NameLabel->setBold(true);
    window.m_NameLabel->setColor(engine::Color::white());
    window.m_NameLabel->setShadow(true);
    // A size of 30 by 30 is the strip for one star, 26 + 4 wide. UpdateWindow reads the height
    // back from the sprite and changes only the width, so this height sets the scale for all
    // grades.
    window.m_GradeSprite = &WindowParts::AddSprite(
        card, {.name = "Grade", .sprite = "grade_1", .size = {30, 30}, .position = {0, 284, 0}, .depth = 4});
}

// Creates the dark area the boss stands on. It is 330 high around 96 and reaches down to -69, so
// the model root at -22 and the time limit note at -52 both lie inside its lower edge.
void AddBossStage(BossStageInfoWindow& window, engine::GameObject& card) {
    WindowParts::AddSlicedSprite(
        card, {.name = "Stage", .sprite = "ui_row", .size = {500, 330}, .position = {0, 96, 0}, .depth = 1})
        .setColor(engine::Color{0.16f, 0.1f, 0.3f, 0.8f});
    // Nothing but the boss model may be placed under this object, as ShowBossModel destroys all
    // its children at each refresh.
    engine::GameObject& root = card.createChild("ModelRoot");
    root.setLocalPosition({0, -22, 0});
    root.setLocalScale({0.85f, 0.85f, 1});
    window.m_ModelRoot = &root;
    // A component of the root and not a child, so it survives the clearing and can sort each new
    // model.
    window.m_ModelSortOrder = &root.addComponent<CharSortOrderController>();
    engine::Label& note =
        AddCaption(card, "TimeLimit", StageListCaptions::kBossTimeLimit, 22, {0, -52, 0}, {460, 0});
    note.setColor(kSoft);
}

// Creates the drops, the points and the BP cost. The icons and numbers are stored in the window
// and filled by UpdateWindow; the captions and the point icon stay as built.
void AddRewards(BossStageInfoWindow& window, engine::GameObject& card) {
    AddCaption(card, "RewardCaption", StageListCaptions::kBossRewards, 26, {0, -96, 0}, {460, 0});
    // The weapon takes the place one step of 150 to the left of the first item, which sits at 0.
    window.m_DropWeapon = DropIconSlot::Build(card, DropIconSlot::Kind::Weapon, "DropWeapon", -150, -176);
    // Item i goes to i * 150, so items 0 and 1 stand at 0 and 150. The card's right edge is at
    // 280, which limits how many fit in this row.
    for (size_t i = 0; i < window.m_DropItems.size(); ++i)
        window.m_DropItems[i] =
            DropIconSlot::Build(card, DropIconSlot::Kind::Item, "DropItem" + std::to_string(i),
                                static_cast<float>(i) * 150.f, -176);
    WindowParts::AddSprite(card, {.name = "PointIcon",
                                  .sprite = "result_point",
                                  .size = {40, 40},
                                  .position = {-196, -300, 0},
                                  .depth = 3});
    // The texts "x0" here and "-0" below have the same form that UpdateWindow writes, and hold
    // only until the first stage is shown.
    window.m_DropPointLabel = &WindowParts::AddLabel(card, {.name = "DropPoint",
                                                            .text = "x0",
                                                            .fontSize = 30,
                                                            .position = {-100, -300, 0},
                                                            .depth = 4,
                                                            .size = {150, 0}});
    // Keeps the number starting next to the point icon however many digits it has.
    window.m_DropPointLabel->setAlignment(engine::HAlign::Left);
    AddCaption(card, "CostCaption", StageListCaptions::kBossCost, 24, {80, -300, 0}, {130, 0});
    window.m_NeedBPLabel = &WindowParts::AddLabel(card, {.name = "NeedBP",
                                                         .text = "-0",
                                                         .fontSize = 30,
                                                         .position = {186, -300, 0},
                                                         .depth = 4,
                                                         .size = {80, 0}});
    for (engine::Label* label : {window.m_DropPointLabel, window.m_NeedBPLabel}) {
        label->setBold(true);
        label->setColor(engine::Color::white());
        label->setShadow(true);
    }
}

// The button itself knows nothing of the cost and stays clickable with too little BP; ClickEnter
// makes that check.
void AddEnterButton(BossStageInfoWindow& window, engine::GameObject& card) {
    engine::GameObject& enter = WindowParts::AddButton(
        card, {.name = "EnterBtn", .size = {280, 84}, .position = {0, -376, 0}, .depth = 4});
    if (engine::Label* caption = WindowParts::CaptionOf(enter)) {
        StageListCaptions::Attach(*caption, StageListCaptions::kBossEnter);
        caption->setFontSize(34);
    }
    enter.getComponent<engine::Button>()->addOnClick([&window] { window.ClickEnter(); });
}

}  // namespace

engine::GameObject& BossStageInfoWindow::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = uiRoot.createChild("BossStageInfoWindow");
    auto& window = root.addComponent<BossStageInfoWindow>();
    Main::Register(Main::m_BossStageInfoWindow, window);

    // Opening and closing switch this panel, not the root, so the window component and its Main
    // pointer remain in place while hidden.
    engine::GameObject& panel = root.createChild("Panel");
    panel.addComponent<engine::Panel>().setDepth(kPanelDepth);
    window.m_MainPanel = &panel;
    // One depth below the panel, 469 against 470, so it covers what lies behind without covering
    // the card. As a child of the panel it appears and disappears with it.
    WindowParts::AddBlockingBackdrop(panel, 0.6f, kPanelDepth - 1);
    engine::GameObject& card = panel.createChild("Card");
    card.setLocalPosition({0, 31, 0});
    WindowParts::AddSlicedSprite(card, {.name = "Frame", .sprite = "ui_card_solid", .size = {560, 880}});

    // The sections share only the card and the window's pointers, and each places its parts by
    // fixed positions on the card, from the header at 404 down to the enter button at -376.
    AddHeader(window, card);
    AddBossStage(window, card);
    AddRewards(window, card);
    AddEnterButton(window, card);
    // Matches m_isVisible, which starts false; the first OpenWindow turns both on.
    panel.setActive(false);
    return root;
}
