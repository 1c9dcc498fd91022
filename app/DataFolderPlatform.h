#pragma once
// The desktop platform with its persistent-data folder moved to a folder of the caller's choice
// (the --data-dir option; tests give a throwaway folder). Language, the browser and the screen
// setting are the desktop's; the device identifier is kept in that folder, so a second run on the
// same folder is the same device.
#include <string>

#include "engine/platform/DesktopPlatform.h"

class DataFolderPlatform final : public engine::Platform {
  public:
    // Creates the folder if it is missing (logged when it cannot be made).
    explicit DataFolderPlatform(std::string folder);

    std::string deviceUniqueIdentifier() override;
    engine::SystemLanguage systemLanguage() const override { return desktop_.systemLanguage(); }
    std::string persistentDataPath() override { return folder_; }
    bool openUrl(const std::string& url) override { return desktop_.openUrl(url); }
    void setScreenNeverSleeps(bool never) override { desktop_.setScreenNeverSleeps(never); }

  private:
    std::string folder_;
    std::string deviceId_;
    engine::DesktopPlatform desktop_;
};
