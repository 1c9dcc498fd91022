#pragma once
// Frame time and app time of the current frame, as the engine measured them from its clock.
#include <cstdint>

namespace engine {

struct Time {
    float deltaTime = 0;        // seconds since the previous frame, clamped to maxDeltaTime
    float smoothDeltaTime = 0;  // deltaTime smoothed over recent frames (for the FPS display)
    double time = 0;            // app time: the sum of deltaTime since start-up
    double realTime = 0;        // unclamped clock seconds since start-up
    uint64_t frameCount = 0;    // frames begun since start-up
    float maxDeltaTime = 1.f / 3.f;
};

}  // namespace engine
