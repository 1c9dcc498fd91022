#pragma once
// Helpers of the SDL backend tests: quads in canvas units, pixel comparison, a log recorder and a
// throw-away asset folder.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace sdltest {

// A quad covering a canvas rectangle, uv 0..1 with v down the image.
inline engine::DrawBatch& addRect(engine::DrawList& list, const engine::DrawBatch& batch, engine::Rect r,
                                  engine::Color color) {
    const engine::Vec2 corners[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    const engine::Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    return list.addQuad(batch, corners, uvs, color);
}

struct Rgb {
    int r, g, b;
};

inline Rgb toRgb(engine::Color c) {
    return {static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f),
            static_cast<int>(c.b * 255 + 0.5f)};
}

inline Rgb toRgb(uint32_t argb) {
    return {static_cast<int>((argb >> 16) & 0xFF), static_cast<int>((argb >> 8) & 0xFF),
            static_cast<int>(argb & 0xFF)};
}

inline ::testing::AssertionResult near(Rgb actual, Rgb expected, int tolerance = 2) {
    if (std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
        std::abs(actual.b - expected.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << actual.r << "," << actual.g << "," << actual.b << ") want (" << expected.r << ","
           << expected.g << "," << expected.b << ")";
}

// Records warnings and errors while it lives.
class LogRecorder {
  public:
    LogRecorder() {
        previous_ = engine::Log::setSink([this](engine::LogLevel level, std::string_view message) {
            if (level >= engine::LogLevel::Warning) messages.emplace_back(message);
        });
    }
    ~LogRecorder() { engine::Log::setSink(previous_); }
    bool mentions(const std::string& text) const {
        for (const auto& m : messages)
            if (m.find(text) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> messages;

  private:
    engine::Log::Sink previous_;
};

// A fresh folder under the system temp folder, removed with the object.
class TempDir {
  public:
    explicit TempDir(const std::string& tag) {
        // mkdtemp gives a folder of our own even when test processes run in parallel.
        std::string pattern =
            (std::filesystem::temp_directory_path() / ("pb_sdl_" + tag + "_XXXXXX")).string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::string path() const { return path_.string(); }
    std::string write(const std::string& relative, const std::string& content) const {
        auto file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
        return file.string();
    }

  private:
    std::filesystem::path path_;
};

}  // namespace sdltest
