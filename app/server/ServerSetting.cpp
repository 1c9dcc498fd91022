/*
 * Decides which server the game uses from two sources, the settings file and the command line. The
 * file is read first, the command line's non-empty values are laid over it, and only the merged
 * result is checked for values that belong together. A half from each source can thus make a
 * whole, such as an address on the command line with a key file named in the settings.
 */
#include "app/server/ServerSetting.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/AppOptions.h"
#include "engine/platform/DesktopPlatform.h"

namespace {

constexpr const char* kServerKey = "server";
constexpr const char* kKeyFileKey = "server-key-file";
constexpr const char* kStoreKeyFileKey = "store-key-file";
constexpr const char* kConsoleKey = "console";

bool readText(const nlohmann::json& file, const char* key, std::string& out, std::string& error) {
    // An absent key counts as success and leaves out as it was, so a field stays empty unless the
    // file names it.
    auto member = file.find(key);
    if (member == file.end()) return true;
    if (!member->is_string()) {
        error = std::string("\"") + key + "\" must be a text";
        return false;
    }
    out = member->get<std::string>();
    return true;
}

// The two keys of the settings file, if it exists.
bool readSettingsFile(const std::string& dataFolder, ServerSetting& setting, std::string& error) {
    const std::string path = ServerSetting::settingsFilePath(dataFolder);
    std::ifstream in(path);
    if (!in) return true;
    // With exceptions switched off, malformed JSON comes back as a discarded value, which the next
    // test turns into an error.
    nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
    if (file.is_discarded() || !file.is_object()) {
        error = "the settings file " + path + " is not a JSON object";
        return false;
    }
    if (!readText(file, kServerKey, setting.url, error) ||
        !readText(file, kKeyFileKey, setting.keyFile, error) ||
        !readText(file, kStoreKeyFileKey, setting.storeKeyFile, error) ||
        !readText(file, kConsoleKey, setting.console, error)) {
        error = "the settings file " + path + ": " + error;
        return false;
    }
    // Done before the command line is applied, so only paths from the file are moved: keys/a.key
    // becomes dataFolder/keys/a.key, while a command-line path stays as typed.
    for (std::string* path : {&setting.keyFile, &setting.storeKeyFile})
        if (!path->empty() && std::filesystem::path(*path).is_relative()) *path = dataFolder + "/" + *path;
    return true;
}

}  // namespace

std::optional<ServerSetting> ServerSetting::resolve(const AppOptions& options, const std::string& dataFolder,
                                                    std::string& error) {
    ServerSetting setting;
    if (!readSettingsFile(dataFolder, setting, error)) return std::nullopt;
    if (!options.serverUrl.empty()) setting.url = options.serverUrl;
    if (!options.serverKeyFile.empty()) setting.keyFile = options.serverKeyFile;
    if (!options.storeKeyFile.empty()) setting.storeKeyFile = options.storeKeyFile;
    // True when exactly one of the two is empty; both empty means the embedded server, both set a
    // remote one.
    if (setting.url.empty() != setting.keyFile.empty()) {
        error = setting.url.empty()
                    ? "a server key file needs a server address (--server URL)"
                    : "the server " + setting.url + " needs its payload key (--server-key-file FILE)";
        return std::nullopt;
    }
    if (!setting.storeKeyFile.empty() && !setting.remote()) {
        error = "a store key file is for a remote server (--server URL); the embedded server has its own";
        return std::nullopt;
    }
    if (setting.remote() && !engine::DesktopPlatform::isOpenableUrl(setting.url)) {
        error = "the server address must be an http:// or https:// address: " + setting.url;
        return std::nullopt;
    }
    return setting;
}
