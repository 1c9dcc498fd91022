#pragma once
// Files only the user who runs the server may read: folders made with mode 0700, files created with
// O_CREAT|O_EXCL and mode 0600 (never widened or chmod-ed afterwards). A new file is written under a
// temporary name and published with link(), so a reader never sees half a file and two processes
// starting at once agree on one value: the first link wins, the other reads what it published.
#include <optional>
#include <string>

class OwnerOnlyFiles {
  public:
    // Creates the folder (mode 0700) if it is missing; false and a reason when it cannot, or when the
    // path is something other than a folder.
    static bool ensureFolder(const std::string& path, std::string& error);

    // The whole content of `path`; nullopt and a reason when it cannot be read.
    static std::optional<std::string> read(const std::string& path, std::string& error);

    // Publishes `content` at `path` unless the file exists already. True when this call created it;
    // false with an empty error when it existed (or another process published it first); false with a
    // reason when it could not be written.
    static bool createExclusive(const std::string& path, const std::string& content, std::string& error);

    // True when the file exists (any type).
    static bool exists(const std::string& path);
};
