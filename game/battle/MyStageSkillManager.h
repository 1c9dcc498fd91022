#pragma once
// The four skill buttons of the battle screen and the four skill components. The skill rows come from
// the skill table (row k is skill k); the buttons get them when the battle screen opens.
#include <array>

#include "game/core/RegisteredComponent.h"

class SkillSlot;
class Skill0;
class Skill1;
class Skill2;
class Skill3;
namespace engine {
class GameObject;
}

class MyStageSkillManager : public RegisteredComponent {
  public:
    static constexpr int kSkillCount = 4;

    std::array<SkillSlot*, kSkillCount> m_SkillSlot{};
    Skill0* m_Skill0 = nullptr;
    Skill1* m_Skill1 = nullptr;
    Skill2* m_Skill2 = nullptr;
    Skill3* m_Skill3 = nullptr;

    // Adds the manager to `buttons`, fills its children "SkillSlot0".."SkillSlot3" with the buttons
    // (a missing frame is logged and left out), creates the skills with their effects under
    // `effectRoot` (battle field coordinates) and fills Main::m_MyStageSkillManager.
    static MyStageSkillManager& Build(engine::GameObject& buttons, engine::GameObject& effectRoot);

    // Row k of the skill table to button k and to skill k; a missing row is skipped (the table manager
    // logs it).
    void UpdateWindow();
    // Every skill ready: the cool-down left of the four rows (and of the buttons' rows) is 0.
    void Reset();
    // Starts skill `index` (0..3); others are ignored.
    void UseSkill(int index);
};
