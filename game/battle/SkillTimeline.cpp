/*
 * Gives the skills their common frame: Begin raises the attacking flag, At and After queue steps
 * as delayed calls of the tween manager, and End lowers the flag. A skill that calls Begin must
 * reach End, because SkillSlot refuses to fire while the flag is up. The class keeps no state of
 * its own; it works on the managers in Main, and a call whose manager is null has no effect or
 * yields 0 or false.
 */
#include "game/battle/SkillTimeline.h"

#include "engine/app/Engine.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/model/Model.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Sprite.h"
#include "game/battle/EffectFlash.h"
#include "game/battle/EffectPack.h"
#include "game/battle/MonsterCharManager.h"
#include "game/battle/MyCharManager.h"
#include "game/battle/MyStat.h"
#include "game/core/Main.h"
#include "game/core/SFXManager.h"
#include "game/core/WindowParts.h"

namespace {
constexpr int kEffectDepth = 40;
constexpr float kBurstSeconds = 0.35f;
constexpr float kPulseSeconds = 0.5f;

void SetCharacterSpeed(float speed) {
    if (!Main::m_MyCharManager) return;
    if (engine::Model* model = Main::m_MyCharManager->EnsureModel()) model->setSpeed(speed);
}
}  // namespace

float SkillTimeline::TimeFactor() {
    return MyStat::HasPetPassive(kFastSkillPassive) ? kFastTimeFactor : 1.f;
}

void SkillTimeline::Begin(int index) {
    if (Main::m_MyCharManager) Main::m_MyCharManager->SetAnimation("skill" + std::to_string(index));
    if (Main::m_MyStat) Main::m_MyStat->m_isAttacking = true;
    // A speed of 1.2 cuts the animation to about 0.83 of its length, close to the 0.8 by which the
    // steps are scaled.
    if (MyStat::HasPetPassive(kFastSkillPassive)) SetCharacterSpeed(kFastAnimationSpeed);
}

void SkillTimeline::End() {
    if (Main::m_MyStat) Main::m_MyStat->m_isAttacking = false;
    if (MyStat::HasPetPassive(kFastSkillPassive)) SetCharacterSpeed(1.f);
}

void SkillTimeline::At(engine::Component& owner, float seconds, std::function<void()> step) {
    // The factor is taken when the step is queued; a pet change afterwards does not move steps
    // already waiting.
    After(owner, seconds * TimeFactor(), std::move(step));
}

void SkillTimeline::After(engine::Component& owner, float seconds, std::function<void()> step) {
    // Steps usually capture their skill by pointer, so the call is tied to the owner's object and
    // is dropped with it instead of running on a dead component.
    engine::Engine::current()
        .tweens()
        .delayedCall(seconds, std::move(step), &owner.gameObject())
        .runWhileInactive();
}

float SkillTimeline::Attack() {
    return Main::m_MyStat ? static_cast<float>(Main::m_MyStat->GetRealAttackStr()) : 0.f;
}

bool SkillTimeline::RollCritical() {
    return Main::m_MyStat && Main::m_MyStat->isCritical();
}

void SkillTimeline::HitWithCritical(float damage, std::string_view effect, std::string_view sound) {
    // One roll per call. A critical turns 150 damage into 300 and replaces the effect and sound
    // the caller passed.
    if (RollCritical())
        Hit(2.f * damage, "hit-yellow-1", "SwordHitCritical_4");
    else
        Hit(damage, effect, sound);
}

void SkillTimeline::Hit(float damage, std::string_view effect, std::string_view sound) {
    if (Main::m_MonsterCharManager) Main::m_MonsterCharManager->AddDamage(damage, effect, sound, false);
}

void SkillTimeline::PlaySound(std::string_view name) {
    if (Main::m_SFXManager) Main::m_SFXManager->PlaySound(name);
}

void SkillTimeline::Retrigger(engine::GameObject* effect) {
    EffectPack::Retrigger(effect);
}

void SkillTimeline::Show(engine::GameObject* effect, bool shown) {
    if (effect) effect->setActive(shown);
}

engine::GameObject& SkillTimeline::AddEffect(engine::GameObject& parent, const std::string& name,
                                             const std::string& sprite, engine::Vec2 size,
                                             engine::Vec3 position, bool pulse) {
    engine::Sprite& s = WindowParts::AddSprite(
        parent, {.name = name, .sprite = sprite, .size = size, .position = position, .depth = kEffectDepth});
    engine::GameObject& effect = s.gameObject();
    auto& flash = effect.addComponent<EffectFlash>();
    flash.m_Style = pulse ? EffectFlash::Style::Pulse : EffectFlash::Style::Burst;
    flash.m_Duration = pulse ? kPulseSeconds : kBurstSeconds;
    // Starts hidden with its style and duration already set, so the first Retrigger plays it
    // correctly.
    effect.setActive(false);
    return effect;
}
