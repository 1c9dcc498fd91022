#pragma once
// Native sizes of image files, read from their headers without decoding the pixels.
#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

// Size of an SVG document from the root element's width/height (plain numbers or "px"), falling
// back to its viewBox; nullopt when neither gives a positive size.
std::optional<Vec2> svgSize(std::string_view document);

// Size of a PNG file from its IHDR chunk; nullopt when the bytes are not a PNG.
std::optional<Vec2> pngSize(std::string_view bytes);

}  // namespace engine
