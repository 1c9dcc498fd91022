/*
 * Builds a small running game around the server layer and lends it to a fuzz target, one input per
 * call of next. The same world serves 2000 inputs before it is replaced, so changes to the profile
 * carry over from one input to the next. Construction clears the global slots, builds and
 * registers the tables, profile, message queue and layer, and steps the engine once. The target
 * then feeds replies through receive and compares snapshots.
 */
#include "fuzz/GameFuzzWorld.h"

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/HttpRequest.h"
#include "game/core/Main.h"
#include "game/tables/GameTableManager.h"
#include "game/ui/IDManager.h"

namespace fuzz {

namespace {

constexpr int kInputsPerWorld = 2000;

// Never destroyed at exit: the engine's and the libraries' own statics may be gone by then. A global
// pointer keeps it reachable, so the leak checker does not count it.
GameFuzzWorld*& current() {
    static GameFuzzWorld* world = nullptr;
    return world;
}

engine::EngineConfig config(std::shared_ptr<engine::ManualClock> clock) {
    engine::EngineConfig c;
    c.clock = std::move(clock);
    c.wallClock = std::make_shared<engine::ManualWallClock>(1.7e9, 32400);
    c.dataDir = PB_FUZZ_DATA_DIR;
    return c;
}

}  // namespace

GameFuzzWorld& GameFuzzWorld::next() {
    GameFuzzWorld*& world = current();
    if (!world || world->served_ >= kInputsPerWorld) {
        // The old world must go before the new one is built, because its destructor clears the
        // same global slots that the constructor fills.
        delete world;
        world = nullptr;
        world = new GameFuzzWorld();
    }
    ++world->served_;
    // The queue would otherwise grow with every refusal the inputs bring.
    world->messages_->m_YesNoWindows.clear();
    return *world;
}

GameFuzzWorld::GameFuzzWorld() {
    // PB_FUZZ_LOG=1 shows the game's log (to see why an input was refused).
    if (!std::getenv("PB_FUZZ_LOG")) engine::Log::setSink([](engine::LogLevel, std::string_view) {});
    Main::ClearSlots();
    IDManager::Reset();
    engine_ = std::make_unique<engine::Engine>(config(clock_));
    engine::GameObject& root = engine_->scene().root();
    GameTableManager::Build(root);
    user_ = &root.createChild("UserData").addComponent<UserData>();
    Main::Register(Main::m_UserData, *user_);
    messages_ = &root.createChild("Messages").addComponent<MessageBoxManager>();
    Main::Register(Main::m_MessageBoxManager, *messages_);
    layer_ = &root.createChild("PHPServerLayer").addComponent<PHPServerLayer>();
    layer_->ApplySettings({"http://127.0.0.1:9/game", kKey, 1.0});
    Main::Register(Main::m_PHPServerLayer, *layer_);
    clock_->advance(1.0 / 30);
    engine_->step();

    ProfileSaveState strings = user_->CreateSaveState();
    // A missing index gives an empty text instead of a read past the end.
    auto state = [&](size_t index) { return index < strings.size() ? strings[index].second : std::string(); };
    std::string shopCounts;
    // One zero for each slot, separated by commas: three slots give "0,0,0".
    for (size_t slot = 0; slot < Main::m_GameTableManager->m_SHT.size(); ++slot)
        shopCounts += slot ? ",0" : "0";
    // The position of each field matters, because the target joins the list in this order to form
    // a login record.
    sampleLogin_ = {"fuzzer", "1234567890", "12345678", "42",     state(0),   state(1),
                    state(2), state(3),     shopCounts, state(4), state(5),   "1700000000.250",
                    "5",      "1700500000", state(6),   state(7), "12345678", "2.2"};
}

GameFuzzWorld::~GameFuzzWorld() {
    // The slots and ids are global and outlive the engine, so they are cleared too; otherwise they
    // would refer to components that are gone.
    engine_.reset();
    Main::ClearSlots();
    IDManager::Reset();
}

ProfileSnapshot GameFuzzWorld::snapshot() const {
    return ProfileSnapshot{user_->m_NickName,  user_->m_ID,        user_->m_SecurityCode,
                           user_->iLoginKey,   Main::m_ServerTime, user_->CreateSaveState(),
                           user_->m_isLoginEnd};
}

void GameFuzzWorld::receive(int status, std::string body) {
    auto request = std::make_shared<engine::HttpRequest>(layer_->url);
    // The request is finished before the layer gets it, so the reply can be parsed at once without
    // any network.
    request->finishWithReply(status, std::move(body));
    layer_->www = request;
}

}  // namespace fuzz
