#pragma once
// The player's side of a battle: the character model under m_ModelingRoot, the normal attack (a tap,
// or automatically with pet passive 1), damage taken, death and revival. Acts only while the stage
// is PLAYING.
#include <string>
#include <string_view>

#include "game/core/RegisteredComponent.h"

namespace engine {
class GameObject;
class Model;
}  // namespace engine

class MyCharManager : public RegisteredComponent {
  public:
    static constexpr float kTapInterval = 0.1f;
    static constexpr float kDashGap = 0.5f;
    static constexpr float kQuickFollowUpGap = 0.3f;
    static constexpr float kAutoAttackInterval = 1.f;
    static constexpr int kCriticalChancePercent = 7;
    static constexpr const char* kModelPath = "char/hero";

    engine::GameObject* m_ModelingRoot = nullptr;
    engine::GameObject* m_DashEffect = nullptr;
    engine::GameObject* m_HitEffect = nullptr;
    float m_AutoAttackUpdateTime = 0;
    int iLastAttackIndex = -1;
    float m_fLastAttackTime = 0;
    // The character model; created under m_ModelingRoot the first time the battle needs it.
    engine::Model* m_Animator = nullptr;

    ~MyCharManager() override;

    // A normal attack: gated by PLAYING, a running skill and 0.1 s between taps; gains MP, picks a
    // swing other than the last, hits for the real attack (7 % critical, double damage).
    void NormalAttack();
    // A hit on the character; ignored outside PLAYING. 0 HP switches the stage to GAMEOVER.
    void AddDamage(float _Damage);
    // Full HP, MP 100, skill cooldowns reset; the enemy is untouched.
    void Revival();
    // Plays a named state of the character model from a normalised start point.
    void SetAnimation(std::string_view _AniName, float _NormalizedTime = 0);
    // Creates the character model under m_ModelingRoot if there is none yet.
    engine::Model* EnsureModel();
    // Puts the model back at the root's local origin.
    void ResetModelPosition();

  protected:
    void Update() override;

  private:
    bool HasAutoAttack() const;
    void PlaySwing(int swing, float gap);
    void StrikeEnemy();
    static void PlaySound(std::string_view name);
};
