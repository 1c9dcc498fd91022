// The stage clear banner and the boss reward window: a gold ribbon over a card; the reward window
// lists the drop weapon, the first two drop items and the point reward.
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "game/battle/BattleCaptions.h"
#include "game/battle/BossStageRewardWindow.h"
#include "game/battle/NormalStageClearWindow.h"
#include "game/battle/ResultWindowParts.h"
#include "game/core/Main.h"
#include "game/core/WindowParts.h"

namespace {
// Shared by both panels; StageManager opens one or the other according to the stage type.
constexpr int kPanelDepth = 590;
constexpr float kSlotY = 10;
// Distance between neighbouring slots of the reward row, which has its weapon at -150 and its
// items at 0 and 150.
constexpr float kSlotGap = 150;
}  // namespace

engine::GameObject& NormalStageClearWindow::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = uiRoot.createChild("NormalStageClearWindow");
    auto& window = root.addComponent<NormalStageClearWindow>();
    // Registered so that StageManager can reach the window through Main to open and close it.
    Main::Register(Main::m_NormalStageClearWindow, window);
    // The call returns the card to build on and is also handed m_MainPanel to fill in; that
    // pointer is used without a test at the end of this method.
    engine::GameObject& card =
        ResultWindowParts::AddCardPanel(root, kPanelDepth, 0.35f, {480, 250}, 120, window.m_MainPanel);
    WindowParts::AddSprite(
        card,
        {.name = "Stars", .sprite = "result_stars", .size = {300, 110}, .position = {0, 125, 0}, .depth = 5});
    ResultWindowParts::AddRibbon(card, "result_ribbon_gold", BattleCaptions::kStageClear, -10, 520);
    // Only the panel is switched off. The root and its window component stay active, ready for
    // OpenWindow.
    window.m_MainPanel->setActive(false);
    return root;
}

// Lays out the reward window with its slots and point label still without rewards. The pointers
// kept in the window are what later code needs to fill them, so a slot or label added here must be
// stored there too.
engine::GameObject& BossStageRewardWindow::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = uiRoot.createChild("BossStageRewardWindow");
    auto& window = root.addComponent<BossStageRewardWindow>();
    Main::Register(Main::m_BossStageRewardWindow, window);
    engine::GameObject& card =
        ResultWindowParts::AddCardPanel(root, kPanelDepth, 0.6f, {540, 520}, 40, window.m_MainPanel);
    WindowParts::AddSprite(
        card,
        {.name = "Stars", .sprite = "result_stars", .size = {300, 110}, .position = {0, 334, 0}, .depth = 5});
    ResultWindowParts::AddRibbon(card, "result_ribbon_gold", BattleCaptions::kBossDefeated, 260, 520);

    engine::Label& heading = WindowParts::AddLabel(
        card, {.name = "Rewards", .fontSize = 30, .position = {0, 140, 0}, .depth = 3, .size = {440, 0}});
    heading.setColor(engine::Color::rgb255(255, 236, 170));
    heading.setBold(true);
    // The label is created without text; its wording comes from the attached caption.
    BattleCaptions::Attach(heading, BattleCaptions::kRewards);

    window.m_DropWeaponSlot =
        DropIconSlot::Build(card, DropIconSlot::Kind::Weapon, "DropWeapon", -kSlotGap, kSlotY);
    // Runs over the array's own size, so the slots always match the window's list. Item i sits at
    // i x 150; a third item would land at 300, past the half width of 270 of this 540 wide card.
    for (size_t i = 0; i < window.m_DropItemListSlot.size(); ++i)
        window.m_DropItemListSlot[i] =
            DropIconSlot::Build(card, DropIconSlot::Kind::Item, "DropItem" + std::to_string(i),
                                static_cast<float>(i) * kSlotGap, kSlotY);

    // The plate, the icon and the number are separate children of the card that share y = -170; to
    // move the row, change all three.
    WindowParts::AddSlicedSprite(
        card,
        {.name = "PointRow", .sprite = "ui_row", .size = {300, 84}, .position = {0, -170, 0}, .depth = 1});
    WindowParts::AddSprite(card, {.name = "PointIcon",
                                  .sprite = "result_point",
                                  .size = {52, 52},
                                  .position = {-80, -170, 0},
                                  .depth = 2});
    window.m_DropPointLabel = &WindowParts::AddLabel(card, {.name = "Point",
                                                            .text = "x0",
                                                            .fontSize = 34,
                                                            .position = {30, -170, 0},
                                                            .depth = 3,
                                                            .size = {170, 0}});
    window.m_DropPointLabel->setBold(true);
    window.m_DropPointLabel->setShadow(true);
    // Keeps the start of the number beside the icon however many digits it has.
    window.m_DropPointLabel->setAlignment(engine::HAlign::Left);
    window.m_MainPanel->setActive(false);
    return root;
}
