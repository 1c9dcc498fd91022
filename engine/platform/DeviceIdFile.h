#pragma once
// The file that keeps the device identifier between runs.
#include <optional>
#include <string>

namespace engine {

class DeviceIdFile {
  public:
    explicit DeviceIdFile(std::string path) : path_(std::move(path)) {}

    // The stored identifier; a missing, unreadable or corrupt file is replaced by a fresh random one
    // (logged). When the file cannot be written the fresh value is still returned, for this run only.
    std::string readOrCreate() const;

    // 32 lowercase hex characters.
    static bool isValid(const std::string& id);
    // 128 random bits from std::random_device as 32 lowercase hex characters.
    static std::string generate();

  private:
    std::optional<std::string> read() const;
    bool write(const std::string& id) const;

    std::string path_;
};

}  // namespace engine
