#pragma once
// Read-only resources: text resources by path ("GameTable/ITM" is data/GameTable/ITM), sprites by
// name (assets/sprites/<name>.svg or .png, with optional nine-slice borders and face padding from
// assets/sprites/atlas.json), sounds by name (assets/sounds/<name>.ogg or .wav) and character
// models by path (assets/models/<path>.json). Lookups never throw; a missing resource logs once.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Math.h"

namespace engine {

struct SpriteInfo {
    bool found = false;
    std::string file;      // absolute path of the image file
    Vec2 size{};           // native size in canvas units
    float border[4] = {};  // nine-slice borders in canvas units: left, bottom, right, top
    // The face inside the art's rim and shadow, where text may go: insets in canvas units from the
    // left, bottom, right and top edge (zero: the whole picture is face).
    float padding[4] = {};
};

class Resources {
  public:
    Resources(std::string dataDir, std::string assetDir);

    const std::string& dataDir() const { return dataDir_; }
    const std::string& assetDir() const { return assetDir_; }

    // The whole text of a text resource, bytes unchanged; nullopt when missing.
    std::optional<std::string> loadText(std::string_view path) const;
    const SpriteInfo& sprite(std::string_view name);
    // Path of a sound file, or nullopt.
    std::optional<std::string> soundFile(std::string_view name) const;
    // Path of a model description file, or nullopt.
    std::optional<std::string> modelFile(std::string_view path) const;

    // Resource paths may not leave their folder: no "..", no absolute paths, no backslashes.
    static bool isSafeRelativePath(std::string_view path);

  private:
    void loadAtlas();

    std::string dataDir_;
    std::string assetDir_;
    bool atlasLoaded_ = false;
    std::unordered_map<std::string, SpriteInfo> sprites_;
    std::unordered_map<std::string, std::array<float, 4>> borders_;
    std::unordered_map<std::string, std::array<float, 4>> paddings_;
};

}  // namespace engine
