#pragma once
// The enemy side of a battle: creating the enemy (model under m_ModelingRoot, stats, HP bar),
// damage taken and death, the boss attack on its fixed interval with the guard (god mode) and the
// stun marks. Every hit on the enemy from any source goes through AddDamage, which acts only while
// the stage is PLAYING.
#include <string>
#include <string_view>

#include "game/core/RegisteredComponent.h"

namespace engine {
class GameObject;
class Model;
}  // namespace engine
class EffectPack;

class MonsterCharManager : public RegisteredComponent {
  public:
    static constexpr float kDelayAttackTime = 0.5f;
    static constexpr float kGodModeTime = 10.f;
    static constexpr int kGuardChancePercent = 3;  // a draw 0..99 at or below 2
    static constexpr int kRankingBossLevel = 100;
    static constexpr int kRankingBossFirstIndex = 42;

    engine::GameObject* m_ModelingRoot = nullptr;
    EffectPack* m_HitEffectPack = nullptr;
    engine::GameObject* m_GuardEffectObj = nullptr;
    engine::GameObject* m_StunEffectObj = nullptr;
    // The model created by the last spawn; null when none is shown.
    engine::Model* m_Animator = nullptr;

    ~MonsterCharManager() override;

    void CreateNormalMonster();
    void CreateNormalBossMonster();
    void CreateSpecialBossMonster();
    void CreateRankingBossMonster();
    void CreateRankingBossMonster2();
    // Creates creature _MonsterIndex (pet table position) at _MonsterLevel: model, animation
    // "appear", enemy stats, element, HP bar; ends god mode and stun. A missing row logs and spawns
    // nothing.
    void Spawn_Monster(int _MonsterIndex, int _MonsterLevel);
    // Removes the enemy model (every child of m_ModelingRoot) at once.
    void RemoveInstant();
    // Space kept between a creature's picture and the right edge.
    static constexpr float kFieldEdgeMargin = 8.f;
    // How far a large creature may step towards the hero before it is made smaller.
    static constexpr float kMaxStepLeft = 80.f;
    // Moves the creature towards the hero, then scales it down about its feet, when its picture
    // reaches past the canvas's right edge; never back until the next spawn, so a swinging tail
    // settles the place and size once.
    void FitInField();

    // A hit on the enemy; ignored outside PLAYING and while god mode is on. The ranking boss 2 total
    // counts the whole hit before the HP is lowered. A killing hit switches the stage to SUCCESS.
    void AddDamage(float _Damage, std::string_view _HitEffectName = "hit-line-2",
                   std::string_view _HitSound = "SwordHit_1", bool _isCritial = false);
    // The enemy's attack tick (every frame of PLAYING): every 3.5 s a boss may raise its guard and
    // strikes 0.5 s after its attack animation starts.
    void BossAttack();
    // The delayed strike of a boss attack: the enemy's attack on the player.
    void DelayAttack();
    void StartGodMode();
    void EndGodMode();
    void StartStun();
    void EndStun();
    // Plays a named state of the enemy model (nothing when no model is shown).
    void SetAnimation(std::string_view _AniName);

    // Whether an enemy with HP is present.
    bool isEnemyAlive() const;

  protected:
    // Keeps the creature's picture inside the field as its animation moves it.
    void Update() override { FitInField(); }

  private:
    bool isBossGuardSkipped() const;
};
