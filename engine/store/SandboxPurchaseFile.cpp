/*
 * Turns the list of owned purchases into versioned JSON text and back, and replaces the file on
 * disk in one step. Save writes a temporary file, flushes it, renames it over the real path and
 * then flushes the folder, so a reader finds either the old list or the new one. Load takes the
 * file as a whole: one bad entry makes it count as unreadable. The object holds just the path, so
 * each call works on what is on disk at that moment.
 */
#include "engine/store/SandboxPurchaseFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {

namespace {

// FromJson rejects any other number and Load then moves the file aside, so raising this without
// also accepting the old value would drop the purchases players already own.
constexpr int kFormatVersion = 1;

std::string failure(const std::string& what, const std::string& path) {
    return "sandbox store: " + what + " " + path + ": " + std::strerror(errno);
}

// write may take part of the data: if 600 of 1000 bytes go out, the next round sends 400 from
// offset 600. An interrupted call is repeated; a result of 0 counts as failure, so the loop cannot
// spin forever.
bool writeAll(int fd, const std::string& content) {
    size_t done = 0;
    while (done < content.size()) {
        ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return ::fsync(fd) == 0;
}

// The rename is durable once the folder's entry is on disk too.
void syncFolder(const std::string& folder) {
    // Failing to open the folder is ignored, because the rename has already taken place by then.
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool ensureFolder(const std::string& folder) {
    // An empty folder means the path has no folder part, so there is nothing to make. mkdir
    // creates one level, so the parent must exist.
    if (folder.empty() || ::mkdir(folder.c_str(), 0700) == 0) return true;
    if (errno == EEXIST) return true;
    engine::Log::error(failure("cannot create the folder", folder));
    return false;
}

nlohmann::ordered_json toJson(const StorePurchase& p) {
    nlohmann::ordered_json json;
    json["orderId"] = p.orderId;
    json["packageName"] = p.packageName;
    json["productId"] = p.productId;
    json["itemType"] = p.itemType;
    json["purchaseTime"] = p.purchaseTime;
    json["developerPayload"] = p.developerPayload;
    json["accountId"] = p.accountId;
    json["purchaseToken"] = p.purchaseToken;
    json["signature"] = p.signature;
    json["originalJson"] = p.originalJson;
    return json;
}

// Reads back what toJson writes and requires each of its members, so a member added there must be
// handled here too. Extra members are ignored.
std::optional<StorePurchase> fromJson(const nlohmann::json& json) {
    if (!json.is_object()) return std::nullopt;
    StorePurchase p;
    auto text = [&json](const char* key, std::string& out) {
        auto member = json.find(key);
        if (member == json.end() || !member->is_string()) return false;
        out = member->get<std::string>();
        return true;
    };
    auto time = json.find("purchaseTime");
    // The type of purchaseTime is checked before it is read; a value such as 1.5 or "12" rejects
    // the entry.
    if (!text("orderId", p.orderId) || !text("packageName", p.packageName) ||
        !text("productId", p.productId) || !text("itemType", p.itemType) ||
        !text("developerPayload", p.developerPayload) || !text("accountId", p.accountId) ||
        !text("purchaseToken", p.purchaseToken) || !text("signature", p.signature) ||
        !text("originalJson", p.originalJson) || time == json.end() || !time->is_number_integer())
        return std::nullopt;
    p.purchaseTime = time->get<int64_t>();
    return p;
}

}  // namespace

std::string SandboxPurchaseFile::ToJson(const std::vector<StorePurchase>& purchases) {
    nlohmann::ordered_json file;
    file["version"] = kFormatVersion;
    // Set up front so that an empty list is written as [] and not left out; FromJson requires an
    // array here.
    file["purchases"] = nlohmann::ordered_json::array();
    for (const StorePurchase& p : purchases) file["purchases"].push_back(toJson(p));
    return file.dump(2) + "\n";
}

std::optional<std::vector<StorePurchase>> SandboxPurchaseFile::FromJson(const std::string& text) {
    // The last argument turns parse exceptions off; bad or empty text comes back as a discarded
    // value instead.
    nlohmann::json file = nlohmann::json::parse(text, nullptr, false);
    if (file.is_discarded() || !file.is_object()) return std::nullopt;
    auto version = file.find("version");
    auto list = file.find("purchases");
    if (version == file.end() || *version != kFormatVersion || list == file.end() || !list->is_array())
        return std::nullopt;
    std::vector<StorePurchase> purchases;
    for (const nlohmann::json& entry : *list) {
        std::optional<StorePurchase> p = fromJson(entry);
        // One bad entry rejects the whole text, so Load sets the file aside instead of quietly
        // losing a single purchase.
        if (!p) return std::nullopt;
        purchases.push_back(std::move(*p));
    }
    return purchases;
}

std::vector<StorePurchase> SandboxPurchaseFile::Load() const {
    std::ifstream in(path_, std::ios::binary);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    std::optional<std::vector<StorePurchase>> purchases = in.bad() ? std::nullopt : FromJson(text.str());
    if (purchases) return *purchases;
    const std::string aside = path_ + ".unreadable";
    std::error_code ec;
    // The error_code form does not throw, so Load still returns an empty list when the move fails.
    // An earlier .unreadable file is replaced.
    std::filesystem::rename(path_, aside, ec);
    engine::Log::error("sandbox store: the purchase file " + path_ + " does not parse; moved to " + aside +
                       " and read as empty");
    return {};
}

bool SandboxPurchaseFile::Save(const std::vector<StorePurchase>& purchases) const {
    const std::string folder = std::filesystem::path(path_).parent_path().string();
    if (!ensureFolder(folder)) return false;
    // The temporary file sits in the same folder, so the rename stays within one file system, and
    // the process id keeps two running games apart. A leftover of the same name is unlinked first,
    // or O_EXCL would make the open fail.
    const std::string temporary = path_ + ".new-" + std::to_string(::getpid());
    ::unlink(temporary.c_str());
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        engine::Log::error(failure("cannot create", temporary));
        return false;
    }
    bool written = writeAll(fd, ToJson(purchases));
    // close can report a write error too, so its result counts before the rename is allowed.
    if (::close(fd) != 0) written = false;
    // The rename comes after the flush in writeAll; the other way round, a crash could leave the
    // real name on incomplete content.
    if (!written || ::rename(temporary.c_str(), path_.c_str()) != 0) {
        engine::Log::error(failure("cannot write", path_));
        ::unlink(temporary.c_str());
        return false;
    }
    syncFolder(folder.empty() ? "." : folder);
    return true;
}

}  // namespace engine
