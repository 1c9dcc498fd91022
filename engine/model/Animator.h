#pragma once
// Plays the animation states of a model definition: one current state at a time, a playback speed,
// named float parameters that scale the speed of the states that name them, looping, and the
// move to a state's "next" state when a non-looping state ends. Pure logic: the Model component
// feeds it frame time and applies the poses it samples.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/model/ModelDefinition.h"

namespace engine {

class Animator {
  public:
    using StateEndListener = std::function<void(const std::string& stateName)>;

    explicit Animator(std::shared_ptr<const ModelDefinition> model = nullptr);

    // Replaces the model and plays its default state from the start.
    void setModel(std::shared_ptr<const ModelDefinition> model);
    const ModelDefinition* model() const { return model_.get(); }

    // Plays a state from `normalizedTime` (0..1 of its duration, clamped), restarting it when it is
    // already playing. A state the model lacks plays "idle" instead when it is one of the game's
    // standard states; any other unknown name is logged once and the current state continues.
    // Returns whether a state was started.
    bool play(std::string_view stateName, float normalizedTime = 0);

    // Float parameters (e.g. "attack1speed"); a parameter never set reads as `fallback`.
    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name, float fallback = 1) const;
    // Overall playback speed; negative values and NaN count as 0.
    void setSpeed(float speed);
    float speed() const { return speed_; }

    // Advances the current state by `deltaSeconds` × speed × its speed parameter. A looping state
    // wraps; a non-looping one that reaches its end tells the listener, then plays its "next" state
    // from the start or holds its last frame.
    void advance(float deltaSeconds);

    const std::string& currentState() const;
    // Progress through the current state: 0..1 (looping states: within the current cycle).
    float normalizedTime() const;
    float stateTime() const { return time_; }
    // False when no state plays or a non-looping state holds its last frame.
    bool isPlaying() const { return state_ && playing_; }

    // The pose of every part of the model at the current time.
    void samplePoses(std::vector<PartPose>& out) const;

    void setStateEndListener(StateEndListener listener) { onStateEnd_ = std::move(listener); }

    // The state names the game asks models for: appear, run, idle, attack, attack1..3, skill0..3,
    // attacked, die, levelup, fail.
    static bool isStandardState(std::string_view name);

  private:
    void start(const AnimationState& state, float normalizedTime);
    float effectiveSpeed() const;
    void finishState();

    std::shared_ptr<const ModelDefinition> model_;
    const AnimationState* state_ = nullptr;
    float time_ = 0;
    float speed_ = 1;
    bool playing_ = false;
    std::unordered_map<std::string, float> floats_;
    StateEndListener onStateEnd_;
};

}  // namespace engine
