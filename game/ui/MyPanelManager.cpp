/*
 * Plays a panel's entrance and what follows it. BringIn stops what is running and starts
 * BringInProcess, which waits out the delay, puts the panel at its starting point with ResetPos
 * and launches the tweens chosen by m_CurAction. Those tweens write through MoveAction,
 * ScaleAction and changeAlpha, and one of them calls BringEnd, which starts the idle effects or
 * dismisses the panel. The resting position and scale saved by setUp are the reference for these
 * steps, so it must run before anything moves the panel.
 */
#include "game/ui/MyPanelManager.h"

#include <algorithm>

#include "engine/app/Engine.h"
#include "engine/core/AlphaHolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

using engine::Ease;
using engine::Engine;
using engine::LoopType;
using engine::Vec3;
using Kind = MyPanelManager::enum_Actions;
using Bounce = MyPanelManager::enum_InBring_Actions;

namespace {
// How far outside the screen a slide starts, and a fly-through starts and ends, in screen sizes.
constexpr float kSlideDistance = 1.55f;
constexpr float kFlyDistance = 2.4f;
// Half the slow stretch of a fly-through around the resting x.
constexpr float kFlyCentre = 50.f;

engine::TweenManager& tweens() {
    return Engine::current().tweens();
}
}  // namespace

void MyPanelManager::Start() {
    init();
}

void MyPanelManager::Update() {
    // Only the field is cut here. A curve that overshoots, such as OutBack, can leave it above 1
    // after changeAlpha.
    if (m_init) alpha = std::clamp(alpha, 0.f, 1.f);
}

void MyPanelManager::OnDestroy() {
    // The tweens call back into this component; they must not outlive it.
    if (Engine::hasCurrent()) {
        tweens().cancelAll(gameObject());
        if (bringInRoutine_) Engine::current().routines().stop(bringInRoutine_);
    }
}

void MyPanelManager::init() {
    if (m_init) return;
    setUp();
    if (m_PlayOnStart) BringIn();
}

void MyPanelManager::setUp() {
    m_init = true;
    engine::GameObject& panel = gameObject();
    // The world position is kept beside the local one because ScaleAction places the panel in
    // world space when m_TransformRoot is set.
    m_TransformRootStartPos = panel.worldPosition();
    if (!panel.getComponent<engine::AlphaHolder>())
        engine::Log::warnOnce(
            "MyPanelManager.noAlpha." + panel.name(),
            "panel '" + panel.name() + "' has no panel or widget: its opacity is not shown");
    changeAlpha(0);
    // The resting place has to be read before ResetPos shifts the panel away from it.
    m_SaveLocalPos = panel.localPosition();
    m_CurLocalPos = m_SaveLocalPos;
    m_StartLocalScale = panel.localScale();
    ResetPos();
}

void MyPanelManager::BringIn() {
    Engine& eng = Engine::current();
    // The idle loops are tweens on this object too, so a repeated call ends them here; an earlier
    // call still waiting for its delay is stopped next.
    eng.tweens().cancelAll(gameObject());
    if (bringInRoutine_) eng.routines().stop(bringInRoutine_);
    // Dismiss leaves the object inactive, so it is switched on again here.
    if (!gameObject().activeSelf()) gameObject().setActive(true);
    m_DismissComplete = false;
    bringInRoutine_ = eng.routines().start(BringInProcess(), this);
}

engine::Routine MyPanelManager::BringInProcess() {
    // A zero delay starts the tweens in the same frame as the call.
    if (m_StartDelay > 0) co_await engine::WaitSeconds{m_StartDelay};
    // A BringIn made before Start has no saved resting place yet. Start then finds m_init set and
    // does not bring the panel in a second time.
    if (!m_init) setUp();
    m_isOpen = true;
    // Repeated after setUp's own call because a panel shown before is at its resting place, not at
    // its starting point.
    ResetPos();
    startBringInTweens();
}

void MyPanelManager::Dismiss() {
    // The tweens are not cancelled here; the fade of an explosion relies on that to finish after
    // the panel is hidden.
    gameObject().setActive(false);
}

// Puts the panel where its entrance begins and, for moves, leaves m_CurLocalPos as the start value
// of the tweens. On a screen 1000 wide, a Left panel resting at x 0 starts at -1550.
void MyPanelManager::ResetPos() {
    const float w = screenWidth(), h = screenHeight();
    const Vec3 p0 = m_SaveLocalPos;
    switch (m_CurAction) {
        case Kind::Left:
            m_TargetPos = {p0.x - kSlideDistance * w, p0.y, p0.z};
            break;
        case Kind::Right:
            m_TargetPos = {p0.x + kSlideDistance * w, p0.y, p0.z};
            break;
        case Kind::Top:
            m_TargetPos = {p0.x, p0.y + kSlideDistance * h, p0.z};
            break;
        case Kind::Bottom:
            m_TargetPos = {p0.x, p0.y - kSlideDistance * h, p0.z};
            break;
        case Kind::X:
        case Kind::Y:
        case Kind::XY:
            ScaleAction(0.001f);
            return;
        case Kind::XYInverse:
            ScaleAction(1.5f);
            return;
        case Kind::XYExplo:
            ScaleAction(1);
            return;
        case Kind::LeftToRightCenterSlow:
            // A fly-through also needs an exit point. On a screen 1000 wide and with a resting x
            // of 0, it enters at -2400 and leaves at 2400.
            MoveAction(p0.x - kFlyDistance * w);
            m_EndPos = {p0.x + kFlyDistance * w, p0.y, p0.z};
            return;
        case Kind::RightToLeftCenterSlow:
            MoveAction(p0.x + kFlyDistance * w);
            m_EndPos = {p0.x - kFlyDistance * w, p0.y, p0.z};
            return;
        default:
            return;  // the fades start where the panel is
    }
    // MoveAction takes a single coordinate, so the one that differs from the resting place is
    // picked.
    const bool horizontal = m_CurAction == Kind::Left || m_CurAction == Kind::Right;
    MoveAction(horizontal ? m_TargetPos.x : m_TargetPos.y);
}

// Writes the one axis that m_CurAction moves along and keeps the others as they are; other
// transitions leave the position unchanged. m_CurLocalPos follows each step.
void MyPanelManager::MoveAction(float newPosValue) {
    Vec3 p = gameObject().localPosition();
    switch (m_CurAction) {
        case Kind::Left:
        case Kind::Right:
        case Kind::LeftToRightCenterSlow:
        case Kind::RightToLeftCenterSlow:
            p.x = newPosValue;
            break;
        case Kind::Top:
        case Kind::Bottom:
            p.y = newPosValue;
            break;
        default:
            break;
    }
    gameObject().setLocalPosition(p);
    m_CurLocalPos = p;
}

// Scales from the saved scale and not the current one, so repeated tween steps do not multiply:
// with a saved x of 2, a value of 0.5 gives 1. The z scale is left alone.
void MyPanelManager::ScaleAction(float newPosValue) {
    engine::GameObject& panel = gameObject();
    Vec3 s = panel.localScale();
    // The blink burst uses this method under whatever m_CurAction is set, so its flag forces both
    // axes.
    const bool both = m_BlickScaleExplo || m_CurAction == Kind::XY || m_CurAction == Kind::XYInverse ||
                      m_CurAction == Kind::XYExplo;
    if (both || m_CurAction == Kind::X) s.x = m_StartLocalScale.x * newPosValue;
    if (both || m_CurAction == Kind::Y) s.y = m_StartLocalScale.y * newPosValue;
    panel.setLocalScale(s);
    // With a root set, the panel grows out of it: at 0.25 it stands a quarter of the way from the
    // root to its own place. Above 0.999 it is pinned there, so a burst to a larger size does not
    // carry it past.
    if (m_TransformRoot && !m_TransformRoot->isDestroyed()) {
        Vec3 from = m_TransformRoot->worldPosition();
        panel.setWorldPosition(newPosValue > 0.999f
                                   ? m_TransformRootStartPos
                                   : engine::lerp(from, m_TransformRootStartPos, newPosValue));
    }
}

void MyPanelManager::changeAlpha(float newAlphaValue) {
    alpha = newAlphaValue;
    // The holder only takes a real opacity; overshooting curves are cut at 0 and 1.
    if (auto* holder = gameObject().getComponent<engine::AlphaHolder>())
        holder->setAlpha(std::clamp(newAlphaValue, 0.f, 1.f));
}

// With endsBringIn set, this fade reports the end of the entrance. Callers whose motion outlasts
// the fade pass false and call BringEnd from another tween.
void MyPanelManager::tweenAlpha(float from, float to, float duration, Ease ease, bool endsBringIn) {
    auto tween = tweens().value(&gameObject(), from, to, duration).ease(ease).onUpdate([this](float v) {
        changeAlpha(v);
    });
    if (endsBringIn) tween.onComplete([this] { BringEnd(); });
}

void MyPanelManager::startBringInTweens() {
    switch (m_CurAction) {
        case Kind::DisableAlpha:
            // The fade starts from the current opacity: 0 after setUp, but whatever the last
            // showing left on later calls.
            tweenAlpha(alpha, 1, 0.1f, Ease::InOutQuart, true);
            break;
        case Kind::Alpha:
            tweenAlpha(alpha, 1, 1.25f, Ease::InOutQuart, true);
            break;
        case Kind::Left:
        case Kind::Right:
            startSlideX(m_LeftRightTopBottomMoveSpeed);
            break;
        case Kind::Top:
        case Kind::Bottom:
            startSlideY();
            break;
        case Kind::X:
        case Kind::Y:
        case Kind::XY:
            startGrow();
            break;
        case Kind::XYInverse:
            startGrowInverse();
            break;
        case Kind::XYExplo:
            startExplosion();
            break;
        case Kind::LeftToRightCenterSlow:
            startFlyThrough(kFlyCentre);
            break;
        case Kind::RightToLeftCenterSlow:
            startFlyThrough(-kFlyCentre);
            break;
        default:
            engine::Log::warning("panel '" + gameObject().name() +
                                 "' has an unknown transition; it fades in");
            tweenAlpha(alpha, 1, 0.1f, Ease::InOutQuart, true);
            break;
    }
}

void MyPanelManager::startSlideX(float duration) {
    tweens()
        .value(&gameObject(), m_CurLocalPos.x, m_SaveLocalPos.x, duration)
        .ease(Ease::InOutQuart)
        .onUpdate([this](float v) { MoveAction(v); });
    // The fade lasts as long as the slide, so its end also marks the end of the move.
    tweenAlpha(alpha, 1, duration, Ease::InOutQuart, true);
}

void MyPanelManager::startSlideY() {
    tweens()
        .value(&gameObject(), m_CurLocalPos.y, m_SaveLocalPos.y, 0.25f)
        .ease(Ease::InOutQuart)
        .onUpdate([this](float v) { MoveAction(v); });
    tweenAlpha(alpha, 1, 0.25f, Ease::InOutQuart, true);
}

void MyPanelManager::startGrow() {
    tweens().value(&gameObject(), 0.01f, 1, 0.25f).ease(Ease::InOutQuart).onUpdate([this](float v) {
        ScaleAction(v);
    });
    tweenAlpha(alpha, 1, 0.25f, Ease::OutBack, true);
}

void MyPanelManager::startGrowInverse() {
    tweens().value(&gameObject(), 1.5f, 1, 0.25f).ease(Ease::InCirc).onUpdate([this](float v) {
        ScaleAction(v);
    });
    // Starts from 0 and not from the current opacity, so each showing fades in afresh.
    tweenAlpha(0, 1, 0.25f, Ease::Linear, true);
}

void MyPanelManager::startExplosion() {
    // Full opacity without a gradual fade; BringEnd is left to the burst below.
    tweenAlpha(alpha, 1, 0, Ease::Linear, false);
    // The fade outlasts the burst by its delay; it keeps running after the panel is dismissed so the
    // panel ends fully transparent.
    tweens().value(&gameObject(), 1, 0, m_ExploTime).delay(0.1f).runWhileInactive().onUpdate([this](float v) {
        changeAlpha(v);
    });
    tweens()
        .value(&gameObject(), 1, m_ExploSize, m_ExploTime)
        .ease(Ease::InOutQuart)
        .onUpdate([this](float v) { ScaleAction(v); })
        .onComplete([this] { BringEnd(); });
}

// The sign of d gives the direction. With a resting x of 0 and d at 50, the panel rushes to -50 in
// 0.6 s, drifts to 50 over 2 s and leaves in another 0.6 s.
void MyPanelManager::startFlyThrough(float d) {
    const float x0 = m_SaveLocalPos.x;
    auto move = [this](float v) { MoveAction(v); };
    tweenAlpha(alpha, 1, 0, Ease::OutQuart, false);
    tweens().value(&gameObject(), m_CurLocalPos.x, x0 - d, 0.6f).ease(Ease::InCirc).onUpdate(move);
    // All three moves are created at once, so each delay is the sum of the earlier durations, 0.6
    // and then 2.6; otherwise they would fight over x.
    tweens().value(&gameObject(), x0 - d, x0 + d, 2).delay(0.6f).onUpdate(move);
    tweens()
        .value(&gameObject(), x0 + d, m_EndPos.x, 0.6f)
        .delay(2.6f)
        .ease(Ease::OutCirc)
        .onUpdate(move)
        .onComplete([this] { BringEnd(); });
}

// Each flag adds its own effect and several can run together. Explosions and fly-throughs end
// hidden even without m_AutoDismiss.
void MyPanelManager::BringEnd() {
    engine::GameObject& panel = gameObject();
    if (m_AutoDismiss) Dismiss();
    if (m_Rotation) tweens().rotateBy(panel, m_RotationDir, m_RotationSpeed).loop(LoopType::Restart);
    if (m_PingPong) {
        // The swing runs between the resting y and that y plus the range, so the panel is first
        // put exactly at rest.
        panel.setLocalPosition(m_SaveLocalPos);
        tweens()
            .moveLocalY(panel, m_SaveLocalPos.y + m_PingPongMoveRange, m_PingPongMoveTime)
            .loop(LoopType::PingPong);
    }
    if (m_HeartBeat) HeartBeat("0");
    if (m_Dalang) Dalang("0");
    if (m_Blink) startBlink();
    if (m_CurAction == Kind::XYExplo || isFlyThrough()) Dismiss();
}

void MyPanelManager::startBlink() {
    // A plain blink fades down and back up. With m_BlickScaleExplo each round restarts at full
    // opacity, and the scale tween below shares its time and delay so that both stay in step.
    const Ease ease = m_BlickScaleExplo ? Ease::InCirc : Ease::InOutQuart;
    const LoopType loop = m_BlickScaleExplo ? LoopType::Restart : LoopType::PingPong;
    tweens()
        .value(&gameObject(), 1, m_BlinkingMinAlpha, m_BlinkingTime)
        .delay(m_BlinkingDelayTime)
        .ease(ease)
        .loop(loop)
        .onUpdate([this](float v) { changeAlpha(v); });
    if (!m_BlickScaleExplo) return;
    tweens()
        .value(&gameObject(), 1, m_ExploSize, m_BlinkingTime)
        .delay(m_BlinkingDelayTime)
        .ease(ease)
        .loop(loop)
        .onUpdate([this](float v) { ScaleAction(v); });
}

// Two states start each other through their completion callbacks: "0" grows the panel, "1" shrinks
// it and counts a beat. With a count of 2, two beats follow each other directly and the third
// waits for m_HeartBeatDelay. The loop runs until its tween is cancelled.
void MyPanelManager::HeartBeat(const std::string& _State) {
    engine::GameObject& panel = gameObject();
    if (_State == "1") {
        tweens().scale(panel, {1, 1, 1}, m_HeartBeatTime).onComplete([this] {
            ++m_HeartBeatCnt;
            HeartBeat("0");
        });
        return;
    }
    float delay = 0;
    if (m_HeartBeatCnt >= m_HeartBeatCount) {
        m_HeartBeatCnt = 0;
        delay = m_HeartBeatDelay;
    }
    const float s = m_HeartBeatMaxScale;
    tweens().scale(panel, {s, s, s}, m_HeartBeatTime).delay(delay).onComplete([this] { HeartBeat("1"); });
}

// The same two-state loop as HeartBeat, turning about z: out to m_DalangMaxScale, used here as an
// angle, and back to 0.
void MyPanelManager::Dalang(const std::string& _State) {
    engine::GameObject& panel = gameObject();
    if (_State == "1") {
        tweens().rotateZ(panel, 0, m_DalangTime).onComplete([this] {
            ++m_DalangCnt;
            Dalang("0");
        });
        return;
    }
    float delay = 0;
    if (m_DalangCnt >= m_DalangCount) {
        m_DalangCnt = 0;
        delay = m_DalangDelay;
    }
    tweens().rotateZ(panel, m_DalangMaxScale, m_DalangTime).delay(delay).onComplete([this] { Dalang("1"); });
}

void MyPanelManager::BringInAction() {
    if (m_InBringAction == Bounce::None) return;
    Engine::current().routines().start(BringInActionProcess(), this);
}

engine::Routine MyPanelManager::BringInActionProcess() {
    if (m_BringInActionStartDelay > 0) co_await engine::WaitSeconds{m_BringInActionStartDelay};
    const float y0 = m_SaveLocalPos.y;
    const bool down = m_InBringAction == Bounce::Down;
    const float from = down ? y0 : -79.f;
    // With a resting y of 100 and a length of 30, Down ends at 70 and the other direction at 130.
    const float to = down ? y0 - m_InBring_MoveLength : y0 + m_InBring_MoveLength;
    tweens().value(&gameObject(), from, to, 0.5f).ease(Ease::OutElastic).onUpdate([this](float v) {
        MoveActionInBring(v);
    });
    tweens().value(&gameObject(), 1, 1.2f, 0.5f).ease(Ease::InOutQuart).onUpdate([this](float v) {
        ScaleActionInBring(v);
    });
}

void MyPanelManager::DismissInAction() {
    if (!isBouncing()) return;
    const float y0 = m_SaveLocalPos.y;
    // Starts at the offset where a finished bounce left the panel, so that it returns without a
    // jump: for Down with a resting y of 100 and a length of 30, from 70 to 100.
    const float from =
        m_InBringAction == Bounce::Down ? y0 - m_InBring_MoveLength : y0 + m_InBring_MoveLength;
    tweens().value(&gameObject(), from, y0, 0.25f).ease(Ease::InOutQuart).onUpdate([this](float v) {
        MoveActionInBring(v);
    });
    tweens().value(&gameObject(), 1.2f, 1, 0.25f).ease(Ease::InOutQuart).onUpdate([this](float v) {
        ScaleActionInBring(v);
    });
}

void MyPanelManager::MoveActionInBring(float newPosValue) {
    // Checked at each step, so setting m_InBringAction to None stops the movement while the tween
    // is still running.
    if (!isBouncing()) return;
    Vec3 p = gameObject().localPosition();
    p.y = newPosValue;
    gameObject().setLocalPosition(p);
}

// Unlike ScaleAction, this leaves the position alone, because MoveActionInBring is driving it at
// the same time.
void MyPanelManager::ScaleActionInBring(float newPosValue) {
    if (!isBouncing()) return;
    Vec3 s = gameObject().localScale();
    s.x = m_StartLocalScale.x * newPosValue;
    s.y = m_StartLocalScale.y * newPosValue;
    gameObject().setLocalScale(s);
}

// Stops the tweens where they are; the object stays active.
void MyPanelManager::Disable() {
    tweens().cancelAll(gameObject());
    m_DismissComplete = true;
}

void MyPanelManager::ScaleEnd() {
    // Sets a plain 1 on each axis, not the scale saved by setUp.
    gameObject().setLocalScale({1, 1, 1});
}

bool MyPanelManager::isFlyThrough() const {
    return m_CurAction == Kind::LeftToRightCenterSlow || m_CurAction == Kind::RightToLeftCenterSlow;
}

bool MyPanelManager::isBouncing() const {
    return m_InBringAction == Bounce::Up || m_InBringAction == Bounce::Down;
}

// Read afresh at each call, so a changed screen size takes effect at the next ResetPos.
float MyPanelManager::screenWidth() const {
    return static_cast<float>(Engine::current().screen().width());
}

float MyPanelManager::screenHeight() const {
    return static_cast<float>(Engine::current().screen().height());
}
