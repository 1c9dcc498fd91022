#pragma once
// The colours and text sizes the weapon, item and exchange screens share.
#include <algorithm>
#include <string>

#include "engine/core/Math.h"

namespace GrowthStyle {

inline const engine::Color kCream = engine::Color::rgb255(255, 236, 170);
inline const engine::Color kSoft = engine::Color::rgb255(236, 230, 255);
inline const engine::Color kDarkCaption = engine::Color::rgb255(74, 40, 6);
inline const engine::Color kLightCaption = engine::Color::rgb255(255, 250, 240);
inline const engine::Color kWell = engine::Color{0.75f, 0.72f, 0.9f, 0.55f};
inline const engine::Color kShade = engine::Color{0.1f, 0.06f, 0.2f, 0.55f};
inline const engine::Color kTextShadow = engine::Color{0.05f, 0.03f, 0.1f, 0.85f};
// Material counts: enough and not enough for an upgrade.
inline const engine::Color kEnough = engine::Color::rgb255(0, 255, 23);
inline const engine::Color kShort = engine::Color::rgb255(255, 38, 38);

// The upgrade stars "slot_on{0}" of an upgrade count; counts past the last drawn sprite show it.
inline constexpr int kMaxStarSprite = 10;
inline std::string StarSprite(int upgrades) {
    return "slot_on" + std::to_string(std::clamp(upgrades, 0, kMaxStarSprite));
}

}  // namespace GrowthStyle
