#pragma once
// The passive reveal: a pop-up naming the passive a summon or a rank-up has just opened. After a
// summon it also shows the pet (element, name, grade, model). Half a second after it opens its glow
// lights up with a chime. Only its own button closes it; the back key does nothing while it shows.
#include "engine/tween/TweenManager.h"
#include "game/core/RegisteredComponent.h"

namespace engine {
class GameObject;
class Label;
class Sprite;
}  // namespace engine
class CharSortOrderController;
class PanelShowManager_Scale;
class PassiveSlot;
class PetTable;

class PetPassiveFirstShowWindow : public RegisteredComponent {
  public:
    static constexpr float kGlowDelay = 0.5f;

    bool m_isVisible = false;
    engine::GameObject* m_MainPanel = nullptr;
    PanelShowManager_Scale* m_PanelShowManager = nullptr;
    engine::GameObject* m_PetObj = nullptr;  // the pet part, shown after a first summon
    engine::Sprite* m_ElementSprite = nullptr;
    engine::Label* m_NameLabel = nullptr;
    engine::Sprite* m_GradeSprite = nullptr;
    engine::GameObject* m_ModelRoot = nullptr;
    CharSortOrderController* m_CharSortOrderController = nullptr;
    PassiveSlot* m_PassiveSlot = nullptr;
    engine::GameObject* m_SummonEffect = nullptr;
    engine::GameObject* m_OkBtn = nullptr;

    // Builds the pop-up under the interface root (hidden), fills Main::m_PetPassiveFirstShowWindow and
    // returns the window's root object.
    static engine::GameObject& Build(engine::GameObject& uiRoot);

    // Nothing when already visible or without a pet. _PassiveIndex is the passive table slot.
    void OpenWindow(bool _isFirstSummon, PetTable* _pPET, int _PassiveIndex);
    void CloseWindow();
    // Does nothing.
    void ClickTry() {}

  private:
    engine::TweenId m_GlowCall = 0;
};
