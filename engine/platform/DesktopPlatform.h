#pragma once
// Platform services on a desktop: XDG data folder, locale environment, xdg-open.
#include <functional>
#include <string>

#include "engine/platform/Platform.h"

namespace engine {

class DesktopPlatform final : public Platform {
  public:
    // Starts the browser for an address that already passed isOpenableUrl; false when it could not.
    using UrlLauncher = std::function<bool(const std::string& url)>;

    // appName names the folder under the XDG data home; dataHomeOverride replaces the data home
    // (tests point it at a temporary folder).
    explicit DesktopPlatform(std::string appName = "pocketblade", std::string dataHomeOverride = {});

    // 32 lowercase hex characters, kept in <persistentDataPath>/deviceid (mode 0600). A missing or
    // corrupt file is replaced by a fresh random value.
    std::string deviceUniqueIdentifier() override;
    // From LC_ALL, then LC_MESSAGES, then LANG (the first that is set and non-empty).
    SystemLanguage systemLanguage() const override;
    // $XDG_DATA_HOME/<app>, else ~/.local/share/<app>, else /tmp/<app>-data-<uid>/<app>; created.
    std::string persistentDataPath() override;
    // Refuses anything isOpenableUrl rejects; otherwise runs the launcher (xdg-open by default).
    bool openUrl(const std::string& url) override;
    void setScreenNeverSleeps(bool never) override { neverSleeps_ = never; }
    bool screenNeverSleeps() const { return neverSleeps_; }

    // Replaces the browser launcher (tests install one that records the address).
    void setUrlLauncher(UrlLauncher launcher) { launcher_ = std::move(launcher); }

    // Maps a POSIX locale name ("ko_KR.UTF-8", "zh_TW", "es") to a language.
    static SystemLanguage languageFromLocale(const std::string& locale);
    // An http:// or https:// address with a host and no spaces or control characters.
    static bool isOpenableUrl(const std::string& url);
    // Runs `xdg-open url` with posix_spawnp (no shell); the child is reaped in the background.
    static bool launchWithXdgOpen(const std::string& url);

  private:
    std::string dataHome() const;

    std::string appName_;
    std::string dataHomeOverride_;
    std::string deviceId_;
    UrlLauncher launcher_;
    bool neverSleeps_ = false;
};

}  // namespace engine
