#pragma once
// A label that identifies the device once the component starts. The identifier doubles as the
// guest account's secret, so only its first characters are shown: enough to tell devices apart
// when helping a player, too few to sign in as them.
#include <string>

#include "engine/core/Component.h"

class DeviceID : public engine::Component {
  public:
    static constexpr size_t kShownCharacters = 8;
    // The text the label shows for an identifier: its first characters and an ellipsis.
    static std::string ShownText(const std::string& identifier);

  protected:
    void Start() override;
};
