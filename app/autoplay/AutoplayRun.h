#pragma once
// The headless soak run (`game --headless --autoplay --game-seconds N --seed S`): logs in against the
// embedded server (or the configured one) in a throwaway data folder unless --data-dir names one,
// starts from the title and the lobby, lets the AutoPlayer play N seconds of game time in frames of
// 1/30 s as fast as the machine runs them, prints the progress every 60 game seconds and returns the
// summary.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "app/autoplay/AutoplaySummary.h"
#include "engine/app/Engine.h"
#include "engine/render/RenderBackend.h"

struct AppOptions;

class AutoplayRun {
  public:
    static constexpr double kProgressInterval = 60;

    // `config` gives the tables and assets folders (its clock is replaced by a manual one). Progress
    // lines go to `progress` (none when null). With a `renderer` every frame is also drawn, and the
    // last frame is written to --screenshot when the options name a file. nullopt after logging the
    // reason when the server link or the data folder cannot be opened.
    static std::optional<AutoplaySummary> Run(const AppOptions& options, engine::EngineConfig config,
                                              std::FILE* progress,
                                              std::unique_ptr<engine::RenderBackend> renderer = nullptr);
};
