#pragma once
// Platform services on a desktop: XDG data folder, locale environment, xdg-open.
#include <string>

#include "engine/platform/Platform.h"

namespace engine {

class DesktopPlatform final : public Platform {
public:
    // appName names the folder under the XDG data home; dataHomeOverride replaces the data home
    // (tests point it at a temporary folder).
    explicit DesktopPlatform(std::string appName = "pocketblade", std::string dataHomeOverride = {});

    std::string deviceUniqueIdentifier() override;
    SystemLanguage systemLanguage() const override;
    std::string persistentDataPath() override;
    bool openUrl(const std::string& url) override;
    void setScreenNeverSleeps(bool never) override { neverSleeps_ = never; }
    bool screenNeverSleeps() const { return neverSleeps_; }

    // Maps a POSIX locale name ("ko_KR.UTF-8", "zh_TW", "es") to a language.
    static SystemLanguage languageFromLocale(const std::string& locale);

private:
    std::string appName_;
    std::string dataHomeOverride_;
    std::string deviceId_;
    bool neverSleeps_ = false;
};

}  // namespace engine
