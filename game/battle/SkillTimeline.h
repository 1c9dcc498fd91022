#pragma once
// What the four skills share: the start and end of a skill on the character, timer steps counted from
// the start that run whatever happens to the stage (also while the battle screen is hidden), the hits
// on the enemy and the skill effects.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

class SkillTimeline {
  public:
    static constexpr int kFastSkillPassive = 5;  // timeline x 0.8, animation x 1.2
    static constexpr float kFastTimeFactor = 0.8f;
    static constexpr float kFastAnimationSpeed = 1.2f;

    // 0.8 with the active pet's fast-skill passive, else 1.
    static float TimeFactor();
    // Plays "skill<index>" on the character, raises MyStat.m_isAttacking and speeds the animation up
    // with the fast-skill passive.
    static void Begin(int index);
    // Clears m_isAttacking and gives the animation its normal speed back with the passive.
    static void End();
    // Runs `step` `seconds` x TimeFactor() after now; dropped only when `owner`'s object is destroyed.
    static void At(engine::Component& owner, float seconds, std::function<void()> step);
    // Runs `step` `seconds` after now (no time factor), on the same terms.
    static void After(engine::Component& owner, float seconds, std::function<void()> step);

    // The player's attack right now (0 without the stat holder).
    static float Attack();
    // The 7 % critical roll of the player (false without the stat holder).
    static bool RollCritical();
    // A hit on the enemy: doubled on a critical roll with the critical effect and sound, else the
    // given ones. Skill hits never use the critical number style.
    static void HitWithCritical(float damage, std::string_view effect, std::string_view sound);
    static void Hit(float damage, std::string_view effect, std::string_view sound);
    static void PlaySound(std::string_view name);
    // Switches an effect off and on (null ignored) / shows or hides it.
    static void Retrigger(engine::GameObject* effect);
    static void Show(engine::GameObject* effect, bool shown);

    // A hidden effect sprite under parent: a burst that fades by itself or a pulse that lasts while
    // shown.
    static engine::GameObject& AddEffect(engine::GameObject& parent, const std::string& name,
                                         const std::string& sprite, engine::Vec2 size, engine::Vec3 position,
                                         bool pulse);
};
