#pragma once
// The character screen: the character's name and level, maximum HP, attack and experience, and the
// level-up button. Holding the button buys experience with points each frame (CharExpPurchase); a
// level bought here is announced once with a floating text of the attack and HP gained. The skill
// button opens the skill window. Slides in from below.
#include "engine/core/Math.h"
#include "engine/guard/Guarded.h"
#include "game/core/RegisteredComponent.h"

namespace engine {
class GameObject;
class Label;
class Model;
class Slider;
}  // namespace engine
class PanelShowManager;

class MyCharInfoWindow : public RegisteredComponent {
  public:
    static constexpr int kTextName = 112;
    static constexpr int kTextLevelUp = 113;
    static constexpr const char* kCharModel = "char/hero";
    // Where the level-up text rises from, in the interface root: over the character's chest.
    static constexpr engine::Vec3 kFloatingTextAt{0, 271, 0};

    engine::GuardedInt m_iCurLevel = 1;
    engine::GuardedLong m_iCurExp = 0;
    engine::GuardedLong m_iMaxExp = 0;
    engine::GuardedInt m_iLastLevel = 1;
    engine::GuardedInt m_iLastHP = 0;
    engine::GuardedInt m_iLastATK = 0;
    bool m_EnchantOn = false;
    bool m_FirstOpen = true;
    bool m_isVisible = false;

    engine::GameObject* m_MainPanel = nullptr;
    PanelShowManager* m_PanelShowManager = nullptr;
    engine::Label* m_NameLabel = nullptr;
    engine::Label* m_HPLabel = nullptr;
    engine::Label* m_ATKLabel = nullptr;
    engine::Label* m_ExpLabel = nullptr;
    engine::Slider* m_ExpGauge = nullptr;
    engine::GameObject* m_ModelRoot = nullptr;
    engine::Model* m_CharModel = nullptr;
    engine::GameObject* m_LevelChangeEffect = nullptr;
    engine::GameObject* m_EnchantEffect = nullptr;
    engine::GameObject* m_LevelUpBtn = nullptr;
    engine::GameObject* m_SkillBtn = nullptr;

    // Builds the screen under the interface root (hidden), fills Main::m_MyCharInfoWindow and returns
    // the window's root object.
    static engine::GameObject& Build(engine::GameObject& uiRoot);

    // Only when hidden: the first-visit hint, the model idling, the button released, the baseline of
    // the level-up text taken from the character now, the refresh, the slide in.
    void OpenWindow();
    // Closes the skill window too.
    void CloseWindow();
    // The level-up button's press and release: the purchase runs while it is held.
    void OnPressEnchant();
    void OnReleaseEnchant();
    void UpdateWindow();
    // Level, stats, the level-up text of a level bought here, and the experience gauge.
    void UpdateExp();
    void ClickSkillBtn();

    // One frame of the held button: a step bought ("levelup"), or nothing to buy ("fail", released).
    void BuyExperience();

  protected:
    void Update() override;

  private:
    void TakeBaseline();
    void PlayModel(const char* state);
};
