// The creature and hero models the battle plays: every model of the pet table loads cleanly with
// the states the battle asks for, every portrait exists, and the hero has every state it plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/model/Model.h"
#include "engine/model/ModelLoader.h"
#include "engine/resources/Resources.h"
#include "engine/time/Clock.h"
#include "game/tables/GameTableManager.h"
#include "game/tables/PetTable.h"

namespace {

// Collects warnings and errors for as long as it lives, then puts the earlier sink back. The sink
// holds a pointer to this object, which is why copying is forbidden. Messages are not passed on to
// the earlier sink meanwhile.
class WarningCapture {
  public:
    WarningCapture() {
        previous_ = engine::Log::setSink([this](engine::LogLevel level, std::string_view message) {
            if (level == engine::LogLevel::Warning || level == engine::LogLevel::Error)
                messages.emplace_back(message);
        });
    }
    ~WarningCapture() { engine::Log::setSink(previous_); }
    WarningCapture(const WarningCapture&) = delete;
    WarningCapture& operator=(const WarningCapture&) = delete;
    std::vector<std::string> messages;

  private:
    engine::Log::Sink previous_;
};

TableArray<PetTable> loadPetTable() {
    // Binary mode hands the bytes to the parser unchanged, without line-end translation. A file
    // that cannot be opened leaves the text empty.
    std::ifstream in(std::string(PB_TEST_DATA_DIR) + "/GameTable/PET", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return GameTableManager::ParseTable<PetTable>("PET", text.str());
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

class CreatureModels : public ::testing::Test {
  protected:
    engine::Resources resources{PB_TEST_DATA_DIR, PB_TEST_ASSET_DIR};
};

TEST_F(CreatureModels, EveryPetRowHasALoadableModelWithTheBattleStatesAndAPortrait) {
    struct Expect {
        const char* state;
        bool loops;
        const char* next;
    };
    // Each row gives a state, whether it loops and what follows it. One-shot moves return to idle,
    // looping states have no successor, and die has none either, so a beaten creature does not
    // stand up again.
    const Expect expected[] = {
        {"appear", false, "idle"}, {"idle", true, ""},          {"run", true, ""},
        {"attack", false, "idle"}, {"attacked", false, "idle"}, {"die", false, ""},
    };
    auto pets = loadPetTable();
    // The exact count guards the loop below, which would pass without checking anything if the
    // table came back empty.
    ASSERT_EQ(pets.size(), 49u);
    for (const auto& pet : pets) {
        ASSERT_TRUE(pet);
        SCOPED_TRACE("pet " + std::to_string(pet->m_Index) + " " + pet->m_ModelingFileName);
        // A new capture for each pet, created before its portrait and model are loaded, so that
        // the messages reported belong to the pet named in the trace.
        WarningCapture log;
        EXPECT_TRUE(resources.sprite(pet->m_FaceSpriteFileName).found) << pet->m_FaceSpriteFileName;
        auto model = engine::ModelLoader::load(resources, pet->m_ModelingFileName);
        ASSERT_TRUE(model);
        // A non-null model is not enough, since the loader can hand back a placeholder.
        EXPECT_FALSE(model->placeholder);
        for (const auto& part : model->parts) {
            // Parts without a sprite have no picture to look up and are skipped.
            if (!part.sprite.empty()) {
                EXPECT_TRUE(resources.sprite(part.sprite).found) << part.sprite;
            }
        }
        for (const auto& e : expected) {
            const engine::AnimationState* st = model->findState(e.state);
            ASSERT_TRUE(st) << "lacks " << e.state;
            EXPECT_EQ(st->loop, e.loops) << e.state;
            EXPECT_EQ(st->next, e.next) << e.state;
            // A state can exist by name and still hold no tracks; the creature would then stand
            // frozen while it plays.
            EXPECT_FALSE(st->tracks.empty()) << e.state << " does not move";
        }
        EXPECT_TRUE(log.messages.empty()) << joined(log.messages);
    }
}

// A beaten creature must not stay on the field: at the end of "die" nothing of it is visible.
TEST_F(CreatureModels, DyingCreaturesFadeOutCompletely) {
    for (const char* path : {"monster/slime", "monster/lion", "monster/roc", "boss/kraken", "boss/eclipse"}) {
        auto model = engine::ModelLoader::load(resources, path);
        ASSERT_TRUE(model && !model->placeholder) << path;
        const engine::AnimationState* die = model->findState("die");
        ASSERT_TRUE(die) << path;
        std::vector<engine::PartPose> poses;
        // Sampled at exactly the full duration, the pose that remains when the animation has
        // ended. The poses share their index with model->parts, so poses[i] belongs to parts[i].
        model->samplePoses(*die, die->duration, poses);
        for (size_t i = 0; i < model->parts.size(); ++i) {
            // Parts without a sprite draw nothing, so their alpha does not matter.
            if (model->parts[i].sprite.empty()) continue;
            EXPECT_FLOAT_EQ(poses[i][engine::Channel::Alpha], 0.f) << path << " " << model->parts[i].name;
        }
    }
}

class HeroModel : public ::testing::Test {
  protected:
    // Time moves only when a test advances this clock, which makes animation positions exact. It
    // is declared before the engine because members are initialized in that order and the engine's
    // configuration uses it.
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    engine::Engine eng{engine::EngineConfig{.clock = clock}};
};

TEST_F(HeroModel, HasEveryStateTheCharacterPlaysAndStartsSwingsPartWay) {
    struct Case {
        const char* state;
        const char* speedParam;
    };
    // The second column is the animator parameter that scales the state's speed. Swings and skills
    // have one named after the state; the others have none.
    const Case cases[] = {
        {"appear", ""},
        {"run", ""},
        {"idle", ""},
        {"attack1", "attack1speed"},
        {"attack2", "attack2speed"},
        {"attack3", "attack3speed"},
        {"skill0", "skill0speed"},
        {"skill1", "skill1speed"},
        {"skill2", "skill2speed"},
        {"skill3", "skill3speed"},
        {"attacked", ""},
        {"die", ""},
    };
    // Installed before the model is created, so that complaints from loading are caught along with
    // those from playing.
    WarningCapture log;
    engine::Model& hero = engine::Model::instantiate(eng.scene().root(), "char/hero");
    eng.step();
    ASSERT_FALSE(hero.isPlaceholder());
    for (const auto& c : cases) {
        const engine::AnimationState* st = hero.definition().findState(c.state);
        ASSERT_TRUE(st) << c.state;
        EXPECT_EQ(st->speedParam, c.speedParam) << c.state;
        // The position is read without a step in between, so it must still be the requested half.
        EXPECT_TRUE(hero.play(c.state, 0.5f)) << c.state;
        EXPECT_EQ(hero.currentState(), c.state);
        EXPECT_NEAR(hero.normalizedTime(), 0.5f, 1e-4f) << c.state;
    }
    // A quick follow-up swing: doubled speed from half-way ends in half the remaining time.
    hero.setFloat("attack2speed", 2.f);
    hero.play("attack2", 0.5f);
    const float duration = hero.definition().findState("attack2")->duration;
    // Half of the animation is left and runs at double speed, so it takes a quarter of the
    // duration: 0.2 s for a swing of 0.8 s. The extra 0.02 s carries it past the end, where the
    // state hands over to idle.
    clock->advance(duration * 0.5f / 2.f + 0.02f);
    eng.step();
    EXPECT_EQ(hero.currentState(), "idle");
    EXPECT_TRUE(log.messages.empty()) << joined(log.messages);
}

}  // namespace
