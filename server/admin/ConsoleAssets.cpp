/*
 * Looks up the console's built-in files by exact path and derives their content type from the
 * ending.
 */
#include "server/admin/ConsoleAssets.h"

const ConsoleAsset* ConsoleAssets::find(std::string_view path) {
    if (path == "/") path = "/index.html";
    for (const ConsoleAsset& asset : all())
        if (path == asset.path) return &asset;
    return nullptr;
}

std::string ConsoleAssets::contentType(std::string_view path) {
    auto endsWith = [path](std::string_view end) {
        return path.size() >= end.size() && path.substr(path.size() - end.size()) == end;
    };
    // "/" is served as the index page but has no ending, so it is named here.
    if (endsWith(".html") || path == "/") return "text/html; charset=utf-8";
    if (endsWith(".js")) return "text/javascript; charset=utf-8";
    if (endsWith(".css")) return "text/css; charset=utf-8";
    if (endsWith(".svg")) return "image/svg+xml";
    return "text/plain; charset=utf-8";
}
