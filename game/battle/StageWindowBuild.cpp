// The layout of the battle screen: player bars top-left, the enemy's bar top-right, the stage bar
// and the BP slots below them, the time bar and ranking labels in the middle of the top band, the
// boss warning across the screen, the boss and lobby buttons, and four skill frames at the bottom.
#include <string>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "game/battle/BPBar.h"
#include "game/battle/DamageTextManager.h"
#include "game/battle/DropItemManager.h"
#include "game/battle/MonsterHPBar.h"
#include "game/battle/MyHPBar.h"
#include "game/battle/MyStageSkillManager.h"
#include "game/battle/RewardTextManager.h"
#include "game/battle/StageBar.h"
#include "game/battle/StageWindow.h"
#include "game/core/Main.h"
#include "game/core/WindowParts.h"
#include "game/ui/ButtonScale.h"
#include "game/ui/MyPanelManager.h"
#include "game/ui/SelfDisable.h"

namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
// Both constants go to WindowParts::AnchorTo for the groups tied to a screen edge. The
// damage-number roots and the boss warning are not anchored and keep plain positions.
constexpr auto Top = engine::ScreenAnchor::Edge::Top;
constexpr auto Bottom = engine::ScreenAnchor::Edge::Bottom;

// These depths fix the stacking of the screen's panels: background at -50, HUD at 50, the
// HP-change pop-ups at 55 and the boss warning from 60. The warning has two panels and adds their
// index, so it takes 60 and 61. Sprite depths such as 1 to 9 further down only order things inside
// one panel.
constexpr int kBackgroundPanelDepth = -50;
constexpr int kHudPanelDepth = 50;
constexpr int kWarningPanelDepth = 60;
constexpr int kPopUpPanelDepth = 55;

// Both captions list their languages in the same order: Korean, English, Japanese, Simplified
// Chinese, Traditional Chinese, Spanish. WindowParts::Text is asked for one of them while the
// screen is being built.
const Caption kBossWarningText = {"보스 출현!", "BOSS INCOMING!", "ボス出現！",
                                  "首领来袭！", "首領來襲！",     "¡LLEGA EL JEFE!"};
const Caption kBossButtonText = {"보스", "BOSS", "ボス", "首领", "首領", "JEFE"};

// A bar: a frame, an optional trailing fill and a front fill growing from the left edge.
struct Bar {
    // The pointers only refer to parts in the object tree, so a Bar can be copied and dropped once
    // its values are handed to a component. The two sprites are the foregrounds of the two
    // sliders, and back stays null unless AddBar is called with withBack.
    engine::Slider* front = nullptr;
    engine::Slider* trail = nullptr;
    engine::Sprite* frontSprite = nullptr;
    engine::Sprite* trailSprite = nullptr;
    engine::Sprite* back = nullptr;
};

// Makes one fill layer: a holder object with the slider on it and the coloured sprite below. The
// sprite is placed half the width left of the bar's centre, for example at x -100 for a 200-wide
// bar, and the slider is told that full width so that value 1 means a full bar. A bar that should
// begin empty has to be reset by the caller.
engine::Slider& AddFill(GameObject& bar, const std::string& name, Vec2 size, Color color, int depth) {
    GameObject& holder = bar.createChild(name);
    auto& slider = holder.addComponent<engine::Slider>();
    engine::Sprite& fill = WindowParts::AddSlicedSprite(holder, {.name = name + "Fill",
                                                                 .sprite = "hud_bar_fill",
                                                                 .size = size,
                                                                 .position = {-size.x / 2, 0, 0},
                                                                 .depth = depth});
    fill.setColor(color);
    slider.setForeground(&fill, size.x);
    slider.setValue(1);
    return slider;
}

// Builds the layers from back to front: frame 1, optional back 2, trail 3, front 4, shine 5.
// Labels laid over a bar use depth 8 and so stay readable. The frame is 10 larger than the fill in
// both directions, which leaves a border of 5 on each side. The trail is made for every bar, so
// callers without a use for it switch its object off.
Bar AddBar(GameObject& parent, const std::string& name, Vec2 size, Vec3 centre, Color front, Color trail,
           bool withBack) {
    GameObject& bar = parent.createChild(name);
    bar.setLocalPosition(centre);
    Bar made;
    WindowParts::AddSlicedSprite(
        bar, {.name = "Frame", .sprite = "hud_bar_frame", .size = {size.x + 10, size.y + 10}, .depth = 1});
    const Vec2 inner{size.x, size.y};
    // Only the enemy's HP bar asks for this layer. It sits under both fills, so it shows where
    // they have shrunk away.
    if (withBack)
        made.back = &WindowParts::AddSlicedSprite(
            bar, {.name = "Back", .sprite = "hud_bar_fill", .size = inner, .depth = 2});
    made.trail = &AddFill(bar, "Trail", inner, trail, 3);
    made.front = &AddFill(bar, "Front", inner, front, 4);
    // AddFill has already set the foregrounds, so both sprites can be read back from the sliders
    // here.
    made.trailSprite = made.trail->foreground();
    made.frontSprite = made.front->foreground();
    WindowParts::AddSlicedSprite(bar,
                                 {.name = "Shine", .sprite = "hud_bar_shine", .size = inner, .depth = 5});
    return made;
}

// The shared look of the HUD texts: bold, shadowed, depth 8. A width of 240 applies unless the
// caller passes another.
engine::Label& AddHudLabel(GameObject& parent, const std::string& name, float fontSize, Vec3 position,
                           Color color, engine::HAlign align = engine::HAlign::Center, float width = 240) {
    engine::Label& label = WindowParts::AddLabel(
        parent, {.name = name, .fontSize = fontSize, .position = position, .depth = 8, .size = {width, 0}});
    label.setBold(true);
    label.setColor(color);
    label.setShadow(true, Color{0.05f, 0.03f, 0.1f, 0.85f});
    label.setAlignment(align);
    // The pivot follows the alignment, so position names the edge the text starts or ends at. A
    // left-aligned label at x -114 begins at -114 and grows to the right, whatever its length.
    // Centred labels keep the pivot they were made with.
    if (align == engine::HAlign::Left) label.setPivot({0, 0.5f});
    if (align == engine::HAlign::Right) label.setPivot({1, 0.5f});
    return label;
}

// A pop-up gets a panel of its own so that its alpha can change without touching the rest of the
// HUD. The panel object is returned and the label comes back through the reference, which lets the
// caller fill two fields in one call.
GameObject& AddPopUp(GameObject& parent, const std::string& name, Vec3 position, Color color,
                     engine::Label*& label) {
    GameObject& panel = parent.createChild(name);
    panel.setLocalPosition(position);
    panel.addComponent<engine::Panel>().setDepth(kPopUpPanelDepth);
    label = &AddHudLabel(panel, name + "Label", 26, {0, 0, 0}, color, engine::HAlign::Left, 140);
    // Alpha 0 keeps the pop-up unseen while its object stays active. To show it, the panel's alpha
    // has to be raised.
    panel.getComponent<engine::Panel>()->setAlpha(0);
    return panel;
}

// Builds the player's level badge, HP and MP bars and the two HP pop-ups, and hands each changing
// part to the MyHPBar component on the group's root.
void BuildMyHPBar(GameObject& hud) {
    GameObject& root = hud.createChild("MyHPBar");
    root.setLocalPosition({-200, 456, 0});
    WindowParts::AnchorTo(root, Top);
    auto& bar = root.addComponent<MyHPBar>();
    Main::Register(Main::m_MyHPBar, bar);
    WindowParts::AddSprite(root, {.name = "LevelBadge",
                                  .sprite = "hud_level_badge",
                                  .size = {78, 78},
                                  .position = {-78, -6, 0},
                                  .depth = 6});
    bar.m_LevelLabel = &AddHudLabel(root, "Level", 28, {-78, -8, 0}, Color::rgb255(255, 246, 214));
    WindowParts::AddLabel(root, {.name = "LvCaption",
                                 .text = "Lv",
                                 .fontSize = 16,
                                 .position = {-78, 20, 0},
                                 .depth = 8,
                                 .size = {60, 0}})
        .setColor(Color::rgb255(255, 220, 140));
    // HP and MP have different widths but share a left edge: 70 - 200 / 2 = -30 and 58 - 176 / 2 =
    // -30. When resizing one bar, shift its centre by half the change to keep them flush.
    const Bar hp = AddBar(root, "HP", {200, 24}, {70, 6, 0}, Color::rgb255(226, 58, 70),
                          Color::rgb255(255, 214, 214), false);
    bar.m_HPBar = hp.front;
    bar.m_HPBarLerp = hp.trail;
    bar.m_HPLabel = &AddHudLabel(root, "HPValue", 20, {70, 6, 0}, Color::white());
    const Bar mp = AddBar(root, "MP", {176, 14}, {58, -24, 0}, Color::rgb255(72, 150, 255),
                          Color::rgb255(196, 226, 255), false);
    bar.m_MPBar = mp.front;
    bar.m_MPBarLerp = mp.trail;
    // The green and the red pop-up occupy the same spot over the right part of the HP bar, so
    // showing both at once would overlap them.
    bar.m_AddHPPanel = &AddPopUp(root, "AddHP", {128, 16, 0}, Color::rgb255(120, 255, 140), bar.m_AddHPLabel);
    bar.m_MinHPPanel = &AddPopUp(root, "MinHP", {128, 16, 0}, Color::rgb255(255, 96, 96), bar.m_MinHPLabel);
}

// Builds the enemy's name plate, element rune, layered HP bar and bar counter, then hides the
// group. The component is registered before that, so Main::m_MonsterHPBar is filled even while
// nothing is shown.
void BuildMonsterHPBar(GameObject& hud) {
    GameObject& root = hud.createChild("MonsterHPBar");
    root.setLocalPosition({140, 450, 0});
    WindowParts::AnchorTo(root, Top);
    auto& bar = root.addComponent<MonsterHPBar>();
    Main::Register(Main::m_MonsterHPBar, bar);
    // Room for two lines: a long boss name with its kind (Spanish) wraps rather than shrinking away.
    WindowParts::AddSprite(root, {.name = "NamePlate",
                                  .sprite = "hud_name_plate",
                                  .size = {300, 58},
                                  .position = {22, 46, 0},
                                  .depth = 1});
    bar.m_MonsterNameLabel = &AddHudLabel(root, "Name", 22, {-114, 46, 0}, Color::rgb255(255, 240, 210),
                                          engine::HAlign::Left, 270);
    bar.m_MonsterNameLabel->setMultiLine(true);
    // The text box has to stay inside the name plate. The plate spans x -128 to 172 and is 58
    // high; the label starts at -114, ends at 156 and is 48 high.
    bar.m_MonsterNameLabel->setSize({270, 48});
    bar.m_ElementSprite = &WindowParts::AddSprite(
        root,
        {.name = "Element", .sprite = "rune_fire", .size = {44, 44}, .position = {-108, 0, 0}, .depth = 6});
    // This bar passes on its sprites as well as its sliders, and is the one with a back layer,
    // because MonsterHPBar holds front, trail and back sprites in separate fields.
    const Bar hp = AddBar(root, "HP", {208, 26}, {20, 0, 0}, Color::rgb255(237, 28, 36),
                          Color::rgb255(246, 150, 121), true);
    bar.m_FrontHPBar = hp.front;
    bar.m_FrontHPBarLerp = hp.trail;
    bar.m_FrontHPBarSprite = hp.frontSprite;
    bar.m_FrontHPLerpBarSprite = hp.trailSprite;
    bar.m_BackHPBarSprite = hp.back;
    bar.m_LeftHPLabel = &AddHudLabel(root, "HPValue", 20, {20, 0, 0}, Color::white());
    // The counter starts just right of the bar: the fill ends at 20 + 104 = 124, its frame at 129,
    // and the left-aligned text begins at 130.
    bar.m_LeftHPBarCntLabel = &AddHudLabel(root, "BarCount", 26, {130, -2, 0}, Color::rgb255(255, 236, 120),
                                           engine::HAlign::Left, 60);
    bar.m_LeftHPBarCntLabel->setDepth(9);
    // The whole group starts inactive, including the MonsterHPBar component on it, so it must be
    // activated from elsewhere when an enemy is to be shown.
    root.setActive(false);
}

// Builds the stage name and progress display. The plate and the progress bar hang under Frame,
// while the two labels hang directly under the root, so hiding the frame leaves the labels alone.
// Unlike the other bars this one is not registered in Main here; the caller keeps the returned
// reference in the window.
StageBar& BuildStageBar(GameObject& hud) {
    GameObject& root = hud.createChild("StageBar");
    root.setLocalPosition({16, 368, 0});
    WindowParts::AnchorTo(root, Top);
    auto& bar = root.addComponent<StageBar>();
    GameObject& frame = root.createChild("Frame");
    bar.m_Frame = &frame;
    WindowParts::AddSprite(
        frame,
        {.name = "Plate", .sprite = "hud_stage_plate", .size = {300, 70}, .position = {0, 4, 0}, .depth = 1});
    bar.m_StageNameLabel = &AddHudLabel(root, "StageName", 22, {0, 20, 0}, Color::rgb255(255, 240, 200),
                                        engine::HAlign::Center, 286);
    const Bar progress = AddBar(frame, "Progress", {200, 14}, {-20, -10, 0}, Color::rgb255(120, 220, 110),
                                Color::rgb255(60, 110, 60), false);
    // Stage progress uses no trailing fill, so the one AddBar made is switched off.
    progress.trail->gameObject().setActive(false);
    bar.m_ProgressBar = progress.front;
    // AddFill leaves every slider full; progress has to begin at 0.
    bar.m_ProgressBar->setValue(0);
    frame.setActive(false);
    bar.m_ProgressLabel =
        &AddHudLabel(root, "Progress%", 18, {88, -10, 0}, Color::white(), engine::HAlign::Left, 60);
    return bar;
}

// The indicator's component sits on the window's always-active root, so battle points regenerate
// while the battle screen is closed too; its pictures live on the screen.
void BuildBPBar(GameObject& windowRoot, GameObject& hud) {
    GameObject& root = hud.createChild("BPBar");
    // Check the stage plate when moving or scaling this group. At scale 1.5 the 84-wide slot
    // strip, centred at 38.75, ends at -262 + 1.5 x (38.75 + 42) = -140.875, and the plate begins
    // at 16 - 150 = -134, which leaves about 7 units between them.
    root.setLocalPosition({-262, 370, 0});
    WindowParts::AnchorTo(root, Top);
    // Its fifth diamond ends clear of the stage plate beside it.
    root.setLocalScale({1.5f, 1.5f, 1});
    auto& bar = windowRoot.addComponent<BPBar>();
    Main::Register(Main::m_BPBar, bar);
    WindowParts::AddSprite(
        root,
        {.name = "Slots", .sprite = "slot_bg", .size = {84, 20}, .position = {38.75f, 0, 0}, .depth = 2});
    // The lit strip has the same size and position as the empty slots and lies one depth above
    // them, so each lit diamond covers its empty one. Change both sprites together.
    bar.m_CurBPSprite = &WindowParts::AddSprite(
        root,
        {.name = "CurBP", .sprite = "slot_on5", .size = {84, 20}, .position = {38.75f, 0, 0}, .depth = 3});
    // A short flash over the diamond just gained (its centre is one slot step in from the effect's
    // position), then the diamond shows again.
    GameObject& effect = root.createChild("GetBPEffect");
    WindowParts::AddSprite(effect, {.name = "Glow",
                                    .sprite = "hud_bp_glow",
                                    .size = {34, 34},
                                    .position = {BPBar::kFirstSlotX - BPBar::kSlotStep, 0, 0},
                                    .depth = 4});
    // SelfDisable carries the flash's duration, and the effect starts inactive, so activating the
    // object is what plays a flash.
    effect.addComponent<SelfDisable>().m_DisableTime = BPBar::kGainFlashSeconds;
    effect.setActive(false);
    bar.m_GetBPEffect = &effect;
    const Bar gauge = AddBar(root, "Gauge", {72, 4}, {38.75f, -16, 0}, Color::rgb255(130, 220, 255),
                             Color::rgb255(40, 80, 110), false);
    // The recharge gauge shows one value without a trail, so the trailing fill is hidden.
    gauge.trail->gameObject().setActive(false);
    bar.m_BPGauge = gauge.front;
    // Bold, warm and shadowed: it sits on the pale sky of most battle fields.
    engine::Label& caption = WindowParts::AddLabel(root, {.name = "BPCaption",
                                                          .text = "BP",
                                                          .fontSize = 18,
                                                          .position = {-20, 0, 0},
                                                          .depth = 8,
                                                          .size = {34, 0}});
    caption.setBold(true);
    caption.setColor(Color::rgb255(255, 214, 90));
    caption.setShadow(true, Color{0.12f, 0.05f, 0.2f, 0.9f});
}

// Builds the time bar, the play-time label and the total-damage label. All three are centred at
// the same height, 294, and start hidden, so showing more than one at a time makes them overlap.
void BuildTimeAndScore(GameObject& hud, StageWindow& window) {
    GameObject& timeBar = hud.createChild("LeftTimeBar");
    timeBar.setLocalPosition({0, 294, 0});
    WindowParts::AnchorTo(timeBar, Top);
    WindowParts::AddSprite(timeBar, {.name = "Clock",
                                     .sprite = "hud_timer_icon",
                                     .size = {52, 52},
                                     .position = {-196, 0, 0},
                                     .depth = 6});
    // AddBar supplies only the picture here; the slider the window drives is added to timeBar
    // further down.
    const Bar bar = AddBar(timeBar, "Time", {340, 20}, {10, 0, 0}, Color::rgb255(255, 196, 40),
                           Color::rgb255(120, 60, 20), false);
    bar.trail->gameObject().setActive(false);
    // The slider sits on the bar's own object, so showing and hiding it shows the whole bar.
    window.m_LeftTimeBar = &timeBar.addComponent<engine::Slider>();
    // The fill sprite is shared with the slider that AddBar made, and 340 repeats the bar's width
    // as the full length. Change it together with the size given to AddBar, or a full bar no
    // longer matches its frame.
    window.m_LeftTimeBar->setForeground(bar.frontSprite, 340);
    window.m_LeftTimeBar->setValue(1);
    timeBar.setActive(false);
    window.m_PlayTimeLabel = &AddHudLabel(hud, "PlayTime", 40, {0, 294, 0}, Color::rgb255(255, 250, 230));
    window.m_PlayTimeLabel->gameObject().setActive(false);
    // The box is wider than the default 240 because the figure is drawn large and can grow long
    // with its thousands separators.
    window.m_TotalDamageLabel = &AddHudLabel(hud, "TotalDamage", 42, {0, 294, 0}, Color::rgb255(255, 214, 90),
                                             engine::HAlign::Center, 420);
    window.m_TotalDamageLabel->gameObject().setActive(false);
}

// Builds the warning from two panels that get opposite actions, Left for the band and Right for
// the text with its skulls. It hangs under the main panel rather than the HUD, and its panels lie
// above the HUD and the pop-ups.
void BuildBossWarning(GameObject& mainPanel, StageWindow& window) {
    GameObject& warning = mainPanel.createChild("BossWarning");
    warning.setLocalPosition({0, 150, 0});
    window.m_BossWarningObj = &warning;
    const MyPanelManager::enum_Actions actions[2] = {MyPanelManager::enum_Actions::Left,
                                                     MyPanelManager::enum_Actions::Right};
    for (int i = 0; i < 2; ++i) {
        GameObject& panel = warning.createChild("WarningPanel" + std::to_string(i));
        panel.addComponent<engine::Panel>().setDepth(kWarningPanelDepth + i);
        auto& animator = panel.addComponent<MyPanelManager>();
        animator.m_CurAction = actions[i];
        // Only the second panel blinks, so the band behind the text keeps steady while the text
        // and skulls pulse.
        animator.m_Blink = i == 1;
        animator.m_BlinkingMinAlpha = 0.55f;
        // Slot 0 is the band and slot 1 the text. The array in StageWindow has exactly two
        // entries, so another panel needs a larger array as well as another action.
        window.m_BossWarningPanels[static_cast<size_t>(i)] = &animator;
        if (i == 0) {
            WindowParts::AddSprite(panel, {.name = "Band", .sprite = "hud_warning_band", .size = {760, 150}});
            continue;
        }
        engine::Label& text = WindowParts::AddLabel(panel, {.name = "WarningText",
                                                            .text = WindowParts::Text(kBossWarningText),
                                                            .fontSize = 54,
                                                            .depth = 2,
                                                            .size = {600, 0}});
        text.setBold(true);
        text.setColor(Color::rgb255(255, 244, 200));
        text.setShadow(true, Color{0.35f, 0, 0, 0.9f});
        WindowParts::AddSprite(panel, {.name = "SkullL",
                                       .sprite = "hud_warning_skull",
                                       .size = {64, 64},
                                       .position = {-270, 0, 0},
                                       .depth = 2});
        WindowParts::AddSprite(panel, {.name = "SkullR",
                                       .sprite = "hud_warning_skull",
                                       .size = {64, 64},
                                       .position = {270, 0, 0},
                                       .depth = 2});
    }
    // Hidden only once both panels are complete; ShowWarningEffect brings it up later.
    warning.setActive(false);
}

// Puts the sprite, the button and the press scaling on one object, with the sprite as the button's
// target. The caller still has to add the click handler and the screen anchor to the returned
// object.
GameObject& AddIconButton(GameObject& parent, const std::string& name, const std::string& sprite, Vec2 size,
                          Vec3 position) {
    engine::Sprite& art = WindowParts::AddSprite(
        parent, {.name = name, .sprite = sprite, .size = size, .position = position, .depth = 6});
    GameObject& object = art.gameObject();
    auto& button = object.addComponent<engine::Button>();
    button.setTarget(&art);
    object.addComponent<ButtonScale>();
    return object;
}

void BuildButtons(GameObject& hud, StageWindow& window) {
    GameObject& boss = AddIconButton(hud, "NormalBossBtn", "hud_boss_btn", {132, 132}, {238, -214, 0});
    engine::Label& caption = AddHudLabel(boss, "Caption", 26, {0, -46, 0}, Color::rgb255(255, 240, 200));
    caption.setText(WindowParts::Text(kBossButtonText));
    // The handler holds the window by reference. That relies on the StageWindow component sitting
    // on the root object above this button, so do not move the button to a tree that can outlive
    // the window.
    boss.getComponent<engine::Button>()->addOnClick([&window] { window.ClickBossSpawnBtn(); });
    // The boss button starts hidden, and its object is kept in the window so that it can be shown
    // and hidden. The lobby button below is visible whenever the main panel is.
    boss.setActive(false);
    WindowParts::AnchorTo(boss, Bottom);
    window.m_NormalBossBtnObj = &boss;
    GameObject& lobby = AddIconButton(hud, "LobbyBtn", "hud_lobby_btn", {64, 64}, {284, 368, 0});
    lobby.getComponent<engine::Button>()->addOnClick([&window] { window.ClickLobbyBtn(); });
    WindowParts::AnchorTo(lobby, Top);
}

void BuildSkillFrames(GameObject& hud) {
    // The slots of the four skill buttons; the skill manager fills them (its own round).
    GameObject& skills = hud.createChild("SkillButtons");
    skills.setLocalPosition({0, -392, 0});
    WindowParts::AnchorTo(skills, Bottom);
    for (int i = 0; i < 4; ++i) {
        GameObject& slot = skills.createChild("SkillSlot" + std::to_string(i));
        // The four slots are centred on the row at x -222, -74, 74 and 222. With frames 128 wide
        // and a step of 148 there is a gap of 20 between neighbours, and the row reaches 286 to
        // either side, inside the 320 of half the screen layout.
        slot.setLocalPosition({-222.f + 148.f * static_cast<float>(i), 0, 0});
        WindowParts::AddSprite(
            slot, {.name = "Frame", .sprite = "hud_skill_frame", .size = {128, 128}, .depth = 2});
    }
    // The effects get a root beside the row instead of under it, so they do not inherit the row's
    // offset of -392 or its anchor.
    MyStageSkillManager::Build(skills, hud.createChild("SkillEffects"));
}

// Creates the roots where numbers and reward lines appear and registers their managers. Two
// separate DamageTextManager objects are made: white numbers on the enemy's side at the right, red
// ones on the player's side at the left. The drop-item manager is built directly on the HUD.
void BuildFloatingTexts(GameObject& hud) {
    GameObject& enemy = hud.createChild("EnemyDamageRoot");
    enemy.setLocalPosition({150, 30, 0});
    Main::Register(Main::m_EnemyDamageTextManager, DamageTextManager::Build(enemy, Color::white()));
    GameObject& mine = hud.createChild("MyDamageRoot");
    mine.setLocalPosition({-170, 40, 0});
    Main::Register(Main::m_MyDamageTextManager, DamageTextManager::Build(mine, Color::rgb255(255, 78, 70)));
    GameObject& rewards = hud.createChild("RewardRoot");
    rewards.setLocalPosition({110, 236, 0});
    WindowParts::AnchorTo(rewards, Top);
    Main::Register(Main::m_RewardTextManager, RewardTextManager::Build(rewards));
    Main::Register(Main::m_DropItemManager, DropItemManager::Build(hud));
}
}  // namespace

// Creates the window's object tree and fills the window's fields as it goes. The component sits on
// the root, and everything visible hangs under MainPanel, which is the object that opening and
// closing switch.
engine::GameObject& StageWindow::Build(engine::GameObject& uiRoot) {
    GameObject& root = uiRoot.createChild("StageWindow");
    auto& window = root.addComponent<StageWindow>();
    Main::Register(Main::m_StageWindow, window);
    GameObject& mainPanel = root.createChild("MainPanel");
    window.m_MainPanel = &mainPanel;
    GameObject& background = mainPanel.createChild("Background");
    background.addComponent<engine::Panel>().setDepth(kBackgroundPanelDepth);
    // The sprite starts 640 wide with its right edge at x 320, so it spans -320 to 320. Because
    // the pivot set below is on the right edge, BackGroundScroll's widening extends it to the left
    // only: one second at 640 units per second makes it 1280 wide, from -960 to 320, and the
    // screen stays covered.
    engine::Sprite& bg =
        WindowParts::AddSprite(background, {.name = "BackGround",
                                            .sprite = "bg1",
                                            .size = {window.m_fBackgroundWidth, kBackgroundHeight},
                                            .position = {320, 0, 0}});
    // Tiling is what lets the width grow without stretching the picture.
    bg.setType(engine::SpriteType::Tiled);
    bg.setPivot({1, 0.5f});
    window.m_BackGroundSprite = &bg;
    GameObject& hud = mainPanel.createChild("Hud");
    hud.addComponent<engine::Panel>().setDepth(kHudPanelDepth);
    engine::Sprite& shade = WindowParts::AddSprite(
        hud, {.name = "TopShade", .sprite = "hud_top_shade", .size = {640, 300}, .position = {0, 418, 0}});
    WindowParts::AnchorTo(shade.gameObject(), Top);
    window.m_TopShade = &shade;
    BuildMyHPBar(hud);
    BuildMonsterHPBar(hud);
    window.m_StageBar = &BuildStageBar(hud);
    // This builder also takes the root, since its component must not sit under the main panel that
    // is hidden below.
    BuildBPBar(root, hud);
    BuildTimeAndScore(hud, window);
    BuildButtons(hud, window);
    BuildSkillFrames(hud);
    BuildFloatingTexts(hud);
    BuildBossWarning(mainPanel, window);
    // Only the main panel is switched off. The root stays active, so the StageWindow and BPBar
    // components on it keep running while the screen is closed.
    mainPanel.setActive(false);
    return root;
}
