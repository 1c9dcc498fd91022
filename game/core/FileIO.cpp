/*
 * Reads and writes one-line text files in the engine's persistent-data folder. Both operations get
 * their path from pathForDocumentsFile, whose empty result means refusal and stops them before a
 * stream is opened. That path needs a current engine, since the folder comes from its platform.
 */
#include "game/core/FileIO.h"

#include <fstream>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "game/core/Main.h"

namespace {

// Only the exact names "." and ".." are refused, so "a..b" passes. Both slash kinds are refused
// whatever the platform.
bool isPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    return name.find_first_of("/\\") == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

}  // namespace

// Files go inside the data folder, not next to it: its parent holds other apps' folders.
std::string FileIO::pathForDocumentsFile(std::string_view filename) {
    if (!isPlainFileName(filename)) {
        engine::Log::error("local file name refused: \"" + std::string(filename) + "\"");
        return {};
    }
    if (!engine::Engine::hasCurrent()) {
        engine::Log::error("local file without an engine: " + std::string(filename));
        return {};
    }
    return engine::Engine::current().platform().persistentDataPath() + "/" + std::string(filename);
}

bool FileIO::writeStringToFile(std::string_view text, std::string_view filename) {
    std::string path = pathForDocumentsFile(filename);
    if (path.empty()) return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text << '\n';
    // Flushing before the test brings errors in buffered output to light here rather than in the
    // destructor, where they would go unnoticed.
    out.flush();
    if (!out) {
        engine::Log::error("cannot write local file " + path);
        return false;
    }
    return true;
}

std::string FileIO::readStringFromFile(std::string_view filename) {
    std::string path = pathForDocumentsFile(filename);
    if (path.empty()) return {};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::string line;
    std::getline(in, line);
    // Binary mode leaves the "\r" of a "\r\n" ending in the line.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}
