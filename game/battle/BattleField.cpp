/*
 * Assembles the battle scene as a tree of objects: a field panel holding the tap area, the enemy
 * side, the pet and the player's side. Each side gets a root with a manager, an empty model root
 * and effects that start switched off, and the manager keeps pointers to those effects. Taps reach
 * the player's manager through its Main slot. The stage window has to exist before Build runs,
 * because the field is attached to that window's main panel.
 */
#include "game/battle/BattleField.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "game/battle/EffectFlash.h"
#include "game/battle/EffectPack.h"
#include "game/battle/MonsterCharManager.h"
#include "game/battle/MyCharManager.h"
#include "game/battle/PetCharManager.h"
#include "game/battle/StageWindow.h"
#include "game/core/Main.h"
#include "game/core/WindowParts.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// Between the background (-50) and the bars (50).
constexpr int kFieldPanelDepth = 0;
// Depth of the effect sprites themselves, separate from the depth of the panel that holds them.
constexpr int kEffectDepth = 40;
const Vec3 kMyCharPosition{-170, -170, 0};
const Vec3 kMonsterPosition{160, -170, 0};
// Behind the character, a little higher up the field.
const Vec3 kPetPosition{-240, -140, 0};
// The tap area: the whole width, from under the stage bar down to above the skill buttons.
const Vec3 kTapAreaCentre{0, -20, 0};
// Centred at y = -20, this covers x from -320 to 320 and y from 360 down to -400.
const Vec2 kTapAreaSize{640, 760};

// Effects grow to EffectFlash::m_EndScale (1.15); at that size they stay within the phone's width,
// the narrowest battle field.
GameObject& AddEffect(GameObject& parent, const std::string& name, const std::string& sprite, Vec2 size,
                      Vec3 position, EffectFlash::Style style, float duration) {
    engine::Sprite& s = WindowParts::AddSprite(
        parent, {.name = name, .sprite = sprite, .size = size, .position = position, .depth = kEffectDepth});
    GameObject& effect = s.gameObject();
    auto& flash = effect.addComponent<EffectFlash>();
    flash.m_Style = style;
    flash.m_Duration = duration;
    // Hidden from the start, so building the field flashes nothing.
    effect.setActive(false);
    return effect;
}

// Builds the enemy's root, registers its manager and wires the model root, hit pack, guard and
// stun effects into it.
void BuildMonsterSide(GameObject& field) {
    GameObject& root = field.createChild("MonsterChar");
    root.setLocalPosition(kMonsterPosition);
    auto& manager = root.addComponent<MonsterCharManager>();
    Main::Register(Main::m_MonsterCharManager, manager);
    manager.m_ModelingRoot = &root.createChild("ModelingRoot");

    // The four hit sprites share this parent and differ in size and duration. The largest, 280
    // wide, grows to 322 around x = 160 - 20 = 140, so its right edge reaches 301, inside the 320
    // half width.
    GameObject& hits = root.createChild("HitEffectPack");
    hits.setLocalPosition({-20, 80, 0});
    const auto burst = EffectFlash::Style::Burst;
    AddEffect(hits, "hit-line-2", "hit-line-2", {240, 240}, {0, 0, 0}, burst, 0.25f);
    AddEffect(hits, "hit-yellow-1", "hit-yellow-1", {250, 250}, {0, 0, 0}, burst, 0.3f);
    AddEffect(hits, "hit-outer-1", "hit-outer-1", {280, 280}, {0, 0, 0}, burst, 0.3f);
    AddEffect(hits, "hit-outer-2", "hit-outer-2", {220, 220}, {0, 0, 0}, burst, 0.25f);
    manager.m_HitEffectPack = &hits.addComponent<EffectPack>();
    manager.m_GuardEffectObj =
        &AddEffect(root, "GuardEffect", "fx_guard", {270, 270}, {0, 120, 0}, EffectFlash::Style::Pulse, 0.6f);
    manager.m_StunEffectObj =
        &AddEffect(root, "StunEffect", "fx_stun", {150, 80}, {0, 270, 0}, EffectFlash::Style::Pulse, 0.4f);
}

void BuildMyCharSide(GameObject& field) {
    GameObject& root = field.createChild("MyChar");
    root.setLocalPosition(kMyCharPosition);
    auto& manager = root.addComponent<MyCharManager>();
    Main::Register(Main::m_MyCharManager, manager);
    manager.m_ModelingRoot = &root.createChild("ModelingRoot");
    // This is the tightest fit on the left: centred at x = -170 - 20 = -190 and 220 * 1.15 = 253
    // wide, it reaches -316.5. Moving or enlarging it soon crosses the edge at -320.
    manager.m_DashEffect =
        &AddEffect(root, "DashEffect", "fx_dash", {220, 140}, {-20, 90, 0}, EffectFlash::Style::Burst, 0.3f);
    manager.m_HitEffect = &AddEffect(root, "HitEffect", "fx_player_hit", {220, 220}, {0, 110, 0},
                                     EffectFlash::Style::Burst, 0.25f);
}

void BuildTapArea(GameObject& field) {
    GameObject& area = field.createChild("AttackArea");
    area.setLocalPosition(kTapAreaCentre);
    auto& button = area.addComponent<engine::Button>();
    button.hitSize = kTapAreaSize;
    // The manager is looked up at each press, not captured, so the tap area can be built before
    // the player's side and a press without a manager does nothing.
    button.addOnPress([] {
        if (Main::m_MyCharManager) Main::m_MyCharManager->NormalAttack();
    });
}

}  // namespace

engine::GameObject& BattleField::Build(engine::GameObject& uiRoot) {
    // A missing window and a window without a main panel are treated alike: the field goes under
    // uiRoot.
    GameObject* stageScreen = Main::m_StageWindow ? Main::m_StageWindow->m_MainPanel : nullptr;
    GameObject& field = (stageScreen ? *stageScreen : uiRoot).createChild("BattleField");
    // Shown with the battle screen; without one it stays hidden so its tap area covers no other window.
    if (!stageScreen) field.setActive(false);
    field.addComponent<engine::Panel>().setDepth(kFieldPanelDepth);
    BuildTapArea(field);
    BuildMonsterSide(field);
    PetCharManager::Build(field, kPetPosition);
    BuildMyCharSide(field);
    return field;
}
