#pragma once
// The active pet beside the character: follows the profile's selected pet in the battle states that
// show it (sliding the old model out and the new one in), plays its animations and runs its attacks,
// bursts of hits whose total is the attack of all owned pets, with element bonuses and the heal of
// passive 0.
#include <string_view>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "game/core/RegisteredComponent.h"

namespace engine {
class GameObject;
class Model;
}  // namespace engine
class CharSortOrderController;

class PetCharManager : public RegisteredComponent {
  public:
    static constexpr float kSlideOutX = -158.f;
    static constexpr float kSlideSeconds = 1.f;
    static constexpr float kFirstSpawnDelay = 0.1f;
    static constexpr float kHitGap = 0.5f;
    static constexpr int kHealPassive = 0;
    static constexpr int kFirstElementPassive = 13;
    static constexpr int kElementCount = 5;
    static constexpr float kElementBonusPercent = 20.f;

    // Parent of the pet model, x scale -1 so the creature (drawn facing left) faces the enemy.
    engine::GameObject* m_ModelingRoot = nullptr;
    // Pet table index of the model shown (and of the pet set up in PetStat); -1 none.
    int m_CurShowPetModelIndex = -1;
    CharSortOrderController* m_CharSortOrderController = nullptr;
    // The pet model; null when none is shown.
    engine::Model* m_Animator = nullptr;
    // The HP the pet's hits have taken off enemies since the game started (what the pet did in the
    // fights, for the soak run and the tests).
    double m_DamageDealt = 0;

    // Creates the object "PetChar" at `position` under parent with its model root, this component and
    // its draw-order controller, and fills Main::m_PetCharManager.
    static PetCharManager& Build(engine::GameObject& parent, engine::Vec3 position);

    // Shows the pet of m_CurShowPetModelIndex and sets it up in PetStat; -1 (or an index the pet table
    // lacks, logged) clears PetStat and shows nothing.
    void Spawn_Pet();
    // No pet shown (-1) and the model removed at once; PetStat keeps its numbers until the next spawn.
    void RemoveInstant();
    // Plays a named state of the pet model, if one is shown.
    void SetAnimation(std::string_view _AniName);
    // The attack tick of every PLAYING frame: starts a burst once the pet's interval has passed since
    // its last attack. Nothing without a pet or with a base interval of 0.
    void PetAttack();
    // One burst: m_AttackCnt times the "attack" animation, 0.5 s, a hit of the total attack / count
    // (+20 % by the passive of the enemy's element) and, with passive 0, the player's heal.
    engine::Routine PetAttackLoop();

  protected:
    void Update() override;

  private:
    static bool isFollowingState();
    void FollowSelection();
    void RemoveModel();
    void StrikeOnce(int hitCount);
};
