#pragma once
// Tweens and delayed calls, advanced once per frame by the engine.
//
// A tween with a target object is paused while the target is inactive in the hierarchy (it holds
// its progress and goes on when the object is shown again) and is dropped when the target is
// destroyed (one made for an already destroyed target never runs). Delayed calls without a target always run.
// Tweens complete in creation order; callbacks may start or cancel tweens: a tween created during the pass
// starts next frame. Object tweens take their start value from the object when their delay has passed. A
// callback that throws is logged as an error and ends its tween.
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/time/Time.h"
#include "engine/tween/Easing.h"

namespace engine {

class GameObject;
class TweenManager;

using TweenId = uint64_t;

enum class LoopType { None, Restart, PingPong };

namespace detail {
struct TweenState;
}

// Configures a tween right after it was created; keep the id to cancel it later.
class TweenBuilder {
  public:
    TweenBuilder& ease(Ease ease);
    TweenBuilder& delay(float seconds);
    TweenBuilder& onUpdate(std::function<void(float)> setter);
    TweenBuilder& onComplete(std::function<void()> done);
    // count: how many cycles in all (-1 forever). A ping-pong cycle is one way.
    TweenBuilder& loop(LoopType type, int count = -1);
    // Keep running while the target is inactive (delayed deactivation of a panel, say).
    TweenBuilder& runWhileInactive(bool run = true);
    TweenId id() const;

  private:
    friend class TweenManager;
    explicit TweenBuilder(detail::TweenState* state) : state_(state) {}
    detail::TweenState* state_;
};

class TweenManager {
  public:
    explicit TweenManager(const Time& time);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // A float from `from` to `to`; the setter given with onUpdate gets each frame's value.
    TweenBuilder value(GameObject* target, float from, float to, float duration);
    TweenBuilder moveLocal(GameObject& target, Vec3 to, float duration);
    TweenBuilder moveLocalX(GameObject& target, float to, float duration);
    TweenBuilder moveLocalY(GameObject& target, float to, float duration);
    TweenBuilder scale(GameObject& target, Vec3 to, float duration);
    TweenBuilder rotateZ(GameObject& target, float toDegrees, float duration);
    TweenBuilder rotateBy(GameObject& target, float byDegrees, float duration);
    // Opacity of the target's alpha holder (panel or widget), from its current value.
    TweenBuilder alpha(GameObject& target, float to, float duration);
    TweenBuilder alpha(GameObject& target, float from, float to, float duration);
    TweenBuilder delayedCall(float seconds, std::function<void()> call, GameObject* target = nullptr);

    void cancel(TweenId id);
    void cancelAll(const GameObject& target);
    bool isTweening(const GameObject& target) const;
    size_t activeCount() const;

    void advance();
    void clear();

  private:
    detail::TweenState& create(GameObject* target, int kind, float duration);
    // A tween of one of the target's own properties towards `to`, from its value when the tween starts.
    TweenBuilder objectTween(GameObject& target, int kind, Vec3 to, float duration);
    void step(detail::TweenState& tween, float dt);
    void apply(detail::TweenState& tween, float eased);
    void capture(detail::TweenState& tween);
    void sweep();

    const Time& time_;
    TweenId nextId_ = 1;
    std::vector<std::unique_ptr<detail::TweenState>> tweens_;
    std::vector<std::unique_ptr<detail::TweenState>> spare_;
    // How many tweens in tweens_ (alive or not yet swept) name each target.
    std::unordered_map<const GameObject*, uint32_t> targetCounts_;
    bool advancing_ = false;
};

}  // namespace engine
