/*
 * A single list, created on first use, keeps the entries in the order they were added; add looks a
 * name up with find and refuses a duplicate, so the first entry stays.
 */
#include "game/core/WindowRegistry.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace {
std::vector<WindowEntry>& entries() {
    static std::vector<WindowEntry> list;
    return list;
}
}  // namespace

void WindowRegistry::add(WindowEntry entry) {
    if (find(entry.name)) {
        engine::Log::error("window registered twice: " + entry.name);
        return;
    }
    entries().push_back(std::move(entry));
}

const std::vector<WindowEntry>& WindowRegistry::all() {
    return entries();
}

// The result points into the vector: a later add may move the entries and clear destroys them, so
// do not keep it.
const WindowEntry* WindowRegistry::find(const std::string& name) {
    auto& list = entries();
    auto it = std::find_if(list.begin(), list.end(), [&](const WindowEntry& e) { return e.name == name; });
    return it == list.end() ? nullptr : &*it;
}

void WindowRegistry::clear() {
    entries().clear();
}
