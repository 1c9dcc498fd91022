// Builds every registered window headless at the three window shapes the game supports (a 9:16
// phone, a tall 19.5:9 phone and a 16:9 desktop window) in all six languages, renders it, and fails
// on any logged error or warning (a missing sprite), on a blank frame, and on every layout fault
// LayoutCheck finds in the laid-out tree: text outside its box, cut or shrunk below the readable
// size, text over text or across a button's edge, an element outside the window. The frames are
// written to the build folder so they can be looked at.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "AppTestSupport.h"
#include "LayoutCheck.h"
#include "app/DataFolderPlatform.h"
#include "app/scene/SceneBuilder.h"
#include "app/server/GameServerLink.h"
#include "engine/app/Engine.h"
#include "engine/backends/sdl/SdlRenderBackend.h"
#include "engine/backends/sdl/SdlSystem.h"
#include "engine/core/Log.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRoot.h"
#include "game/battle/EffectFlash.h"
#include "game/battle/EnemyStat.h"
#include "game/battle/MonsterCharManager.h"
#include "game/battle/MyCharManager.h"
#include "game/battle/StageManager.h"
#include "game/core/ErrorList.h"
#include "game/core/LobbyManager.h"
#include "game/core/Main.h"
#include "game/core/WindowRegistry.h"
#include "game/profile/UserData.h"
#include "game/tables/GameTableManager.h"

namespace {

struct OutputSize {
    int width, height;
};

void PrintTo(const OutputSize& s, std::ostream* os) {
    *os << s.width << "x" << s.height;
}

constexpr std::array<const char*, 6> kLanguages = {
    "Korean", "English", "Japanese", "Chinese (simplified)", "Chinese (traditional)", "Spanish"};

std::vector<std::string> windowNames() {
    SceneBuilder::RegisterWindows();
    std::vector<std::string> names;
    for (const WindowEntry& e : WindowRegistry::all()) names.push_back(e.name);
    return names;
}

// Counts distinct colours on a grid (stopping at a few dozen): a frame of one or two colours is blank or
// broken.
int distinctColours(SDL_Surface* s) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    std::vector<Uint32> seen;
    // Fine enough to meet a small counter pill on a large window.
    const int step = std::max(1, std::min(rgba->w, rgba->h) / 180);
    for (int y = 0; y < rgba->h; y += step)
        for (int x = 0; x < rgba->w; x += step) {
            Uint32 p = static_cast<Uint32*>(rgba->pixels)[y * rgba->pitch / 4 + x];
            if (std::find(seen.begin(), seen.end(), p) == seen.end()) seen.push_back(p);
            if (seen.size() > 32) break;
        }
    SDL_FreeSurface(rgba);
    return static_cast<int>(seen.size());
}

// Lends one off-screen renderer to the engine of each language, so its rasterised sprites and loaded
// fonts serve all six builds of a window instead of being made again for each.
class BorrowedRenderer : public engine::RenderBackend {
  public:
    explicit BorrowedRenderer(engine::RenderBackend& owner) : owner_(owner) {}
    int outputWidth() const override { return owner_.outputWidth(); }
    int outputHeight() const override { return owner_.outputHeight(); }
    void render(const engine::DrawList& list, engine::Color clear) override { owner_.render(list, clear); }
    bool saveScreenshot(const std::string& path) override { return owner_.saveScreenshot(path); }
    engine::Vec2 measure(std::string_view utf8, float fontSize, engine::FontFace face, bool bold) override {
        return owner_.measure(utf8, fontSize, face, bold);
    }

  private:
    engine::RenderBackend& owner_;
};

// Windows fill the registry slots of Main as they are built; no slot may outlive its test's scene.
class ScreensTest : public ::testing::TestWithParam<std::tuple<std::string, OutputSize>> {
  protected:
    void SetUp() override { Main::ClearSlots(); }
    void TearDown() override { Main::ClearSlots(); }
    // Builds the window in one language, runs it two seconds and checks its last frame, drawn by
    // `renderer`.
    void BuildAndCheck(const WindowEntry& entry, engine::RenderBackend& renderer, int language);
};

void ScreensTest::BuildAndCheck(const WindowEntry& entry, engine::RenderBackend& renderer, int language) {
    const OutputSize size{renderer.outputWidth(), renderer.outputHeight()};
    const std::string where = entry.name + ", " + kLanguages[language] + " (" + std::to_string(language) +
                              "), " + std::to_string(size.width) + "x" + std::to_string(size.height);
    Main::ClearSlots();
    engine::Log::resetCounts();
    engine::EngineConfig config;
    config.clock = std::make_shared<engine::ManualClock>();
    engine::Engine eng(config);
    apptest::TempFolder data;
    eng.setPlatform(std::make_unique<DataFolderPlatform>(data.path()));
    eng.screen().setSize(size.width, size.height);

    // The profile carries the language the windows show.
    auto& profile = eng.scene().root().createChild("UserData").addComponent<UserData>();
    profile.m_SelectedLanguageIndex = language;
    Main::m_UserData = &profile;
    // The game's tables, as the game loads them: lists filled from them are not empty.
    GameTableManager::Build(eng.scene().root());
    engine::GameObject& uiRoot = SceneBuilder::BuildUiRoot(eng);
    engine::GameObject& window = entry.build(uiRoot);
    // As the game opens a preview: after the first frame, once every component (the tables too)
    // started, and after the login brought the numbered texts.
    eng.runUntil(1.0 / 30);
    ErrorList::Clear();
    ErrorList::Load_ErrorListFile("GameTable/ErrorList");
    ErrorList::InitVoidDefaultText();
    if (entry.showForPreview) entry.showForPreview(window);
    // Animations settle without drawing; only the last frame is rendered, with the real fonts.
    eng.runUntil(2.0);
    eng.setRenderer(std::make_unique<BorrowedRenderer>(renderer));
    eng.step();

    EXPECT_EQ(engine::Log::errorCount(), 0) << where << ": " << engine::Log::lastMessage();
    EXPECT_EQ(engine::Log::warningCount(), 0) << where << ": " << engine::Log::lastMessage();
    EXPECT_GT(eng.drawList().batches().size(), 0u) << where;
    auto problems = LayoutCheck::Inspect(*uiRoot.getComponent<engine::UiRoot>(), renderer, eng.screen());
    EXPECT_TRUE(problems.empty()) << where << ":\n" << LayoutCheck::Report(problems);

    std::filesystem::create_directories("screens");
    std::string path = "screens/" + entry.name + "_" + std::to_string(size.width) + "x" +
                       std::to_string(size.height) + "_lang" + std::to_string(language) + ".png";
    ASSERT_TRUE(eng.renderer()->saveScreenshot(path));
    SDL_Surface* shot = IMG_Load(path.c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    EXPECT_EQ(shot->w, size.width);
    EXPECT_EQ(shot->h, size.height);
    EXPECT_GT(distinctColours(shot), 8) << where << ": the frame looks blank";
    SDL_FreeSurface(shot);
}

TEST_P(ScreensTest, FitsEveryLanguage) {
    const auto& [name, size] = GetParam();
    const WindowEntry* entry = WindowRegistry::find(name);
    ASSERT_NE(entry, nullptr);
    engine::sdl::SdlSystem sdl;
    ASSERT_TRUE(sdl.ok()) << sdl.error();
    std::unique_ptr<engine::RenderBackend> renderer =
        engine::sdl::createOffscreenRenderer(size.width, size.height);
    ASSERT_NE(renderer, nullptr);
    for (int language = 0; language < static_cast<int>(kLanguages.size()); ++language)
        BuildAndCheck(*entry, *renderer, language);
}

std::string caseName(const ::testing::TestParamInfo<ScreensTest::ParamType>& info) {
    const auto& [name, size] = info.param;
    return name + "_" + std::to_string(size.width) + "x" + std::to_string(size.height);
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, ScreensTest,
                         ::testing::Combine(::testing::ValuesIn(windowNames()),
                                            ::testing::Values(OutputSize{450, 800}, OutputSize{720, 1560},
                                                              OutputSize{1280, 720})),
                         caseName);

}  // namespace

namespace {

// Builds the whole scene as the game does (managers, every window, the server layer and Main)
// against the embedded server in a fresh data folder, hands the run to `play`, and fails on any
// error or warning logged meanwhile.
struct WholeSceneShape {
    OutputSize size{360, 640};
    int language = -1;  // the system's
};

void RunWholeScene(const std::string& stage, const std::function<void(apptest::SceneRun&)>& play,
                   WholeSceneShape shape = {}) {
    Main::ClearSlots();
    engine::sdl::SdlSystem sdl;
    ASSERT_TRUE(sdl.ok()) << sdl.error();
    engine::Log::resetCounts();
    apptest::TempFolder data;
    {
        std::string error;
        auto link = GameServerLink::open({}, data.path(), PB_TEST_DATA_DIR, error);
        ASSERT_NE(link, nullptr) << error;
        apptest::SceneRun run(data.path(), link->layerSettings(), stage, shape.language);
        run.eng.setRenderer(engine::sdl::createOffscreenRenderer(shape.size.width, shape.size.height));
        play(run);
    }
    EXPECT_EQ(engine::Log::errorCount(), 0) << engine::Log::lastMessage();
    EXPECT_EQ(engine::Log::warningCount(), 0) << engine::Log::lastMessage();
    Main::ClearSlots();
}

// The login runs for real and the title screen opens.
TEST(WholeScene, BuildsAndRunsWithoutErrors) {
    RunWholeScene("", [](apptest::SceneRun& run) {
        EXPECT_TRUE(run.ReachTitle()) << "room state " << static_cast<int>(run.State());
        ExchangePacing::RunGameTime(run.eng, *run.clock, run.eng.time().time + 2.0);
        EXPECT_EQ(run.State(), GAMEROOMSTATE::TITLE);
        EXPECT_FALSE(run.UserId().empty());
        ASSERT_NE(Main::m_GameTableManager, nullptr);
        EXPECT_TRUE(Main::m_GameTableManager->LoadErrors().empty());
        ASSERT_NE(run.eng.scene().find("StartupSplash"), nullptr);
        EXPECT_FALSE(run.eng.scene().find("StartupSplash")->activeSelf());
        EXPECT_GT(run.eng.drawList().batches().size(), 0u);
    });
}

// Every component of the built scene empties its own registry slot when the scene is destroyed,
// right away (not only when the objects are freed at the end of the frame).
TEST(WholeScene, DestroyingItLeavesEveryRegistrySlotEmpty) {
    RunWholeScene("", [](apptest::SceneRun& run) {
        ASSERT_TRUE(run.ReachTitle());
        const std::vector<std::string_view> filled = Main::FilledSlots();
        for (std::string_view slot : {"m_GameTableManager", "m_UserData", "m_PHPServerLayer", "m_StageWindow",
                                      "m_LobbyWindow", "m_MessageBoxManager", "m_TalkWindowManager"})
            EXPECT_NE(std::find(filled.begin(), filled.end(), slot), filled.end())
                << slot << " was not filled";
        run.eng.scene().root().destroyChildren();
        std::string left;
        for (std::string_view slot : Main::FilledSlots()) left += std::string(slot) + " ";
        EXPECT_EQ(left, "") << "slots that still hold a destroyed component";
        run.eng.step();
    });
}

// Every stage type entered from the title (the --stage shortcut) with the shipped tables, art and
// sounds: the fight starts and runs for a while (missing models, sprites or sounds would warn).
class WholeSceneStage : public ::testing::TestWithParam<const char*> {};

TEST_P(WholeSceneStage, EntersAndFightsWithoutErrors) {
    RunWholeScene(GetParam(), [](apptest::SceneRun& run) {
        ExchangePacing::RunGameTime(run.eng, *run.clock, 12.0);
        EXPECT_EQ(run.State(), GAMEROOMSTATE::STAGE);
        ASSERT_NE(Main::m_StageManager, nullptr);
        if (std::string(GetParam()) == "normal") {
            // A fresh profile's first stage opens with its story; the monster waits for its end.
            EXPECT_EQ(Main::m_StageManager->m_StageState, STAGESTATE::SPAWN_SUB1_NMONSTER);
            EXPECT_TRUE(Main::m_StageManager->m_isTalking);
        } else {
            EXPECT_EQ(Main::m_StageManager->m_StageState, STAGESTATE::PLAYING);
            ASSERT_NE(Main::m_EnemyStat, nullptr);
            EXPECT_TRUE(Main::m_EnemyStat->isAlive());
        }
    });
}

INSTANTIATE_TEST_SUITE_P(EveryStageType, WholeSceneStage,
                         ::testing::Values("normal", "boss", "special", "ranking", "ranking2"));

}  // namespace

namespace {

// A boss fight as a fresh player meets it (skills still locked, the boss's name and kind on its
// bar, the warning banner), at the three shapes in every language.
// Every effect of the fighters (hits, the critical burst, guard, stun, dash) at its largest, the
// end of its burst or pulse, lies inside the window: effects flash too briefly for the frame check.
void ExpectEffectsInside(engine::Engine& eng, const std::string& where) {
    std::vector<EffectFlash*> effects;
    ASSERT_TRUE(Main::m_MonsterCharManager && Main::m_MyCharManager);
    Main::m_MonsterCharManager->gameObject().getComponentsInChildren<EffectFlash>(effects, true);
    Main::m_MyCharManager->gameObject().getComponentsInChildren<EffectFlash>(effects, true);
    ASSERT_FALSE(effects.empty());
    const engine::Rect window = eng.screen().visibleRect();
    for (const EffectFlash* effect : effects) {
        const engine::GameObject& o = effect->gameObject();
        const auto* sprite = o.getComponent<engine::Sprite>();
        if (!sprite || !o.parent()) continue;
        const float largest = std::max(effect->m_StartScale, effect->m_EndScale);
        const engine::Affine2 t =
            o.parent()->localToWorld() *
            engine::Affine2::fromTRS(o.localPosition(), o.localRotation(),
                                     {largest * o.localScale().x, largest * o.localScale().y, 1});
        const engine::Rect r = sprite->localRect();
        const engine::Vec2 a = t.apply({r.x, r.y}), b = t.apply({r.x + r.w, r.y + r.h});
        const float left = std::min(a.x, b.x), right = std::max(a.x, b.x);
        EXPECT_TRUE(left >= window.x - 1 && right <= window.x + window.w + 1)
            << where << ": " << o.name() << " spans x " << left << " to " << right << " in a window from "
            << window.x << " to " << window.x + window.w;
    }
}

class BossFightLayout : public ::testing::TestWithParam<std::tuple<OutputSize, int>> {};

TEST_P(BossFightLayout, FitsTheWindow) {
    const auto& [size, language] = GetParam();
    RunWholeScene("boss",
                  [&](apptest::SceneRun& run) {
                      for (double t : {9.0, 12.0}) {
                          ExchangePacing::RunGameTime(run.eng, *run.clock, t);
                          ASSERT_EQ(run.State(), GAMEROOMSTATE::STAGE);
                          engine::GameObject* root = run.eng.scene().find("UI Root (2D)");
                          ASSERT_NE(root, nullptr);
                          auto problems = LayoutCheck::Inspect(*root->getComponent<engine::UiRoot>(),
                                                               *run.eng.renderer(), run.eng.screen());
                          EXPECT_TRUE(problems.empty())
                              << "boss fight at " << t << " s, " << kLanguages[language] << ", " << size.width
                              << "x" << size.height << ":\n"
                              << LayoutCheck::Report(problems);
                      }
                      ExpectEffectsInside(run.eng, "boss fight at " + std::to_string(size.width) + "x" +
                                                       std::to_string(size.height));
                      std::filesystem::create_directories("screens");
                      run.eng.renderer()->saveScreenshot("screens/BossFight_" + std::to_string(size.width) +
                                                         "x" + std::to_string(size.height) + "_lang" +
                                                         std::to_string(language) + ".png");
                  },
                  {size, language});
}

std::string bossCaseName(const ::testing::TestParamInfo<BossFightLayout::ParamType>& info) {
    const OutputSize size = std::get<0>(info.param);
    return std::to_string(size.width) + "x" + std::to_string(size.height) + "_lang" +
           std::to_string(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Shapes, BossFightLayout,
                         ::testing::Combine(::testing::Values(OutputSize{450, 800}, OutputSize{720, 1560},
                                                              OutputSize{1280, 720}),
                                            ::testing::Range(0, 6)),
                         bossCaseName);

}  // namespace
