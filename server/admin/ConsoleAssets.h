#pragma once
// The console's pages, scripts and styles, compiled into the server from server/console.
#include <string>
#include <string_view>
#include <vector>

struct ConsoleAsset {
    const char* path;  // "/index.html"
    const char* data;
    size_t size;
};

class ConsoleAssets {
  public:
    static const std::vector<ConsoleAsset>& all();
    // The asset served at `path` ("/" is the index page), nullptr when none.
    static const ConsoleAsset* find(std::string_view path);
    static std::string contentType(std::string_view path);
};
