#pragma once
// Creates the battle's stat holders under the scene's managers and fills their registry slots:
// MyStat, WeaponStat, PetStat, AngelStat, AngelCharManager, EnemyStat.
namespace engine {
class GameObject;
}

class BattleStats {
  public:
    static engine::GameObject& Build(engine::GameObject& managers);
};
