/*
 * Plays the game unattended on a hand-driven clock and measures the result. Run picks the data
 * folder, opens the server link, builds the scene with an AutoPlayer on its root, then advances
 * game time in slices of up to kProgressInterval, printing progress after each. The order of its
 * locals matters because they are destroyed in reverse: the engine goes first, then the link, then
 * the slots are cleared, and the temporary folder is removed last. A frame hook keeps the calendar
 * in step with the manual clock, and the engine and the server link both read that calendar.
 */
#include "app/autoplay/AutoplayRun.h"

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>

#include "app/AppOptions.h"
#include "app/DataFolderPlatform.h"
#include "app/ExchangePacing.h"
#include "app/autoplay/AutoPlayer.h"
#include "app/autoplay/GameTimeCalendar.h"
#include "app/scene/SceneBuilder.h"
#include "app/server/GameServerLink.h"
#include "app/server/ServerSetting.h"
#include "app/server/SocialSetting.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/time/Clock.h"
#include "game/battle/BattleRandom.h"
#include "game/core/Main.h"
#include "game/ui/IDManager.h"

namespace {

// A folder made for this run and removed when it ends; empty when --data-dir names one to keep.
class ThrowawayFolder {
  public:
    ThrowawayFolder() {
        std::error_code ec;
        std::string pattern = (std::filesystem::temp_directory_path(ec) / "pb-autoplay-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in the buffer with a unique suffix and creates the
        // directory. On failure path_ stays empty, which Run reports as an error and the
        // destructor takes as nothing to remove.
        if (!ec && mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ThrowawayFolder() {
        // With an error code remove_all does not throw on a file it cannot delete; an exception
        // leaving a destructor would end the program.
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    ThrowawayFolder(const ThrowawayFolder&) = delete;
    ThrowawayFolder& operator=(const ThrowawayFolder&) = delete;
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

double wallSecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The scene's slots and interface ids are process-wide: a run starts and ends with them empty.
struct SlotsCleared {
    SlotsCleared() { Clear(); }
    ~SlotsCleared() { Clear(); }
    static void Clear() {
        Main::ClearSlots();
        IDManager::Reset();
    }
};

}  // namespace

std::optional<AutoplaySummary> AutoplayRun::Run(const AppOptions& options, engine::EngineConfig config,
                                                std::FILE* progress,
                                                std::unique_ptr<engine::RenderBackend> renderer) {
    std::optional<ThrowawayFolder> throwaway;
    std::string dataFolder = options.dataDir;
    if (dataFolder.empty()) {
        // Stays unset when the options name a folder, so nothing is deleted at the end.
        throwaway.emplace();
        dataFolder = throwaway->path();
        if (dataFolder.empty()) {
            engine::Log::error("autoplay: cannot make a temporary data folder");
            return std::nullopt;
        }
    }
    SlotsCleared slots;
    auto clock = std::make_shared<engine::ManualClock>();
    const engine::SystemWallClock system;
    auto calendar = std::make_shared<GameTimeCalendar>(system.utcSeconds(), system.localOffsetSeconds());
    config.clock = clock;
    config.wallClock = calendar;
    std::unique_ptr<GameServerLink> link;  // declared before the engine, so it outlives it
    engine::Engine engine(config);
    engine.addHook(engine::FramePhase::Input, [&clock, &calendar] { calendar->Follow(clock->now()); });
    engine.setTargetFrameRate(Main::kFrameRate);
    engine.setPlatform(std::make_unique<DataFolderPlatform>(dataFolder));
    if (renderer) engine.setRenderer(std::move(renderer));
    engine.setBuildDrawListWithoutRenderer(false);  // nothing would read it
    std::string error;
    // A setting that does not resolve leaves link null, so both failures reach the one check below
    // with their reason in error.
    std::optional<ServerSetting> setting = ServerSetting::resolve(options, dataFolder, error);
    if (setting)
        link = GameServerLink::open(*setting, dataFolder, engine.resources().dataDir(), error,
                                    [calendar] { return calendar->utcSeconds(); });
    if (!link) {
        engine::Log::error("autoplay: " + error);
        return std::nullopt;
    }

    // Errors and warnings logged during the setup above stay out of the summary's count.
    engine::Log::resetCounts();
    BattleRandom::Seed(options.seed);
    SceneOptions scene;
    scene.server = link->layerSettings();
    scene.sandbox.storePrivatePem = link->storePrivatePem();
    scene.language = options.language;
    scene.social = SocialSetting::read(dataFolder);
    SceneBuilder::BuildScene(engine, scene);
    const AutoPlayer& player = AutoPlayer::Build(engine.scene().root(), options.autoplayPets);

    const auto start = std::chrono::steady_clock::now();
    double reached = 0;
    while (reached < options.gameSeconds && !engine.quitRequested()) {
        // The last slice is cut to the time asked for: 150 game seconds stop at 60, 120 and 150.
        reached = std::min(reached + kProgressInterval, options.gameSeconds);
        ExchangePacing::RunGameTime(engine, *clock, reached);
        if (progress)
            std::fprintf(progress, "%s\n", AutoplaySummary::Read(&player, reached).ProgressLine().c_str());
    }
    // Comes before the summary is read, so whatever these exchanges change is in it.
    ExchangePacing::FinishExchanges(engine);
    AutoplaySummary summary = AutoplaySummary::Read(&player, engine.time().time);
    const double wall = wallSecondsSince(start);
    // 3600 game seconds played in 12 wall seconds give 300; the test avoids dividing by zero.
    summary.simSpeed = wall > 0 ? summary.gameSeconds / wall : 0;
    if (!options.screenshotPath.empty() && engine.renderer() &&
        !engine.renderer()->saveScreenshot(options.screenshotPath))
        engine::Log::error("autoplay: could not write the screenshot " + options.screenshotPath);
    ExchangePacing::PauseAndFinish(engine);  // a kept --data-dir holds the progress for the next run
    return summary;
}
