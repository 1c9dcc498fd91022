#pragma once
// One skill of the skill window: its icon, name and description in the selected language, its four
// rune slots and the description of the chosen rune (text 104 while none is chosen).
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Label;
class Sprite;
}  // namespace engine
class RuneSlot;
class SkillTable;

class SkillInfoSlot : public engine::Component {
  public:
    static constexpr int kTextNoRune = 104;
    static constexpr int kRuneCount = 4;
    static constexpr engine::Vec2 kSize{560, 212};

    SkillTable* m_pSKT = nullptr;
    engine::Sprite* m_IconSprite = nullptr;
    engine::Label* m_NameLabel = nullptr;
    engine::Label* m_DescLabel = nullptr;
    engine::Label* m_RuneDescLabel = nullptr;
    engine::Label* m_RuneCaptionLabel = nullptr;
    std::array<RuneSlot*, kRuneCount> m_RuneSlot{};

    // Builds a row named `name` at `position` under parent.
    static SkillInfoSlot& Build(engine::GameObject& parent, const std::string& name, engine::Vec3 position);

    void SetData(SkillTable* _pSKT);
    // The chosen rune's toggle on and its description, or text 104 with no rune chosen.
    void UpdateRuneDescription();
};
