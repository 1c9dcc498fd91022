#pragma once
// The parsed form of a model file: parts (sprites placed in a small hierarchy) and animation states
// whose tracks move the parts. Shared read-only between every model instance made from one file.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Easing.h"

namespace engine {

// The animatable values of one part.
enum class Channel { X, Y, Rot, ScaleX, ScaleY, Alpha };
inline constexpr size_t kChannelCount = 6;

struct PartPose {
    std::array<float, kChannelCount> values{0, 0, 0, 1, 1, 1};
    float& operator[](Channel c) { return values[static_cast<size_t>(c)]; }
    float operator[](Channel c) const { return values[static_cast<size_t>(c)]; }
};

struct PartDefinition {
    std::string name;
    std::string sprite;
    Vec2 size{100, 100};
    Vec2 pivot{0.5f, 0.5f};
    int depth = 0;
    int parent = -1;  // index of the parent part (always before this one), -1 for the model root
    bool flipX = false;
    Color color = Color::white();
    PartPose base;
};

// One key of a channel curve; the ease shapes the segment from this key to the next one.
struct CurveKey {
    float time = 0;
    float value = 0;
    Ease ease = Ease::Linear;
};

// The keys of one channel of one part, sorted by time. Before the first key the curve holds the first
// value, after the last key the last value.
struct ChannelCurve {
    Channel channel = Channel::X;
    std::vector<CurveKey> keys;
    float sample(float time) const;
};

struct PartTrack {
    int part = 0;
    std::vector<ChannelCurve> curves;  // only the channels some keyframe names
};

struct AnimationState {
    std::string name;
    float duration = 1;
    bool loop = false;
    std::string next;        // state to play when a non-looping state ends; empty holds the last frame
    std::string speedParam;  // float parameter multiplying the playback speed; empty for none
    std::vector<PartTrack> tracks;
};

struct ModelDefinition {
    std::string path;
    bool placeholder = false;  // built because the file was missing or unusable
    std::vector<PartDefinition> parts;
    std::vector<AnimationState> states;
    std::string defaultState;

    const AnimationState* findState(std::string_view name) const;
    int findPart(std::string_view name) const;
    // The pose of every part at `time` seconds into `state` (base values where no curve applies).
    void samplePoses(const AnimationState& state, float time, std::vector<PartPose>& out) const;
};

}  // namespace engine
