/*
 * Serves identity, language, storage and browser requests on a desktop from environment variables,
 * files and a child process. The data folder is worked out anew on each call, and the device
 * identifier is kept in it and cached after the first read. An address must pass isOpenableUrl
 * before openUrl hands it to the launcher, which is xdg-open unless replaced.
 */
#include "engine/platform/DesktopPlatform.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/DeviceIdFile.h"

extern char** environ;

namespace engine {

namespace {

std::string environmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// Only text is folded, so prefix must be lowercase already.
bool startsWithIgnoringCase(const std::string& text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

std::string lowercase(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

std::vector<std::string> splitOn(const std::string& text, const char* separators) {
    std::vector<std::string> parts;
    size_t start = 0;
    // Empty parts are dropped. For "zh-hant" the parts end at 2 and 7, then start becomes 8, past
    // the size of 7, and the loop stops.
    while (start <= text.size()) {
        size_t end = text.find_first_of(separators, start);
        if (end == std::string::npos) end = text.size();
        if (end > start) parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

}  // namespace

DesktopPlatform::DesktopPlatform(std::string appName, std::string dataHomeOverride)
    : appName_(std::move(appName)),
      dataHomeOverride_(std::move(dataHomeOverride)),
      launcher_(&DesktopPlatform::launchWithXdgOpen) {}

std::string DesktopPlatform::deviceUniqueIdentifier() {
    // The cached value also keeps the identifier stable for this object when the file could not be
    // written.
    if (deviceId_.empty()) deviceId_ = DeviceIdFile(persistentDataPath() + "/deviceid").readOrCreate();
    return deviceId_;
}

SystemLanguage DesktopPlatform::systemLanguage() const {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::string value = environmentValue(name);
        // The first non-empty variable decides even when its language is unknown: LC_ALL=C gives
        // Other whatever LANG says.
        if (!value.empty()) return languageFromLocale(value);
    }
    return SystemLanguage::Other;
}

SystemLanguage DesktopPlatform::languageFromLocale(const std::string& locale) {
    // language[_territory][.codeset][@modifier]; "-" is accepted as well as "_" (zh-Hant).
    std::string name = lowercase(locale.substr(0, locale.find_first_of(".@")));
    std::vector<std::string> parts = splitOn(name, "_-");
    if (parts.empty()) return SystemLanguage::Other;
    const std::string& language = parts.front();
    if (language == "ko") return SystemLanguage::Korean;
    if (language == "en") return SystemLanguage::English;
    if (language == "ja") return SystemLanguage::Japanese;
    if (language == "es") return SystemLanguage::Spanish;
    if (language != "zh") return SystemLanguage::Other;  // also "c" and "posix"
    // The first known script or region wins, so "zh_Hans_HK" is Simplified although "hk" alone
    // means Traditional. Plain "zh" falls through to Simplified.
    for (size_t i = 1; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        if (part == "hant" || part == "tw" || part == "hk" || part == "mo")
            return SystemLanguage::ChineseTraditional;
        if (part == "hans" || part == "cn" || part == "sg") return SystemLanguage::ChineseSimplified;
    }
    return SystemLanguage::ChineseSimplified;
}

std::string DesktopPlatform::dataHome() const {
    if (!dataHomeOverride_.empty()) return dataHomeOverride_;
    std::string xdg = environmentValue("XDG_DATA_HOME");
    if (!xdg.empty() && xdg.front() == '/') return xdg;  // relative values are invalid per XDG
    std::string home = environmentValue("HOME");
    if (!home.empty()) return home + "/.local/share";
    // The user id keeps accounts that share /tmp in separate folders.
    return "/tmp/" + appName_ + "-data-" + std::to_string(getuid());
}

std::string DesktopPlatform::persistentDataPath() {
    std::string path = dataHome();
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    path += "/" + appName_;
    std::error_code ec;
    // The error_code overload reports a failure without throwing, and the path is returned even
    // then, so callers meet the failure when they use the folder.
    std::filesystem::create_directories(path, ec);
    if (ec)
        Log::warnOnce("data-path:" + path,
                      "Platform: cannot create data folder " + path + ": " + ec.message());
    return path;
}

bool DesktopPlatform::isOpenableUrl(const std::string& url) {
    if (url.size() > 4096) return false;
    size_t schemeLength = 0;
    if (startsWithIgnoringCase(url, "http://"))
        schemeLength = 7;
    else if (startsWithIgnoringCase(url, "https://"))
        schemeLength = 8;
    else
        return false;
    if (url.size() == schemeLength || url[schemeLength] == '/') return false;  // no host
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7f) return false;
    }
    return true;
}

bool DesktopPlatform::openUrl(const std::string& url) {
    if (!isOpenableUrl(url)) {
        Log::warning("Platform: refused to open address '" + url + "'");
        return false;
    }
    // Calling an empty std::function would throw, so a cleared launcher counts as a failure.
    if (!launcher_) return false;
    return launcher_(url);
}

bool DesktopPlatform::launchWithXdgOpen(const std::string& url) {
    std::string program = "xdg-open";
    // The address is a single argument, so "&" or ";" in it reach xdg-open unchanged; the list
    // must end with a null pointer.
    std::vector<char*> argv{program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    int result = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    // posix_spawnp returns the error number itself, so the message comes from result and not from
    // errno.
    if (result != 0) {
        Log::warning("Platform: cannot start xdg-open: " + std::generic_category().message(result));
        return false;
    }
    // Reap the child so it does not linger as a zombie; xdg-open returns quickly.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

}  // namespace engine
