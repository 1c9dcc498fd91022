#pragma once
// The sandbox store's memory of owned purchases: one JSON file in the app's data folder, readable by
// the owner only. A purchase is written (and on disk, fsync'd) before the store reports it, and
// removed when it is consumed, so a purchase paid for but not yet credited survives the game ending
// in any way and is offered again by the next start's inventory query.
#include <optional>
#include <string>
#include <vector>

#include "engine/store/BillingService.h"

namespace engine {

class SandboxPurchaseFile {
  public:
    explicit SandboxPurchaseFile(std::string path) : path_(std::move(path)) {}

    const std::string& path() const { return path_; }

    // The owned purchases, oldest first; none when the file does not exist. A file that cannot be
    // read or does not parse is moved aside to "<path>.unreadable" (kept for support, logged) and
    // read as none, so a damaged file never blocks the store.
    std::vector<StorePurchase> Load() const;
    // Replaces the file with these purchases: written to a new owner-only (0600) file beside it,
    // flushed to disk and renamed over it. Its folder is made (0700) when missing. False (logged)
    // when any step fails; the old file is then unchanged.
    bool Save(const std::vector<StorePurchase>& purchases) const;

    static std::string ToJson(const std::vector<StorePurchase>& purchases);
    // nullopt when the text is not the file's format.
    static std::optional<std::vector<StorePurchase>> FromJson(const std::string& text);

  private:
    std::string path_;
};

}  // namespace engine
