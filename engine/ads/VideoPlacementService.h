#pragma once
// The second video advertisement service: videos are shown by placement name and each showing ends
// with one result. On the desktop the sandbox (SandboxVideoAds) serves it.
#include <functional>
#include <string>

namespace engine {

enum class VideoShowResult { Failed, Skipped, Finished };

class VideoPlacementService {
  public:
    virtual ~VideoPlacementService() = default;
    // Whether a video of the placement can be shown now.
    virtual bool IsReady(const std::string& placement) const = 0;
    // Shows a video of the placement; done gets the result exactly once, in a later frame (Failed at
    // once when none is ready).
    virtual void Show(const std::string& placement, std::function<void(VideoShowResult)> done) = 0;
};

}  // namespace engine
