// The desktop program: builds the scene and runs it in a window, or headless to take a screenshot.
#include "game/core/Main.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/DataFolderPlatform.h"
#include "app/ExchangePacing.h"
#include "app/autoplay/AutoplayRun.h"
#include "app/scene/SceneBuilder.h"
#include "app/server/GameServerLink.h"
#include "app/server/SocialSetting.h"
#include "engine/app/Engine.h"
#include "engine/backends/sdl/SdlAudio.h"
#include "engine/backends/sdl/SdlRenderBackend.h"
#include "engine/backends/sdl/SdlSystem.h"
#include "engine/backends/sdl/SdlWindowRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/CrashReport.h"
#include "game/core/LobbyManager.h"
#include "game/core/WindowRegistry.h"

namespace {

SceneOptions sceneOptions(const AppOptions& options, const GameServerLink& link, engine::Engine& engine) {
    SceneOptions scene;
    scene.social = SocialSetting::read(engine.platform().persistentDataPath());
    scene.showFps = options.showFps;
    scene.stage = options.stage;
    scene.language = options.language;
    scene.server = link.layerSettings();
    scene.sandbox.storePrivatePem = link.storePrivatePem();
    return scene;
}

// From here a crash leaves a report in the data folder; one an earlier run left is kept aside and
// named, so the player can find it (and send it).
void watchForCrashes(const std::string& dataFolder) {
    const std::string previous = engine::CrashReport::TakePrevious(dataFolder);
    if (!previous.empty()) {
        std::fprintf(stderr, "The last run of the game crashed; its report is %s\n", previous.c_str());
        engine::Log::info("the last run crashed; its report is " + previous);
    }
    engine::CrashReport::Install(dataFolder, PB_VERSION);
}

// Moves the data folder where --data-dir says, then reads the server setting and opens the link
// (starting the embedded server unless a remote one is set). Null after printing the reason.
std::unique_ptr<GameServerLink> openServerLink(engine::Engine& engine, const AppOptions& options) {
    if (!options.dataDir.empty()) engine.setPlatform(std::make_unique<DataFolderPlatform>(options.dataDir));
    const std::string dataFolder = engine.platform().persistentDataPath();
    watchForCrashes(dataFolder);
    engine::Log::info("data: " + engine.resources().dataDir() + ", assets: " + engine.resources().assetDir());
    std::string error;
    std::optional<ServerSetting> setting = ServerSetting::resolve(options, dataFolder, error);
    std::unique_ptr<GameServerLink> link =
        setting ? GameServerLink::open(*setting, dataFolder, engine.resources().dataDir(), error) : nullptr;
    if (!link) std::fprintf(stderr, "game: %s\n", error.c_str());
    return link;
}

// Opens one registered window over the scene after its first frame (once every component started).
bool openPreview(engine::Engine& engine, const std::string& name) {
    const WindowEntry* entry = WindowRegistry::find(name);
    engine::GameObject* root = entry ? engine.scene().find(name) : nullptr;
    if (!entry || !root) {
        std::fprintf(stderr, "no window named %s; the windows are:\n", name.c_str());
        for (const WindowEntry& e : WindowRegistry::all()) std::fprintf(stderr, "  %s\n", e.name.c_str());
        return false;
    }
    engine.runUntil(1.0 / 30);
    // The run's announcement would open over the previewed window once the lobby is reached.
    if (name != "EventWindow" && Main::m_LobbyManager) Main::m_LobbyManager->m_FirstLobbyOpen = false;
    if (entry->showForPreview) entry->showForPreview(*root);
    return true;
}

int runHeadless(const AppOptions& options) {
    engine::sdl::SdlSystem sdl({.video = false, .audio = false});
    if (!sdl.ok()) {
        std::fprintf(stderr, "cannot start the renderer: %s\n", sdl.error().c_str());
        return 1;
    }
    auto clock = std::make_shared<engine::ManualClock>();
    engine::EngineConfig config;
    config.clock = clock;
    std::unique_ptr<GameServerLink> link;  // declared before the engine, so it outlives it
    engine::Engine engine(config);
    link = openServerLink(engine, options);
    if (!link) return 2;
    engine.setRenderer(engine::sdl::createOffscreenRenderer(options.width, options.height));
    SceneBuilder::BuildScene(engine, sceneOptions(options, *link, engine));
    if (!options.previewWindow.empty() && !openPreview(engine, options.previewWindow)) return 2;
    ExchangePacing::RunGameTime(engine, *clock, options.atSeconds);
    ExchangePacing::FinishExchanges(engine);
    const bool shot = options.screenshotPath.empty() ||
                      (engine.renderer() && engine.renderer()->saveScreenshot(options.screenshotPath));
    ExchangePacing::PauseAndFinish(engine);
    if (!shot) {
        std::fprintf(stderr, "could not write the screenshot %s\n", options.screenshotPath.c_str());
        return 1;
    }
    if (!options.screenshotPath.empty())
        std::printf("wrote %s (frame at %.2f s, %dx%d)\n", options.screenshotPath.c_str(), options.atSeconds,
                    options.width, options.height);
    return 0;
}

int runAutoplay(const AppOptions& options) {
    engine::sdl::SdlSystem sdl({.video = false, .audio = false});
    if (!sdl.ok()) {
        std::fprintf(stderr, "cannot start SDL: %s\n", sdl.error().c_str());
        return 1;
    }
    // A screenshot asks for every frame to be drawn, which also measures the drawing's cost.
    std::unique_ptr<engine::RenderBackend> renderer;
    if (!options.screenshotPath.empty())
        renderer = engine::sdl::createOffscreenRenderer(options.width, options.height);
    std::optional<AutoplaySummary> summary = AutoplayRun::Run(options, {}, stdout, std::move(renderer));
    if (!summary) return 2;
    std::printf("%s\n", summary->SummaryLine().c_str());
    return summary->errors == 0 ? 0 : 1;
}

int runWindowed(const AppOptions& options) {
    std::string reason;
    if (!engine::sdl::displayAvailable(&reason)) {
        std::fprintf(stderr,
                     "No display to open the game window on (%s).\n"
                     "Run it headless instead, for example:\n"
                     "  tools/play.sh --headless --screenshot title.png --at 3\n",
                     reason.c_str());
        return 2;
    }
    engine::sdl::SdlSystem sdl({.video = true, .audio = false});
    if (!sdl.ok()) {
        std::fprintf(stderr, "cannot start SDL: %s\n", sdl.error().c_str());
        return 1;
    }
    std::unique_ptr<GameServerLink> link;  // declared before the engine, so it outlives it
    engine::Engine engine;
    link = openServerLink(engine, options);
    if (!link) return 2;
    engine.setTargetFrameRate(30);
    // Without a sound device the game plays silently.
    if (auto audio = engine::SdlAudio::create(&engine.resources())) engine.setAudio(std::move(audio));
    SceneBuilder::BuildScene(engine, sceneOptions(options, *link, engine));
    engine::sdl::WindowOptions window;
    window.title = "Pocket Blade";
    window.width = options.width;
    window.height = options.height;
    window.sizeGiven = options.sizeGiven;
    window.placementFile = engine.platform().persistentDataPath() + "/window.json";
    int status = engine::sdl::runWindowed(engine, window);
    ExchangePacing::PauseAndFinish(engine);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    AppOptionsResult parsed = ParseAppOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        std::fprintf(stderr, "%s\n%s", parsed.error.c_str(), AppUsage().c_str());
        return 2;
    }
    const AppOptions& options = *parsed.options;
    if (options.help) {
        std::printf("%s", AppUsage().c_str());
        return 0;
    }
    if (options.autoplay) return runAutoplay(options);
    return options.headless ? runHeadless(options) : runWindowed(options);
}
