// The Model component: building parts under its object, following the animator each frame, the
// placeholder for missing or broken files, sorting order and the real models shipped in assets.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "core_test_support.h"
#include "engine/model/Model.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "model_test_support.h"

namespace {

using engine::Channel;
using engine::Model;

// An engine whose asset folder is a fresh temporary directory holding the given model files.
class TempAssets {
  public:
    explicit TempAssets(const std::string& tag) {
        // mkdtemp gives a folder of our own even when test processes run in parallel.
        std::string pattern =
            (std::filesystem::temp_directory_path() / ("pb_model_test_" + tag + "_XXXXXX")).string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
        dir_ = pattern;
        std::filesystem::create_directories(dir_ / "models");
    }
    ~TempAssets() { std::filesystem::remove_all(dir_); }
    void write(const std::string& path, const std::string& text) {
        auto file = dir_ / "models" / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    engine::EngineConfig config(std::shared_ptr<engine::Clock> clock) const {
        engine::EngineConfig c = coretest::configFor(std::move(clock));
        c.assetDir = dir_.string();
        return c;
    }

  private:
    std::filesystem::path dir_;
};

class ModelComponentTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::ModelLoader::clearCache(); }
    coretest::ManualEngine world;
};

TEST_F(ModelComponentTest, InstantiateCreatesAResetObjectWithItsParts) {
    engine::GameObject& parent = world.root().createChild("stage");
    parent.setLocalPosition({50, -20, 0});
    parent.setLocalScale({2, 2, 1});
    Model& model = Model::instantiate(parent, "char/hero");

    engine::GameObject& object = model.gameObject();
    EXPECT_EQ(object.name(), "hero");
    EXPECT_EQ(object.parent(), &parent);
    EXPECT_EQ(object.localPosition(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(object.localRotation(), 0);
    EXPECT_EQ(object.localScale(), (engine::Vec3{1, 1, 1}));
    EXPECT_FALSE(model.isPlaceholder());
    EXPECT_EQ(model.currentState(), "idle");

    // The arm hangs from the body, and its sprite sits on a child of its joint.
    engine::GameObject* arm = model.partObject("arm");
    ASSERT_TRUE(arm);
    EXPECT_EQ(arm->parent(), model.partObject("body"));
    ASSERT_TRUE(model.partSprite("arm"));
    EXPECT_EQ(model.partSprite("arm")->gameObject().parent(), arm);
}

TEST_F(ModelComponentTest, FramesMoveThePartsAndPlayShowsTheNewStateAtOnce) {
    world.eng.setTargetFrameRate(30);
    modeltest::LogCapture log;
    auto model = modeltest::parseOrFail(modeltest::kFixture, "test/frames");
    Model& m = world.root().createChild("m").addComponent<Model>(model);
    world.frame();  // Awake builds; the first frame has a delta time of 1/30
    engine::GameObject* body = m.partObject("body");
    ASSERT_TRUE(body);
    world.frame(7);  // 8/30 s into idle: y = 40 + 6 * (8/30) / 0.5
    EXPECT_NEAR(body->localPosition().y, 40 + 12 * (8.f / 30.f), 0.05f);

    m.play("attack1", 0.5f);
    EXPECT_NEAR(m.partObject("arm")->localRotation(), 40, 1e-3f);
    m.setFloat("attack1speed", 2);
    world.frame(4);  // 0.2 s of attack left, at double speed: it has ended and idle started
    EXPECT_EQ(m.currentState(), "idle");
    EXPECT_TRUE(log.warnings.empty());
}

TEST_F(ModelComponentTest, SortingOrderAlphaAndTintApplyToEveryPart) {
    auto model = modeltest::parseOrFail(modeltest::kFixture, "test/order");
    Model& m = world.root().createChild("m").addComponent<Model>(model);
    world.frame();
    m.setSortingOrder(100);
    EXPECT_EQ(m.sortingOrder(), 100);
    EXPECT_EQ(m.partSprite("body")->depth(), 102);
    EXPECT_EQ(m.partSprite("arm")->depth(), 103);

    m.play("die", 0.6f);  // body alpha 0.75 (eased) from the animation
    m.setAlpha(0.5f);
    m.setTint({1, 0, 0, 1});
    EXPECT_NEAR(m.partSprite("body")->alpha(), 0.375f, 1e-4f);
    EXPECT_NEAR(m.partSprite("arm")->alpha(), 0.5f, 1e-4f);
    EXPECT_EQ(m.partSprite("arm")->color().g, 0);

    // Alpha tweens on the model object reach the model.
    world.eng.tweens().alpha(m.gameObject(), 0.f, 0.1f);
    world.frame(5);
    EXPECT_NEAR(m.alpha(), 0, 1e-4f);
    EXPECT_NEAR(m.partSprite("arm")->alpha(), 0, 1e-4f);
}

TEST_F(ModelComponentTest, SurvivesItsObjectsBeingDestroyedFromOutside) {
    auto model = modeltest::parseOrFail(modeltest::kFixture, "test/outside");
    Model& m = world.root().createChild("m").addComponent<Model>(model);
    world.frame();
    m.partObject("arm")->destroy();
    world.frame(3);  // the arm is freed; the model goes on animating the body
    EXPECT_EQ(m.partObject("arm"), nullptr);
    m.play("attack1");
    m.setSortingOrder(5);
    world.frame(3);
    EXPECT_EQ(m.partSprite("body")->depth(), 7);

    // Removing the component alone removes what it built.
    engine::GameObject& object = m.gameObject();
    object.destroyComponent(m);
    world.frame();
    EXPECT_EQ(object.childCount(), 0u);
}

TEST_F(ModelComponentTest, MissingFileShowsAPlaceholderAndWarnsOnce) {
    modeltest::LogCapture log;
    Model& first = Model::instantiate(world.root(), "monster/not_there");
    Model& second = Model::instantiate(world.root(), "monster/not_there");
    for (Model* m : {&first, &second}) {
        EXPECT_TRUE(m->isPlaceholder());
        auto* rect = m->gameObject().getComponentInChildren<engine::SolidRect>();
        ASSERT_TRUE(rect);
        EXPECT_GT(rect->size().x, 0);
        auto* mark = m->gameObject().getComponentInChildren<engine::Label>();
        ASSERT_TRUE(mark);
        EXPECT_EQ(mark->text(), "?");
        EXPECT_TRUE(m->play("attack"));  // standard states quietly show the placeholder's idle
        EXPECT_FALSE(m->play("dance"));
    }
    world.frame(3);
    EXPECT_EQ(log.warnings.size(), 2u);  // the missing file once, the unknown state once
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(ModelComponentTest, MalformedFileLogsAnErrorOnceAndShowsThePlaceholder) {
    TempAssets assets("malformed");
    assets.write("monster/broken", "{\"parts\": [{\"name\": \"body\",");
    auto clock = std::make_shared<engine::ManualClock>();
    engine::Engine eng{assets.config(clock)};
    modeltest::LogCapture log;
    Model& a = Model::instantiate(eng.scene().root(), "monster/broken");
    Model& b = Model::instantiate(eng.scene().root(), "monster/broken");
    eng.step();
    EXPECT_TRUE(a.isPlaceholder());
    EXPECT_TRUE(b.isPlaceholder());
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(ModelComponentTest, ShippedModelsParseCleanlyWithTheirStates) {
    struct Case {
        const char* path;
        std::vector<const char*> states;
    } cases[] = {
        {"char/hero",
         {"appear", "run", "idle", "attack1", "attack2", "attack3", "skill0", "skill1", "skill2", "skill3",
          "attack", "attacked", "die", "levelup", "fail"}},
        {"monster/slime", {"appear", "idle", "attack", "attacked", "die"}},
    };
    for (const auto& c : cases) {
        modeltest::LogCapture log;
        Model& m = Model::instantiate(world.root(), c.path);
        EXPECT_FALSE(m.isPlaceholder()) << c.path;
        for (const char* s : c.states) {
            ASSERT_TRUE(m.definition().findState(s)) << c.path << " lacks " << s;
            EXPECT_TRUE(m.play(s)) << c.path << " " << s;
            EXPECT_EQ(m.currentState(), s);
        }
        for (const auto& part : m.definition().parts) {
            if (!part.sprite.empty()) {
                EXPECT_TRUE(world.eng.resources().sprite(part.sprite).found) << part.name;
            }
        }
        world.frame(40);
        EXPECT_TRUE(log.warnings.empty()) << c.path << ": " << (log.warnings.empty() ? "" : log.warnings[0]);
        EXPECT_TRUE(log.errors.empty()) << c.path;
    }
}

}  // namespace
