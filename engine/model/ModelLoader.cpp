/*
 * Turns the JSON text of a model file into a ModelDefinition and keeps the results in a
 * process-wide map guarded by one mutex. load looks in the map; on a miss readModel finds the
 * file, reads it whole and hands the text to parse. parse reads the parts first, then the states,
 * whose tracks refer to parts by number, and last the default state, which is picked from those
 * states. Parser holds the file's path for its warnings and replaces or drops bad values, so parse
 * fails only for broken structure or a lack of usable parts, and readModel then substitutes a
 * placeholder.
 */
#include "engine/model/ModelLoader.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

using json = nlohmann::ordered_json;

// Ties a JSON key to its channel. Both the base values of parts and the keyframes of curves are
// read through this one table.
struct ChannelKey {
    const char* key;
    Channel channel;
};
constexpr ChannelKey kChannelKeys[] = {{"x", Channel::X},       {"y", Channel::Y},
                                       {"rot", Channel::Rot},   {"sx", Channel::ScaleX},
                                       {"sy", Channel::ScaleY}, {"alpha", Channel::Alpha}};

// Model values are canvas units, degrees and factors: anything past this is a typo, and clamping keeps
// the float and int conversions defined.
constexpr double kLargestValue = 1e6;
// Needs a JSON number: get<double> throws on a string or an object, so callers test is_number()
// first. 5e9 becomes 1e6 and -5e9 becomes -1e6.
float readNumber(const json& j) {
    return static_cast<float>(std::clamp(j.get<double>(), -kLargestValue, kLargestValue));
}

// Collects the warnings of one file, prefixed with its path.
class Parser {
  public:
    explicit Parser(std::string_view path) : path_(path) {}

    void warn(const std::string& what) const { Log::warning("model " + path_ + ": " + what); }

    // A missing key gives the fallback silently; a value of another type, null included, gives it
    // with a warning.
    float number(const json& obj, const char* key, float fallback, const std::string& where) const {
        auto it = obj.find(key);
        if (it == obj.end()) return fallback;
        if (!it->is_number()) {
            warn(where + ": \"" + key + "\" is not a number");
            return fallback;
        }
        return readNumber(*it);
    }

    // Null counts as missing here, unlike in number() and flag(). Absent, null and wrongly typed
    // values all give an empty string, so callers cannot tell them from an explicit "".
    std::string text(const json& obj, const char* key, const std::string& where) const {
        auto it = obj.find(key);
        if (it == obj.end() || it->is_null()) return {};
        if (!it->is_string()) {
            warn(where + ": \"" + key + "\" is not a string");
            return {};
        }
        return it->get<std::string>();
    }

    bool flag(const json& obj, const char* key, bool fallback, const std::string& where) const {
        auto it = obj.find(key);
        if (it == obj.end()) return fallback;
        if (!it->is_boolean()) {
            warn(where + ": \"" + key + "\" is not true or false");
            return fallback;
        }
        return it->get<bool>();
    }

    // A part before ordering: its parent is still a name, since the parent's index is known only
    // once orderParts has placed it.
    struct RawPart {
        PartDefinition def;
        std::string parentName;
    };

    // A part is dropped only when it is not an object or has no name; other bad values leave a
    // default in place. Warnings give the position until the name is known.
    std::optional<RawPart> part(const json& j, size_t index) const {
        std::string where = "part " + std::to_string(index);
        if (!j.is_object()) {
            warn(where + " is not an object; skipped");
            return std::nullopt;
        }
        RawPart raw;
        PartDefinition& p = raw.def;
        p.name = text(j, "name", where);
        if (p.name.empty()) {
            warn(where + " has no name; skipped");
            return std::nullopt;
        }
        where = "part \"" + p.name + "\"";
        p.sprite = text(j, "sprite", where);
        p.size = {number(j, "w", 100, where), number(j, "h", 100, where)};
        p.pivot = {number(j, "px", 0.5f, where), number(j, "py", 0.5f, where)};
        // The cast cuts toward zero, so 2.9 becomes 2 and -2.9 becomes -2.
        p.depth = static_cast<int>(number(j, "depth", 0, where));
        p.flipX = flag(j, "flipX", false, where);
        if (std::string hex = text(j, "color", where); !hex.empty()) {
            // The leading # is optional: "#ff8000" and "ff8000" reach fromHex as the same text.
            if (!hex.empty() && hex[0] == '#') hex.erase(0, 1);
            if (auto c = Color::fromHex(hex))
                p.color = *c;
            else
                warn(where + ": colour \"" + hex + "\" is not RRGGBB or RRGGBBAA");
        }
        // Passing the present base value as the fallback keeps a channel's default when its key is
        // absent or bad.
        for (const auto& ck : kChannelKeys) p.base[ck.channel] = number(j, ck.key, p.base[ck.channel], where);
        raw.parentName = text(j, "parent", where);
        return raw;
    }

    // Orders parts so every parent comes before its children; unknown parents and cycles go to the root.
    std::vector<PartDefinition> orderParts(std::vector<RawPart> raw) const {
        std::vector<PartDefinition> out;
        std::map<std::string, int> placed;
        for (auto& r : raw) {
            // A part naming itself is caught here too, as it could never be placed. After this
            // loop every remaining parent name belongs to another part in the list, so only a
            // cycle can block the placing below.
            bool known = std::any_of(raw.begin(), raw.end(),
                                     [&](const RawPart& o) { return o.def.name == r.parentName; });
            if (!r.parentName.empty() && (!known || r.parentName == r.def.name)) {
                warn("part \"" + r.def.name + "\": unknown parent \"" + r.parentName +
                     "\"; placed at the root");
                r.parentName.clear();
            }
        }
        std::vector<bool> done(raw.size(), false);
        // Sweeps until all parts are placed or a whole sweep places none. For hand (parent arm),
        // arm (parent body) and body, the first sweep puts body at 0, the second arm at 1 with
        // parent 0, the third hand at 2 with parent 1.
        for (bool progress = true; progress && out.size() < raw.size();) {
            progress = false;
            for (size_t i = 0; i < raw.size(); ++i) {
                if (done[i]) continue;
                auto parent = placed.find(raw[i].parentName);
                if (!raw[i].parentName.empty() && parent == placed.end()) continue;
                // For a root part the lookup found nothing, since no part has an empty name, so
                // parent must not be dereferenced then.
                raw[i].def.parent = raw[i].parentName.empty() ? -1 : parent->second;
                // Recorded before the push, while out.size() is still the slot this part will
                // fill.
                placed[raw[i].def.name] = static_cast<int>(out.size());
                out.push_back(raw[i].def);
                done[i] = progress = true;
            }
        }
        // What is left is in a cycle or hangs below one. Giving each the root as parent keeps the
        // rule that a parent's index is lower than its child's.
        for (size_t i = 0; i < raw.size(); ++i) {
            if (done[i]) continue;
            warn("part \"" + raw[i].def.name + "\" is in a parent cycle; placed at the root");
            raw[i].def.parent = -1;
            out.push_back(raw[i].def);
        }
        return out;
    }

    std::vector<PartDefinition> parts(const json& array) const {
        std::vector<RawPart> raw;
        for (size_t i = 0; i < array.size(); ++i) {
            auto p = part(array[i], i);
            if (!p) continue;
            // Names must be unique before ordering, because orderParts finds parents by name
            // alone. The first definition wins.
            bool duplicate = std::any_of(raw.begin(), raw.end(),
                                         [&](const RawPart& o) { return o.def.name == p->def.name; });
            if (duplicate)
                warn("part \"" + p->def.name + "\" is defined twice; the second is skipped");
            else
                raw.push_back(std::move(*p));
        }
        return orderParts(std::move(raw));
    }

    // Splits keyframes into one curve per channel. {"t": 0.5, "x": 10, "rot": 90} adds a key at
    // 0.5 to both the X and the Rot curve, with the same ease; a channel that no keyframe sets
    // gets no curve.
    std::vector<ChannelCurve> curves(const json& keys, const std::string& where) const {
        std::vector<ChannelCurve> out;
        if (!keys.is_array()) {
            warn(where + " is not an array of keyframes; ignored");
            return out;
        }
        for (const auto& k : keys) {
            // The order of these tests matters: operator[] on a const object requires the key to
            // exist.
            if (!k.is_object() || !k.contains("t") || !k["t"].is_number()) {
                warn(where + ": a keyframe without a number \"t\" was ignored");
                continue;
            }
            CurveKey key;
            key.time = readNumber(k["t"]);
            if (std::string ease = text(k, "ease", where); !ease.empty()) {
                if (auto e = easeFromName(ease))
                    key.ease = *e;
                else
                    warn(where + ": unknown ease \"" + ease + "\"; linear used");
            }
            for (const auto& ck : kChannelKeys) {
                if (!k.contains(ck.key)) continue;
                if (!k[ck.key].is_number()) {
                    warn(where + ": \"" + ck.key + "\" is not a number");
                    continue;
                }
                auto curve = std::find_if(out.begin(), out.end(),
                                          [&](const ChannelCurve& c) { return c.channel == ck.channel; });
                // The insertion may move the vector's storage, so the iterator is replaced by the
                // one insert returns.
                if (curve == out.end()) curve = out.insert(out.end(), ChannelCurve{ck.channel, {}});
                key.value = readNumber(k[ck.key]);
                curve->keys.push_back(key);
            }
        }
        // Keyframes may be listed in any order; the stable sort keeps those with equal times in
        // file order.
        for (auto& c : out)
            std::stable_sort(c.keys.begin(), c.keys.end(),
                             [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
        return out;
    }

    // The model must already hold its final part list, since each track stores the index that
    // findPart gives. A faulty state still comes back under its name, so chooseDefault can find
    // it.
    AnimationState state(const std::string& name, const json& j, const ModelDefinition& model) const {
        AnimationState s;
        s.name = name;
        std::string where = "state \"" + name + "\"";
        if (!j.is_object()) {
            warn(where + " is not an object; it plays nothing");
            return s;
        }
        s.duration = number(j, "duration", 1, where);
        if (!(s.duration > 0)) {
            warn(where + ": duration must be above zero; 1 used");
            s.duration = 1;
        }
        s.loop = flag(j, "loop", false, where);
        s.next = text(j, "next", where);
        s.speedParam = text(j, "speedParam", where);
        auto tracks = j.find("tracks");
        // A state without tracks is valid and gives no warning.
        if (tracks == j.end()) return s;
        if (!tracks->is_object()) {
            warn(where + ": \"tracks\" is not an object");
            return s;
        }
        for (const auto& [partName, keys] : tracks->items()) {
            int part = model.findPart(partName);
            if (part < 0) {
                warn(where + ": track for unknown part \"" + partName + "\" ignored");
                continue;
            }
            s.tracks.push_back({part, curves(keys, where + " track \"" + partName + "\"")});
        }
        return s;
    }

    std::string path_;
};

// Tries the requested name, then "idle", then the first state. With states walk and run and a
// request for jump, it warns and returns walk; with no states the result is empty.
std::string chooseDefault(const ModelDefinition& model, const std::string& requested, const Parser& parser) {
    if (!requested.empty() && model.findState(requested)) return requested;
    if (!requested.empty()) parser.warn("default state \"" + requested + "\" does not exist");
    if (model.findState("idle")) return "idle";
    return model.states.empty() ? std::string() : model.states.front().name;
}

// Built on first use, which C++ makes thread-safe, so static initialisation order does not matter.
std::mutex& cacheMutex() {
    static std::mutex m;
    return m;
}
// Hold cacheMutex() while using the map or an iterator into it.
std::map<std::string, std::shared_ptr<const ModelDefinition>, std::less<>>& cache() {
    static std::map<std::string, std::shared_ptr<const ModelDefinition>, std::less<>> c;
    return c;
}

std::shared_ptr<const ModelDefinition> readModel(Resources& resources, std::string_view path) {
    auto file = resources.modelFile(path);
    if (!file) {
        // Resources has already warned about the missing file.
        Log::info("model \"" + std::string(path) + "\" not found; showing a placeholder");
        return ModelLoader::placeholder(path);
    }
    std::ifstream in(*file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    // Copying through rdbuf leaves the state of `in` as opening left it, so this tests whether the
    // file opened. An empty file gives empty text, which parse rejects as invalid JSON.
    auto model = in ? ModelLoader::parse(text.str(), path, error) : nullptr;
    if (!in) error = "cannot read " + *file;
    if (model) return model;
    Log::error("model \"" + std::string(path) + "\" unusable (" + error + "); showing a placeholder");
    return ModelLoader::placeholder(path);
}

}  // namespace

std::shared_ptr<const ModelDefinition> ModelLoader::parse(std::string_view text, std::string_view path,
                                                          std::string& error) {
    // With exceptions off, malformed text yields a discarded value instead of a throw.
    json root = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) {
        error = "not valid JSON";
        return nullptr;
    }
    if (!root.is_object() || !root.contains("parts") || !root["parts"].is_array()) {
        error = "expected an object with a \"parts\" array";
        return nullptr;
    }
    Parser parser(path);
    auto model = std::make_shared<ModelDefinition>();
    model->path = std::string(path);
    model->parts = parser.parts(root["parts"]);
    if (model->parts.empty()) {
        error = "no usable parts";
        return nullptr;
    }
    // ordered_json keeps members in file order, so states.front() is the first state written in
    // the file.
    if (auto states = root.find("states"); states != root.end()) {
        if (states->is_object()) {
            for (const auto& [name, s] : states->items())
                model->states.push_back(parser.state(name, s, *model));
        } else {
            parser.warn("\"states\" is not an object; the model does not animate");
        }
    }
    model->defaultState = chooseDefault(*model, parser.text(root, "default", "model"), parser);
    return model;
}

std::shared_ptr<const ModelDefinition> ModelLoader::load(Resources& resources, std::string_view path) {
    // The asset directory is part of the key, so one path under two directories gives two entries.
    std::string key = resources.assetDir() + "|" + std::string(path);
    {
        std::lock_guard lock(cacheMutex());
        if (auto it = cache().find(key); it != cache().end()) return it->second;
    }
    // Read without the lock, so a slow file does not hold up lookups by other threads. Two threads
    // that miss together both read the file, and emplace keeps the first entry. Placeholders are
    // cached too, so a file added later is seen only after clearCache().
    auto model = readModel(resources, path);
    std::lock_guard lock(cacheMutex());
    cache().emplace(key, model);
    return model;
}

std::shared_ptr<const ModelDefinition> ModelLoader::placeholder(std::string_view path) {
    auto model = std::make_shared<ModelDefinition>();
    model->path = std::string(path);
    model->placeholder = true;
    // Bears the name set as defaultState below, so the default refers to a state that exists.
    model->states.push_back(AnimationState{"idle", 1, true, {}, {}, {}});
    model->defaultState = "idle";
    return model;
}

void ModelLoader::clearCache() {
    std::lock_guard lock(cacheMutex());
    cache().clear();
}

}  // namespace engine
