#pragma once
// The battle screen: the container of the player and enemy bars, the stage bar, the BP indicator, the
// special-boss time bar, the ranking play-time and total-damage labels, the boss warning, the tiled
// scrolling background and the boss and lobby buttons. Its visibility flag also gates the per-frame
// refresh of the bars (they check Main::m_StageWindow->m_isVisible). Only the two buttons change
// battle state.
#include <array>
#include <string>

#include "game/core/RegisteredComponent.h"

namespace engine {
class GameObject;
class Label;
class Slider;
class Sprite;
}  // namespace engine

class MyPanelManager;
class StageBar;

class StageWindow : public RegisteredComponent {
  public:
    static constexpr float kTimeLimit = 20.f;
    static constexpr float kWarningSeconds = 3.f;
    static constexpr float kBackgroundHeight = 1316.f;
    static constexpr float kScrollSpeed = 640.f;

    bool m_isVisible = false;
    engine::GameObject* m_MainPanel = nullptr;
    StageBar* m_StageBar = nullptr;
    engine::Sprite* m_BackGroundSprite = nullptr;
    // The shade behind the top bars; as wide as the window.
    engine::Sprite* m_TopShade = nullptr;
    engine::Label* m_TotalDamageLabel = nullptr;
    engine::Label* m_PlayTimeLabel = nullptr;
    engine::Slider* m_LeftTimeBar = nullptr;
    bool m_isTimeBarShow = false;
    bool m_isPlayTimeBarShow = false;
    engine::GameObject* m_NormalBossBtnObj = nullptr;
    float m_fBackgroundWidth = 640.f;
    engine::GameObject* m_BossWarningObj = nullptr;
    std::array<MyPanelManager*, 2> m_BossWarningPanels{};

    // Hides the boss button, refreshes the skill buttons (when the skill manager exists), shows the
    // main panel and sets m_isVisible.
    void OpenWindow();
    // When visible: hides the main panel and clears m_isVisible.
    void CloseWindow();
    // Sets the flag and shows or hides the 20 s time bar / the play-time label.
    void ShowTimeBar(bool _isShow);
    void ShowPlayTimeBar(bool _isShow);
    // StageManager's total damage: hidden at 0, else "{0:N0}" (thousands separators).
    void UpdateTotalDamageLabel();
    // StageManager's play time as "m:ss.fff".
    void UpdatePlayTimeLabel();
    // Background "bg{n}" from the current normal stage row / the current boss stage row / the
    // ranking week ((m_iWeek mod 7) + 7, shared by both ranking bosses).
    void ChangeNormalStageBG();
    void ChangeSpecialBossStageBG();
    void ChangeRankingBossStageBG();
    void ChangeRankingBoss2StageBG();
    // Widens the tiled background by frame time x 640 so the tiles move past; height stays 1316.
    void BackGroundScroll();
    void FitBackground();
    // Shows the warning and brings in its panels; 3 s later CloseBossWarning dismisses them.
    void ShowWarningEffect();
    void CloseBossWarning();
    // The boss button: stage type Normal_Boss, hide the button, state SPAWN_NBOSS.
    void ClickBossSpawnBtn();
    // The lobby button: state LOADINGLOBBY.
    void ClickLobbyBtn();

    // "m:ss.fff" of a duration in seconds (negative counts as 0).
    static std::string FormatPlayTime(float seconds);
    // A whole number with thousands separators ("1,234,567").
    static std::string FormatThousands(long long value);

    // Builds the battle screen (hidden) under the interface root, fills Main::m_StageWindow and the
    // slots of the bars and the damage-number and reward-line managers it holds.
    static engine::GameObject& Build(engine::GameObject& uiRoot);

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    void SetBackground(int bgIndex);
};
