#pragma once
// The fighters' stage inside the battle screen: the character and enemy model roots with their
// managers, the hit, guard, stun and dash effects, and the attack control (a tap anywhere on the
// field below the bars and above the skill buttons starts a normal attack).
namespace engine {
class GameObject;
}

class BattleField {
  public:
    // Builds the field under the stage window's main panel (under uiRoot when there is no stage
    // window) and fills Main::m_MyCharManager, Main::m_MonsterCharManager and Main::m_PetCharManager.
    // Creates no model: the battle creates them when it starts.
    static engine::GameObject& Build(engine::GameObject& uiRoot);
};
