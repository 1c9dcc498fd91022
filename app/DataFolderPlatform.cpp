/*
 * Roots the platform's persistent data in a chosen folder, prepared by the constructor, and reads
 * the device identifier from a file there on first request.
 */
#include "app/DataFolderPlatform.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/DeviceIdFile.h"

// Trailing slashes go, but the last character stays, so "/" remains the root.
DataFolderPlatform::DataFolderPlatform(std::string folder) : folder_(std::move(folder)) {
    while (folder_.size() > 1 && folder_.back() == '/') folder_.pop_back();
    // With an error code the call reports failure here instead of throwing out of the constructor.
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) engine::Log::warning("Platform: cannot create data folder " + folder_ + ": " + ec.message());
}

std::string DataFolderPlatform::deviceUniqueIdentifier() {
    if (deviceId_.empty()) deviceId_ = engine::DeviceIdFile(folder_ + "/deviceid").readOrCreate();
    return deviceId_;
}
