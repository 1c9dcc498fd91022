/*
 * Keeps one current state of a model and a time in seconds within it, and samples poses from the
 * two on request. setModel and play begin states through start; advance moves the time and passes
 * a non-looping state that has ended to finishState, which may start another. state_ points into
 * the definition held by model_, so it must not outlive a change of model.
 */
#include "engine/model/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {
const std::string kNoState;

float sanitizedSpeed(float speed) {
    return std::isfinite(speed) && speed > 0 ? speed : 0.f;
}
}  // namespace

Animator::Animator(std::shared_ptr<const ModelDefinition> model) {
    setModel(std::move(model));
}

// Speed, float parameters and the listener survive a change of model. If the default state is not
// found, no state is current and samplePoses gives the base poses.
void Animator::setModel(std::shared_ptr<const ModelDefinition> model) {
    model_ = std::move(model);
    state_ = nullptr;
    time_ = 0;
    playing_ = false;
    if (!model_) return;
    if (const AnimationState* initial = model_->findState(model_->defaultState)) start(*initial, 0);
}

bool Animator::play(std::string_view stateName, float normalizedTime) {
    if (!model_) return false;
    if (const AnimationState* s = model_->findState(stateName)) {
        start(*s, normalizedTime);
        return true;
    }
    const AnimationState* idle = model_->findState("idle");
    if (idle && isStandardState(stateName)) {
        if (!model_->placeholder)
            Log::warnOnce("model-state:" + model_->path + ":" + std::string(stateName),
                          "model \"" + model_->path + "\" has no state \"" + std::string(stateName) +
                              "\"; playing idle");
        start(*idle, normalizedTime);
        return true;
    }
    Log::warnOnce("model-state:" + model_->path + ":" + std::string(stateName),
                  "model \"" + model_->path + "\": unknown state \"" + std::string(stateName) +
                      "\"; keeping \"" + currentState() + "\"");
    return false;
}

void Animator::start(const AnimationState& state, float normalizedTime) {
    state_ = &state;
    // Infinity and NaN both start at 0; clamp alone would let NaN through into time_.
    float n = std::isfinite(normalizedTime) ? std::clamp(normalizedTime, 0.f, 1.f) : 0.f;
    time_ = n * state.duration;
    playing_ = true;
    // Starting a non-looping state at 1 ends it at once, so the listener and the "next" state run
    // before play returns, and currentState may already name another state.
    if (!state.loop && n >= 1) finishState();
}

void Animator::setFloat(std::string_view name, float value) {
    floats_[std::string(name)] = value;
}

float Animator::getFloat(std::string_view name, float fallback) const {
    auto it = floats_.find(std::string(name));
    return it == floats_.end() ? fallback : it->second;
}

void Animator::setSpeed(float speed) {
    speed_ = sanitizedSpeed(speed);
}

float Animator::effectiveSpeed() const {
    // An overall speed of 2 with a parameter of 0.5 plays at 1; a negative or NaN parameter
    // freezes the state. The caller must make sure that state_ is set.
    float param = state_->speedParam.empty() ? 1.f : getFloat(state_->speedParam);
    return speed_ * sanitizedSpeed(param);
}

void Animator::advance(float deltaSeconds) {
    // Written as a negated comparison so that a NaN delta is rejected too.
    if (!isPlaying() || !(deltaSeconds > 0)) return;
    if (!(state_->duration > 0)) {  // only hand-built definitions can have this
        time_ = 0;
        if (!state_->loop) finishState();
        return;
    }
    time_ += deltaSeconds * effectiveSpeed();
    if (state_->loop) {
        // fmod copes with steps longer than a cycle: 2.5 s in a 1 s loop becomes 0.5 s.
        time_ = std::fmod(time_, state_->duration);
        return;
    }
    // Time past the end is dropped: a 1 s state that reaches 1.3 s starts its "next" at 0, not at
    // 0.3.
    if (time_ >= state_->duration) finishState();
}

void Animator::finishState() {
    const AnimationState* ended = state_;
    // The end time and the stopped flag are set before the listener runs, so it sees the finished
    // state, and a set flag afterwards means that it started something, even the same state again.
    time_ = ended->duration;
    playing_ = false;
    if (onStateEnd_) onStateEnd_(ended->name);
    // The listener may have started another state; that choice wins over "next".
    if (state_ != ended || playing_ || ended->next.empty()) return;
    if (const AnimationState* next = model_->findState(ended->next)) {
        start(*next, 0);
    } else if (!play(ended->next)) {
        // Unknown next state: hold the last frame of the one that ended.
        state_ = ended;
        time_ = ended->duration;
        playing_ = false;
    }
}

const std::string& Animator::currentState() const {
    return state_ ? state_->name : kNoState;
}

float Animator::normalizedTime() const {
    if (!state_ || !(state_->duration > 0)) return 0;
    return std::clamp(time_ / state_->duration, 0.f, 1.f);
}

void Animator::samplePoses(std::vector<PartPose>& out) const {
    if (!model_) {
        out.clear();
        return;
    }
    if (!state_) {
        out.resize(model_->parts.size());
        for (size_t i = 0; i < out.size(); ++i) out[i] = model_->parts[i].base;
        return;
    }
    model_->samplePoses(*state_, time_, out);
}

bool Animator::isStandardState(std::string_view name) {
    static constexpr std::string_view kStandard[] = {"appear",  "run",      "idle",   "attack",  "attack1",
                                                     "attack2", "attack3",  "skill0", "skill1",  "skill2",
                                                     "skill3",  "attacked", "die",    "levelup", "fail"};
    return std::find(std::begin(kStandard), std::end(kStandard), name) != std::end(kStandard);
}

}  // namespace engine
