#pragma once
// A developer's shortcut into a fight: once the room state reaches the title (the login is done),
// enters a stage of the chosen type, as the lobby's buttons will. Used by `game --stage TYPE` for
// screenshots of battles and by tests.
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "game/battle/StageState.h"

namespace engine {
class GameObject;
}

class StageShortcut : public engine::Component {
  public:
    explicit StageShortcut(StageType type) : type_(type) {}

    // "normal", "boss", "special", "ranking" or "ranking2"; nullopt for anything else.
    static std::optional<StageType> Parse(const std::string& name);
    static void Build(engine::GameObject& parent, StageType type);

    void Update() override;

  private:
    StageType type_;
    bool entered_ = false;
};
