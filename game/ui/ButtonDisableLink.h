#pragma once
// A marker the scene puts on some buttons; it carries nothing and does nothing.
#include "engine/core/Component.h"

class ButtonDisableLink : public engine::Component {};
