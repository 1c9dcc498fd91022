/*
 * Turns resource names into files below the data and asset folders, checking each name before it
 * is joined to a path. Text is read in full on each call, sounds and models are only located, and
 * sprites are measured and cached. The first sprite with a readable size also triggers the
 * one-time load of the atlas, whose borders and paddings are copied into the cached entry.
 * Problems end in a log message and an empty result, or for sprites in an entry with found unset.
 */
#include "engine/resources/Resources.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/resources/ImageSize.h"

namespace engine {

namespace {

// Four non-negative numbers (left, bottom, right, top) under `key` of an atlas entry; a malformed
// value is logged and ignored.
std::optional<std::array<float, 4>> readInsets(const std::string& name, const nlohmann::json& entry,
                                               const char* key) {
    if (!entry.contains(key)) return std::nullopt;
    const auto& insets = entry[key];
    bool valid = insets.is_array() && insets.size() == 4;
    // Testing valid first keeps the loop from indexing anything but an array of four, and ends it
    // at the first bad element. One bad number drops the whole set: [4, 4, -1, 4] gives no insets.
    for (size_t i = 0; valid && i < 4; ++i) valid = insets[i].is_number() && insets[i].get<double>() >= 0;
    if (!valid) {
        Log::warning("Resources: atlas " + std::string(key) + " of '" + name +
                     "' must be four non-negative numbers");
        return std::nullopt;
    }
    return std::array<float, 4>{insets[0].get<float>(), insets[1].get<float>(), insets[2].get<float>(),
                                insets[3].get<float>()};
}

namespace fs = std::filesystem;

std::optional<std::string> readFileBytes(const std::string& path) {
    std::error_code ec;
    // The error_code overload returns false on failure instead of throwing. The test also excludes
    // directories, which an ifstream can open on some platforms.
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool fileExists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// The first existing file among base + each extension.
std::optional<std::string> firstExisting(const std::string& base, std::initializer_list<const char*> exts) {
    for (const char* ext : exts) {
        std::string candidate = base + ext;
        if (fileExists(candidate)) return candidate;
    }
    return std::nullopt;
}

// A sprite name is a file name under the sprite folder, or a path of such names into a sub-folder
// ("lobbybg/area_01"): no empty, "." or ".." segment, no other characters.
bool isSafeSpriteName(std::string_view name) {
    if (name.empty() || name.find("..") != std::string_view::npos) return false;
    size_t start = 0;
    // With <= a trailing slash is noticed: for "a/" start becomes 2, equal to the size, and the
    // empty last segment is refused. After the last segment start is size + 1, which ends the
    // loop.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        std::string_view segment = name.substr(start, end - start);
        if (segment.empty() || segment == ".") return false;
        for (char c : segment) {
            bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '_' || c == '-' || c == '.' || c == ' ';
            if (!ok) return false;
        }
        start = end + 1;
    }
    return true;
}

// Sounds lie directly in their folder, so an otherwise valid path is refused once it holds a
// slash.
bool isSafeSoundName(std::string_view name) {
    return Resources::isSafeRelativePath(name) && name.find('/') == std::string_view::npos;
}

}  // namespace

Resources::Resources(std::string dataDir, std::string assetDir)
    : dataDir_(std::move(dataDir)), assetDir_(std::move(assetDir)) {}

bool Resources::isSafeRelativePath(std::string_view path) {
    if (path.empty()) return false;
    if (path.front() == '/') return false;
    if (path.find('\\') != std::string_view::npos) return false;
    // A zero byte would cut the path short wherever it is handed on as a C string.
    if (path.find('\0') != std::string_view::npos) return false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view segment = path.substr(start, end - start);
        // Whole segments are compared, so "a..b" passes here while "a/../b" does not. The empty
        // segment covers "a//b" and "a/".
        if (segment.empty() || segment == "." || segment == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::string> Resources::loadText(std::string_view path) const {
    if (!isSafeRelativePath(path)) {
        Log::warning("Resources: refused unsafe text path '" + std::string(path) + "'");
        return std::nullopt;
    }
    std::string base = dataDir_ + "/" + std::string(path);
    // The exact name wins; ".txt" is tried only when that file cannot be read.
    if (auto text = readFileBytes(base)) return text;
    if (auto text = readFileBytes(base + ".txt")) return text;
    Log::warnOnce("text:" + base, "Resources: missing text resource '" + std::string(path) + "'");
    return std::nullopt;
}

// The returned reference stays valid while further sprites are added, because unordered_map does
// not move its elements on a rehash. Failed lookups are cached too, so a file that appears later
// is not noticed by this object.
const SpriteInfo& Resources::sprite(std::string_view name) {
    std::string key(name);
    if (auto it = sprites_.find(key); it != sprites_.end()) return it->second;

    SpriteInfo info;
    if (!isSafeSpriteName(name)) {
        Log::warnOnce("sprite-name:" + key, "Resources: refused sprite name '" + key + "'");
        return sprites_.emplace(key, info).first->second;
    }
    std::string base = assetDir_ + "/sprites/" + key;
    std::optional<Vec2> size;
    // An SVG hides a PNG of the same name, even when the size of the SVG cannot be read.
    if (auto svg = readFileBytes(base + ".svg")) {
        info.file = base + ".svg";
        size = svgSize(*svg);
    } else if (auto png = readFileBytes(base + ".png")) {
        info.file = base + ".png";
        size = pngSize(*png);
    }
    if (info.file.empty()) {
        Log::warnOnce("sprite:" + base, "Resources: missing sprite '" + key + "'");
    } else if (!size) {
        Log::warnOnce("sprite-size:" + info.file,
                      "Resources: cannot read the size of sprite '" + info.file + "'");
        // Clearing the name keeps the rule that file is set exactly when found is true.
        info.file.clear();
    } else {
        info.found = true;
        info.size = *size;
        loadAtlas();
        if (auto b = borders_.find(key); b != borders_.end())
            std::copy(b->second.begin(), b->second.end(), info.border);
        if (auto p = paddings_.find(key); p != paddings_.end())
            std::copy(p->second.begin(), p->second.end(), info.padding);
    }
    return sprites_.emplace(key, info).first->second;
}

std::optional<std::string> Resources::soundFile(std::string_view name) const {
    if (!isSafeSoundName(name)) {
        Log::warnOnce("sound-name:" + std::string(name),
                      "Resources: refused sound name '" + std::string(name) + "'");
        return std::nullopt;
    }
    std::string base = assetDir_ + "/sounds/" + std::string(name);
    auto file = firstExisting(base, {".ogg", ".wav"});
    if (!file) Log::warnOnce("sound:" + base, "Resources: missing sound '" + std::string(name) + "'");
    return file;
}

std::optional<std::string> Resources::modelFile(std::string_view path) const {
    if (!isSafeRelativePath(path)) {
        Log::warnOnce("model-path:" + std::string(path),
                      "Resources: refused model path '" + std::string(path) + "'");
        return std::nullopt;
    }
    std::string base = assetDir_ + "/models/" + std::string(path);
    auto file = firstExisting(base, {".json"});
    if (!file) Log::warnOnce("model:" + base, "Resources: missing model '" + std::string(path) + "'");
    return file;
}

void Resources::loadAtlas() {
    if (atlasLoaded_) return;
    // Set before reading, so that a missing or malformed atlas is not tried again for later
    // sprites.
    atlasLoaded_ = true;
    std::string path = assetDir_ + "/sprites/atlas.json";
    auto text = readFileBytes(path);
    if (!text) return;
    // With exceptions turned off, a syntax error yields a discarded value, which the next check
    // catches.
    nlohmann::json atlas = nlohmann::json::parse(*text, nullptr, false);
    if (atlas.is_discarded() || !atlas.is_object() || !atlas.contains("sprites") ||
        !atlas["sprites"].is_object()) {
        Log::warning("Resources: ignoring malformed atlas " + path);
        return;
    }
    for (const auto& [name, entry] : atlas["sprites"].items()) {
        if (!entry.is_object()) continue;
        // The keys are sprite names as passed to sprite(), sub-folder included. Without a valid
        // entry here the sprite keeps its zero insets.
        if (auto border = readInsets(name, entry, "border")) borders_[name] = *border;
        if (auto padding = readInsets(name, entry, "padding")) paddings_[name] = *padding;
    }
}

}  // namespace engine
