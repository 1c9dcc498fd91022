#pragma once
// The game as the fuzzer sees it: an engine on a manual clock with the shipped tables, a profile, the
// message box queue and the real server layer (PHPServerLayer) with a fixed key. Rebuilt every few
// hundred inputs so that accepted logins do not pile up.
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/time/Clock.h"
#include "game/core/MessageBoxManager.h"
#include "game/net/PHPServerLayer.h"
#include "game/profile/UserData.h"

namespace fuzz {

// What a reply may change: the profile's identity fields, its state strings and the server clock.
struct ProfileSnapshot {
    std::string nickName, id, securityCode;
    int32_t loginKey = 0;
    double serverTime = 0;
    ProfileSaveState strings;
    bool loginEnd = false;

    bool operator==(const ProfileSnapshot&) const = default;
};

class GameFuzzWorld {
  public:
    static constexpr const char* kKey = "fuzz-key-0123456789abcdef-ABCDEF";

    static GameFuzzWorld& next();
    ~GameFuzzWorld();

    PHPServerLayer& layer() { return *layer_; }
    UserData& user() { return *user_; }
    ProfileSnapshot snapshot() const;
    // The login record fields of a profile the game accepts (the state strings it writes itself).
    const std::vector<std::string>& sampleLoginRecord() const { return sampleLogin_; }
    // Hands the layer a finished request with this reply, as the HTTP client would.
    void receive(int status, std::string body);

  private:
    GameFuzzWorld();

    std::shared_ptr<engine::ManualClock> clock_ = std::make_shared<engine::ManualClock>();
    std::unique_ptr<engine::Engine> engine_;
    UserData* user_ = nullptr;
    MessageBoxManager* messages_ = nullptr;
    PHPServerLayer* layer_ = nullptr;
    std::vector<std::string> sampleLogin_;
    int served_ = 0;
};

}  // namespace fuzz
