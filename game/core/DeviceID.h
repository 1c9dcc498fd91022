#pragma once
// A label that shows the device's unique identifier (from the platform) once the component starts.
#include "engine/core/Component.h"

class DeviceID : public engine::Component {
  protected:
    void Start() override;
};
