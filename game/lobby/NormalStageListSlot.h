#pragma once
// One row of the normal stage list: the stage's banner (greyed while locked), its name and level
// range, the current-stage and cleared markers, and the five pet cards that drop there.
#include <array>

#include "engine/core/Component.h"
#include "game/lobby/PetCardIcon.h"

namespace engine {
class GameObject;
class Label;
class Sprite;
}  // namespace engine
class StageTable;

class NormalStageListSlot : public engine::Component {
  public:
    static constexpr float kHeight = 176;
    static constexpr int kDropPetCount = 5;

    bool m_isUse = false;
    StageTable* m_pSST = nullptr;
    bool m_isClear = false;  // the stage may be chosen

    engine::Sprite* m_BGSprite = nullptr;
    engine::Label* m_NameLabel = nullptr;
    engine::Label* m_LevelLabel = nullptr;
    engine::GameObject* m_DropPetRoot = nullptr;
    std::array<PetCardIcon, kDropPetCount> m_DropPetCards{};
    engine::GameObject* m_CurStageMarker = nullptr;
    engine::GameObject* m_ClearMarker = nullptr;
    engine::GameObject* m_LockIcon = nullptr;

    // Shows the stage against the profile's progress: with M the highest stage reached and C the
    // current one, the banner is greyed when i > M and i != C, the pets show when i <= M or i == C,
    // the current marker when i == C, the cleared marker when i < M, and the row may be chosen when
    // i <= M. A null stage hides the row's content.
    void SetSlot(StageTable* sst);
    // A stage that may be chosen asks to make it the current stage (text 102); a locked one says so
    // (text 119).
    void ClickBtn();

    // Creates one row (hidden) under the list's grid.
    static NormalStageListSlot* Build(engine::GameObject& grid);
};
