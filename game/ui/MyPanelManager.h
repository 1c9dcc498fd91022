#pragma once
// Animates the appearance of the panel it sits on (bring-in) and runs optional idle effects once the
// panel is in place: blinking, heart-beat pulses, wobbling, spinning and floating. The panel is this
// component's own object; its opacity holder (engine::Panel or a widget) is found on the same object.
// All motion runs on the engine's tween manager with this object as the target, so the tweens pause
// while the panel is inactive and one cancelAll stops them all.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Scheduler.h"
#include "engine/tween/Easing.h"

namespace engine {
class AlphaHolder;
class GameObject;
}  // namespace engine

class MyPanelManager : public engine::Component {
  public:
    enum class enum_Actions {
        DisableAlpha = 0,
        Alpha = 1,
        Left = 2,
        Right = 3,
        Top = 4,
        Bottom = 5,
        X = 6,
        Y = 7,
        XY = 8,
        XYInverse = 9,
        XYExplo = 10,
        LeftToRightCenterSlow = 11,
        RightToLeftCenterSlow = 12,
    };
    enum class enum_InBring_Actions { None = 0, Up = 1, Down = 2 };

    // Settings made when the scene is built.
    bool m_PlayOnStart = false;
    float m_StartDelay = 0;
    enum_Actions m_CurAction = enum_Actions::DisableAlpha;
    float m_LeftRightTopBottomMoveSpeed = 0.25f;
    float m_ExploTime = 0.75f;
    float m_ExploSize = 3;
    bool m_AutoDismiss = false;
    bool m_Blink = false;
    float m_BlinkingMinAlpha = 0;
    float m_BlinkingTime = 0.25f;
    float m_BlinkingDelayTime = 0.25f;
    bool m_BlickScaleExplo = false;
    bool m_HeartBeat = false;
    float m_HeartBeatMaxScale = 1.2f;
    float m_HeartBeatTime = 0.15f;
    int m_HeartBeatCount = 2;
    float m_HeartBeatDelay = 1;
    bool m_Dalang = false;
    float m_DalangMaxScale = -10;
    float m_DalangTime = 0.05f;
    int m_DalangCount = 3;
    float m_DalangDelay = 1;
    bool m_Rotation = false;
    float m_RotationSpeed = 2;
    float m_RotationDir = -360;
    bool m_PingPong = false;
    float m_PingPongMoveRange = 2;
    float m_PingPongMoveTime = 2;
    enum_InBring_Actions m_InBringAction = enum_InBring_Actions::None;
    float m_InBring_MoveLength = 2;
    float m_BringInActionStartDelay = 0;
    // Point a growing panel emerges from; none keeps the panel where it is.
    engine::GameObject* m_TransformRoot = nullptr;

    // Runtime state (read by tests and by windows that check whether a panel is up).
    float alpha = 0;
    bool m_init = false;
    bool m_isOpen = false;
    bool m_DismissComplete = false;
    engine::Vec3 m_SaveLocalPos{};
    engine::Vec3 m_StartLocalScale{1, 1, 1};
    engine::Vec3 m_TransformRootStartPos{};
    engine::Vec3 m_TargetPos{};
    engine::Vec3 m_EndPos{};
    engine::Vec3 m_CurLocalPos{};
    int m_HeartBeatCnt = 0;
    int m_DalangCnt = 0;

    // One-time set-up: remembers the resting position and scale, makes the panel transparent, puts
    // it at its start point, and brings it in when m_PlayOnStart is set. Later calls do nothing.
    void init();
    // Cancels the panel's tweens (and a bring-in still waiting), activates the panel and starts the
    // bring-in after m_StartDelay seconds.
    void BringIn();
    // Deactivates the panel at once; idle tweens pause with it.
    void Dismiss();
    // Puts the panel at the start point of its transition kind.
    void ResetPos();
    // Setters driven by the tweens.
    void MoveAction(float newPosValue);
    void ScaleAction(float newPosValue);
    void changeAlpha(float newAlphaValue);
    // Completion of the bring-in: starts the idle effects.
    void BringEnd();
    // One half of a pulse or wobble: "0" goes out, "1" comes back.
    void HeartBeat(const std::string& _State);
    void Dalang(const std::string& _State);
    // Secondary bounce and its reversal (for scene controls; nothing in the game calls them).
    void BringInAction();
    void DismissInAction();
    void MoveActionInBring(float newPosValue);
    void ScaleActionInBring(float newPosValue);
    // Cancels every tween of the panel and marks the dismissal complete.
    void Disable();
    // Resets the local scale to 1.
    void ScaleEnd();

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void setUp();
    engine::Routine BringInProcess();
    engine::Routine BringInActionProcess();
    void startBringInTweens();
    void startSlideX(float duration);
    void startSlideY();
    void startGrow();
    void startGrowInverse();
    void startExplosion();
    void startFlyThrough(float d);
    void startBlink();
    void tweenAlpha(float from, float to, float duration, engine::Ease ease, bool endsBringIn);
    bool isFlyThrough() const;
    bool isBouncing() const;
    float screenWidth() const;
    float screenHeight() const;

    engine::AlphaHolder* holder_ = nullptr;
    engine::RoutineHandle bringInRoutine_{};
};
