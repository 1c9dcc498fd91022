#pragma once
// Reads model files (assets/models/<path>.json, format in docs/model-format.md) into shared
// ModelDefinitions. Loading never fails: a missing file gives a placeholder and one warning, an
// unreadable one a placeholder and one error. Definitions are cached by path for the process.
#include <memory>
#include <string>
#include <string_view>

#include "engine/model/ModelDefinition.h"

namespace engine {

class Resources;

class ModelLoader {
  public:
    // Parses model text. Returns null and sets `error` when the text is not JSON or lacks the
    // required structure; smaller faults (a bad part, key or parent) are logged as warnings and skipped.
    static std::shared_ptr<const ModelDefinition> parse(std::string_view text, std::string_view path,
                                                        std::string& error);
    // The definition for a model path, from the cache or the file; never null.
    static std::shared_ptr<const ModelDefinition> load(Resources& resources, std::string_view path);
    // A stand-in with no parts and one empty "idle" state, flagged as a placeholder.
    static std::shared_ptr<const ModelDefinition> placeholder(std::string_view path);
    // Forgets every cached definition (instances keep theirs).
    static void clearCache();
};

}  // namespace engine
