// One frame (update and draw-list build) of a screen of 2,000 widgets: sprites and labels under a
// UI root and a few panels, some of them buttons. The second variant also rasterises the frame
// with the off-screen software renderer.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/app/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRoot.h"

#if __has_include("engine/backends/sdl/SdlRenderBackend.h")
#include "engine/backends/sdl/SdlRenderBackend.h"
// Set only when the SDL header is found, so a build without it still has the first benchmark.
#define PB_BENCH_HAS_SDL 1
#endif

namespace {

constexpr int kPanels = 4;
constexpr int kRowsPerPanel = 50;
constexpr int kWidgetsPerRow = 10;  // 4 x 50 x 10 = 2,000 widgets

// Builds the whole screen in its constructor, outside the timed loop. The member initialisers run
// before the constructor body, so the clock declared at the end already exists when the engine
// takes it.
struct WidgetScreen {
    WidgetScreen() {
        engine::EngineConfig config;
        config.clock = clock;
        eng = std::make_unique<engine::Engine>(config);
        auto& rootObject = eng->scene().root().createChild("UI Root (2D)");
        rootObject.addComponent<engine::UiRoot>();
        for (int p = 0; p < kPanels; ++p) buildPanel(rootObject, p);
    }

    void buildPanel(engine::GameObject& parent, int index) {
        auto& panelObject = parent.createChild("Panel" + std::to_string(index));
        auto& panel = panelObject.addComponent<engine::Panel>();
        panel.setDepth(index);
        // Panels step down by 260: y is 400, 140, -120 and -380.
        panelObject.setLocalPosition({0, 400.f - 260.f * static_cast<float>(index), 0});
        for (int r = 0; r < kRowsPerPanel; ++r) {
            auto& row = panelObject.createChild("Row" + std::to_string(r));
            // Rows repeat every ten: r from 0 to 9 gives y from -120 to 96, so the 50 rows of a
            // panel lie five deep on ten lines.
            row.setLocalPosition({0, static_cast<float>(r % 10) * 24.f - 120.f, 0});
            for (int w = 0; w < kWidgetsPerRow; ++w) addWidget(row, r, w);
        }
    }

    void addWidget(engine::GameObject& row, int r, int w) {
        auto& o = row.createChild("W" + std::to_string(w));
        o.setLocalPosition({static_cast<float>(w) * 60.f - 270.f, 0, 0});
        // Of the ten widgets in a row, 1, 4 and 7 are labels; 0, 3, 6 and 9 show ui_card and 2, 5
        // and 8 title_logo. The screen thus holds 600 labels and 1,400 sprites.
        if (w % 3 == 1) {
            auto& label = o.addComponent<engine::Label>();
            // Widget 4 mixes colour markup with a number that differs from row to row: row 3 gives
            // 3 * 7 + 4 = 25.
            label.setText(w == 4 ? "[ffcc00]Lv.[-] " + std::to_string(r * 7 + w)
                                 : "Item " + std::to_string(r));
            label.setFontSize(20);
            label.setSize({56, 24});
            label.setDepth(2);
            return;
        }
        auto& sprite = o.addComponent<engine::Sprite>();
        sprite.setSpriteName(w % 3 == 0 ? "ui_card" : "title_logo");
        sprite.setSize({56, 22});
        sprite.setDepth(1);
        if (w == 0) o.addComponent<engine::Button>();  // a tenth of the widgets are buttons
    }

    void frame() {
        // The clock moves only here, so each frame advances by the same 1/30 s however long the
        // last one took.
        clock->advance(1.0 / 30.0);
        eng->step();
    }

    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    std::unique_ptr<engine::Engine> eng;
};

void runFrames(benchmark::State& state, WidgetScreen& screen) {
    screen.frame();  // first frame: Start, layouts and caches
    size_t batches = 0;
    for (auto _ : state) {
        screen.frame();
        // Overwritten each time, so the counter reports the last frame's batches and not a sum.
        batches = screen.eng->drawList().batches().size();
    }
    state.counters["batches"] = static_cast<double>(batches);
    state.SetItemsProcessed(state.iterations() * kPanels * kRowsPerPanel * kWidgetsPerRow);
}

void BM_FrameOf2000Widgets(benchmark::State& state) {
    WidgetScreen screen;
    runFrames(state, screen);
}
BENCHMARK(BM_FrameOf2000Widgets)->Unit(benchmark::kMillisecond);

#ifdef PB_BENCH_HAS_SDL
void BM_FrameOf2000WidgetsSoftwareRaster(benchmark::State& state) {
    WidgetScreen screen;
    auto renderer = engine::sdl::createOffscreenRenderer(720, 1280);
    if (!renderer) {
        state.SkipWithError("the off-screen renderer is not available");
        return;
    }
    // Installed before runFrames, so that the untimed first frame already runs with this renderer.
    screen.eng->setRenderer(std::move(renderer));
    runFrames(state, screen);
}
BENCHMARK(BM_FrameOf2000WidgetsSoftwareRaster)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
