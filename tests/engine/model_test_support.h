#pragma once
// Shared fixtures of the model tests: a small model parsed from text and a log sink that counts
// warnings and errors per test.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/model/ModelLoader.h"

namespace modeltest {

// Two parts: "body" at the root and "arm" hanging from it. The states cover looping, a next state,
// a speed parameter, a held last frame and an eased segment.
inline constexpr const char* kFixture = R"({
  "parts": [
    {"name": "arm", "sprite": "a", "parent": "body", "x": 10, "y": 5, "rot": 15, "depth": 3},
    {"name": "body", "sprite": "b", "x": 0, "y": 40, "w": 120, "h": 160, "depth": 2}
  ],
  "states": {
    "idle": {"duration": 1, "loop": true, "tracks": {"body": [{"t": 0, "y": 40}, {"t": 0.5, "y": 46}, {"t": 1, "y": 40}]}},
    "attack1": {"duration": 0.4, "next": "idle", "speedParam": "attack1speed",
                "tracks": {"arm": [{"t": 0, "rot": 0}, {"t": 0.2, "x": 30}, {"t": 0.4, "rot": 80}]}},
    "die": {"duration": 0.5, "tracks": {"body": [{"t": 0.1, "alpha": 1, "ease": "easeInQuad"}, {"t": 0.5, "alpha": 0}],
                                         "arm": [{"t": 0, "sx": 1}, {"t": 0.25, "sx": 2}, {"t": 0.25, "sx": 3}]}}
  },
  "default": "idle"
})";

inline std::shared_ptr<const engine::ModelDefinition> parseOrFail(const std::string& text,
                                                                  const std::string& path = "test/fixture") {
    std::string error;
    auto model = engine::ModelLoader::parse(text, path, error);
    EXPECT_TRUE(model) << error;
    return model;
}

// Records every message at warning level or above while it lives.
class LogCapture {
  public:
    LogCapture() {
        previous_ = engine::Log::setSink([this](engine::LogLevel level, std::string_view message) {
            if (level == engine::LogLevel::Warning) warnings.emplace_back(message);
            if (level == engine::LogLevel::Error) errors.emplace_back(message);
        });
    }
    ~LogCapture() { engine::Log::setSink(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> warnings;
    std::vector<std::string> errors;

  private:
    engine::Log::Sink previous_;
};

}  // namespace modeltest
