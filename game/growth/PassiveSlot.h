#pragma once
// One passive row of a pet: the passive's icon, name and description in the selected language, and a
// lock while the pet's rank is below the rank at which its row number opens. The ranks are those at
// which the battle applies the row (1, 2, 4, 10, 12: PetStat::UnlockRankOfSlot), so the row shows
// unlocked exactly when the passive acts in a fight.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Label;
class Sprite;
}  // namespace engine

class PassiveSlot : public engine::Component {
  public:
    static constexpr int kTextUnlockRank = 133;
    static constexpr engine::Vec2 kSize{540, 80};

    int m_PassiveIndex = -1;
    int m_iArrayIndex = 0;
    bool m_isLock = true;
    engine::Sprite* m_IconSprite = nullptr;
    engine::Label* m_NameLabel = nullptr;
    engine::Label* m_DescLabel = nullptr;
    engine::GameObject* m_LockObj = nullptr;
    engine::Label* m_LockLabel = nullptr;

    // Builds a row named `name` at `position` under parent; widgets from depth upwards.
    static PassiveSlot& Build(engine::GameObject& parent, const std::string& name, engine::Vec3 position,
                              int depth);

    // Rank at which passive row `row` (0-4) opens; 0 for other rows.
    static int UnlockRank(int row);

    // Fills the row with passive table slot _PassiveIndex for a pet of rank _PetRank; locked while the
    // rank is below the unlock rank of row _iArrayIndex. A passive the table lacks shows an empty row.
    void SetData(int _PassiveIndex, int _PetRank, int _iArrayIndex);
};
