#include "engine/platform/DesktopPlatform.h"

#include <cstdlib>

namespace engine {

DesktopPlatform::DesktopPlatform(std::string appName, std::string dataHomeOverride)
    : appName_(std::move(appName)), dataHomeOverride_(std::move(dataHomeOverride)) {}

std::string DesktopPlatform::deviceUniqueIdentifier() { return deviceId_; }

SystemLanguage DesktopPlatform::systemLanguage() const { return SystemLanguage::English; }

SystemLanguage DesktopPlatform::languageFromLocale(const std::string&) { return SystemLanguage::English; }

std::string DesktopPlatform::persistentDataPath() { return dataHomeOverride_; }

bool DesktopPlatform::openUrl(const std::string&) { return false; }

}  // namespace engine
