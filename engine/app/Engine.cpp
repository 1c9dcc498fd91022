#include "engine/app/Engine.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/DesktopPlatform.h"

#ifndef PB_DEFAULT_DATA_DIR
#define PB_DEFAULT_DATA_DIR "data"
#endif
#ifndef PB_DEFAULT_ASSET_DIR
#define PB_DEFAULT_ASSET_DIR "assets"
#endif

namespace engine {

namespace {
// The read-only folders: those of an installed program (<prefix>/share/pocketblade/, beside its
// <prefix>/bin), else the ones the build was configured with (a checkout).
std::string defaultFolder(const std::string& configured, const char* built, const char* name) {
    if (!configured.empty()) return configured;
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        std::filesystem::path installed =
            program.parent_path().parent_path() / "share" / "pocketblade" / name;
        if (std::filesystem::is_directory(installed, error)) return installed.string();
    }
    return built;
}
}  // namespace

namespace {
// Live engines, newest last; the newest is current. A list rather than a chain of "previous"
// pointers so engines may end in any order without leaving a dangling current one.
std::vector<Engine*>& liveEngines() {
    static std::vector<Engine*> engines;
    return engines;
}
}  // namespace

Engine::Engine(EngineConfig config)
    : clock_(config.clock ? config.clock : std::make_shared<SteadyClock>()),
      wallClock_(config.wallClock ? config.wallClock : std::make_shared<SystemWallClock>()) {
    liveEngines().push_back(this);
    if (config.maxDeltaTime > 0 && std::isfinite(config.maxDeltaTime)) {
        time_.maxDeltaTime = config.maxDeltaTime;
    } else {
        Log::warning("maxDeltaTime must be a positive number of seconds; using the default");
    }
    lastClock_ = startClock_ = clock_->now();
    scene_ = std::make_unique<Scene>();
    scheduler_ =
        std::make_unique<Scheduler>([this] { return time_.time; }, [this] { return time_.frameCount; });
    tweens_ = std::make_unique<TweenManager>(time_);
    resources_ = std::make_unique<Resources>(defaultFolder(config.dataDir, PB_DEFAULT_DATA_DIR, "data"),
                                             defaultFolder(config.assetDir, PB_DEFAULT_ASSET_DIR, "assets"));
    audio_ = std::make_unique<SilentAudio>();
    platform_ = std::make_unique<DesktopPlatform>();
    scene_->onObjectDestroyed([this](GameObject& o) { tweens_->cancelAll(o); });
    scene_->onComponentDestroyed([this](Component& c) { scheduler_->stopAll(&c); });
}

Engine::~Engine() {
    // Routines may touch components: stop them while the scene is still whole.
    scheduler_->stopEverything();
    tweens_->clear();
    scene_.reset();
    std::erase(liveEngines(), this);
}

Engine& Engine::current() {
    if (liveEngines().empty()) throw std::logic_error("no engine is running");
    return *liveEngines().back();
}

bool Engine::hasCurrent() {
    return !liveEngines().empty();
}

void Engine::setAudio(std::unique_ptr<Audio> audio) {
    audio_ = audio ? std::move(audio) : std::make_unique<SilentAudio>();
}

void Engine::setRenderer(std::unique_ptr<RenderBackend> renderer) {
    renderer_ = std::move(renderer);
    if (renderer_) screen_.setSize(renderer_->outputWidth(), renderer_->outputHeight());
}

void Engine::setPlatform(std::unique_ptr<Platform> platform) {
    if (platform) platform_ = std::move(platform);
}

void Engine::setPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    scene_->notifyPause(paused);
}

int Engine::addHook(FramePhase phase, std::function<void()> hook) {
    hooks_.push_back({nextHookId_, phase, std::move(hook)});
    return nextHookId_++;
}

void Engine::removeHook(int id) {
    std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
}

void Engine::runHooks(FramePhase phase) {
    // Walk a copy of the ids: a hook may add or remove hooks. A hook removed earlier in this pass
    // does not run (its owner may be gone); one added during the pass runs from the next frame.
    std::vector<int> ids;
    for (auto& h : hooks_)
        if (h.phase == phase) ids.push_back(h.id);
    for (int id : ids) {
        auto it = std::find_if(hooks_.begin(), hooks_.end(), [id](const Hook& h) { return h.id == id; });
        if (it == hooks_.end()) continue;
        auto fn = it->fn;  // the hook may remove itself while it runs
        fn();
    }
}

void Engine::step() {
    double nowClock = clock_->now();
    double elapsed = std::max(0.0, nowClock - lastClock_);
    lastClock_ = nowClock;
    time_.deltaTime = static_cast<float>(std::min<double>(elapsed, time_.maxDeltaTime));
    time_.smoothDeltaTime =
        time_.frameCount == 0 ? time_.deltaTime : time_.smoothDeltaTime * 0.9f + time_.deltaTime * 0.1f;
    time_.time += time_.deltaTime;
    time_.realTime = nowClock - startClock_;
    ++time_.frameCount;

    input_.beginFrame();
    runHooks(FramePhase::Input);
    scene_->startPending();
    scene_->update();
    scheduler_->resumeFrame();
    tweens_->advance();
    if (renderer_ || buildDrawListWithoutRenderer_) {
        drawList_.clear();
        runHooks(FramePhase::Draw);
    }
    if (renderer_) renderer_->render(drawList_, clearColor);
    scheduler_->resumeEndOfFrame();
    scene_->freeDestroyed();
}

bool Engine::runUntil(double seconds) {
    auto* manual = dynamic_cast<ManualClock*>(clock_.get());
    if (!manual) return false;
    const double frame = 1.0 / targetFrameRate_;
    while (time_.time + 1e-9 < seconds && !quitRequested_) {
        manual->advance(frame);
        step();
    }
    return true;
}

}  // namespace engine
