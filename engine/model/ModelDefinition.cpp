/*
 * Finds states and parts by name and samples a state's curves into one pose per part. When names
 * repeat, the first match wins. findState returns a pointer into the states vector, so it holds
 * only while that vector is unchanged.
 */
#include "engine/model/ModelDefinition.h"

#include <algorithm>

namespace engine {

float ChannelCurve::sample(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // First key strictly after `time`; the segment starts at the key before it.
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float t, const CurveKey& k) { return t < k.time; });
    // The two end checks above guarantee a key on both sides. With linear keys of 10 at 0 s and 20
    // at 2 s, time 0.5 gives progress 0.25 and value 12.5.
    const CurveKey& from = *(after - 1);
    const CurveKey& to = *after;
    float span = to.time - from.time;
    if (span <= 0) return to.value;
    float progress = evaluate(from.ease, (time - from.time) / span);
    return lerp(from.value, to.value, progress);
}

const AnimationState* ModelDefinition::findState(std::string_view name) const {
    for (const auto& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

int ModelDefinition::findPart(std::string_view name) const {
    for (size_t i = 0; i < parts.size(); ++i)
        if (parts[i].name == name) return static_cast<int>(i);
    return -1;
}

void ModelDefinition::samplePoses(const AnimationState& state, float time, std::vector<PartPose>& out) const {
    out.resize(parts.size());
    // Starting from the base values keeps channels without a curve from retaining what an earlier
    // state left in out.
    for (size_t i = 0; i < parts.size(); ++i) out[i] = parts[i].base;
    for (const auto& track : state.tracks) {
        if (track.part < 0 || static_cast<size_t>(track.part) >= out.size()) continue;
        PartPose& pose = out[static_cast<size_t>(track.part)];
        for (const auto& curve : track.curves) pose[curve.channel] = curve.sample(time);
    }
}

}  // namespace engine
