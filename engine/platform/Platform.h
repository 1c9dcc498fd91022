#pragma once
// Services of the device: identity, language, storage, the browser and quitting.
#include <string>

namespace engine {

enum class SystemLanguage {
    Korean,
    English,
    Japanese,
    ChineseSimplified,
    ChineseTraditional,
    Spanish,
    Other
};

class Platform {
  public:
    virtual ~Platform() = default;
    // A random 128-bit identifier in hex, generated at first start and kept in the data folder.
    virtual std::string deviceUniqueIdentifier() = 0;
    virtual SystemLanguage systemLanguage() const = 0;
    // The app's persistent-data folder (created if missing), without a trailing "/".
    virtual std::string persistentDataPath() = 0;
    // Opens an http(s) address in the browser; false when refused or not possible.
    virtual bool openUrl(const std::string& url) = 0;
    // Keep the screen awake while the game runs (no effect where not supported).
    virtual void setScreenNeverSleeps(bool never) = 0;
};

}  // namespace engine
