#pragma once
// The game's command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct AppOptions {
    bool headless = false;
    std::string screenshotPath;  // headless: write the frame at `atSeconds` to this PNG
    double atSeconds = 3.0;
    int width = 450;  // window size (windowed) or output size (headless)
    int height = 800;
    bool sizeGiven = false;  // --size was given: it wins over the remembered window size
    bool help = false;
    bool showFps = false;       // the frame-rate overlay
    std::string previewWindow;  // headless: open this registered window for the screenshot
    int language = -1;          // 0-5: play in this language instead of the system's
    std::string stage;          // enter a stage of this type once the title is reached
    std::string dataDir;        // the app data folder instead of the desktop's usual one (tests)
    std::string serverUrl;      // a remote game server instead of the embedded one
    std::string serverKeyFile;  // the 32-byte payload key shared with that server
    std::string storeKeyFile;   // with a remote server: the sandbox store's private key (PEM)
    bool autoplay = false;      // headless: play a normal stage by itself (the soak run)
    double gameSeconds = 1800;  // autoplay: how much game time to play
    uint64_t seed = 1;          // autoplay: the battle's random seed
    bool autoplayPets = true;   // autoplay: summon, rank up and use pets and choose runes
};

struct AppOptionsResult {
    std::optional<AppOptions> options;
    std::string error;
};

AppOptionsResult ParseAppOptions(const std::vector<std::string>& args);
std::string AppUsage();
