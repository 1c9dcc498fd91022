/*
 * Picks the storage by the prefix of its URL and opens it, returning it with its schema version.
 * SQLite takes the rest of the URL as its path, while PostgreSQL gets the whole URL and the
 * connection count. The URL may hold a password, so error texts built here are masked first.
 */
#include "server/storage/StorageFactory.h"

#include <regex>

#include "server/storage/PgStorage.h"
#include "server/storage/SqliteStorage.h"
#include "server/storage/StorageError.h"

namespace {

constexpr const char* kSqlitePrefix = "sqlite:";

bool startsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

bool isPostgres(const std::string& url) {
    return startsWith(url, "postgresql://") || startsWith(url, "postgres://");
}

// Replaces every occurrence of `secret` (when it has one) in `text`.
std::string withoutSecret(std::string text, const std::string& secret) {
    // An empty string is found at every position, so the loop below would never end.
    if (secret.empty()) return text;
    // Searching goes on after the three inserted stars; a secret of "*" would otherwise match its
    // own replacement forever.
    for (size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at + 3))
        text.replace(at, secret.size(), "***");
    return text;
}

std::string passwordOf(const std::string& url) {
    static const std::regex userInfo(R"(^[a-z]+://[^:/@?#]*:([^@/?#]*)@)");
    static const std::regex parameter(R"([?&]password=([^&#]*))");
    std::smatch match;
    if (std::regex_search(url, match, userInfo) && match[1].length() > 0) return match[1].str();
    if (std::regex_search(url, match, parameter) && match[1].length() > 0) return match[1].str();
    return {};
}

}  // namespace

bool StorageFactory::recognises(const std::string& url) {
    // The bare prefix without a path is refused, here and so in open().
    if (startsWith(url, kSqlitePrefix)) return url.size() > std::string(kSqlitePrefix).size();
    return isPostgres(url);
}

// Masks both places: "user:pw@" becomes "user:***@" and "?password=pw" becomes "?password=***".
std::string StorageFactory::redacted(const std::string& url) {
    static const std::regex userInfo(R"(^([a-z]+://[^:/@?#]*:)[^@/?#]*@)");
    static const std::regex parameter(R"(([?&]password=)[^&#]*)");
    std::string text = std::regex_replace(url, userInfo, "$1***@");
    return std::regex_replace(text, parameter, "$1***");
}

OpenedStorage StorageFactory::open(const std::string& url, size_t connections) {
    if (startsWith(url, kSqlitePrefix) && recognises(url)) {
        auto sqlite = std::make_unique<SqliteStorage>(url.substr(std::string(kSqlitePrefix).size()));
        // Read before the return moves the pointer away.
        int version = sqlite->schemaVersion();
        return {std::move(sqlite), version};
    }
    if (!isPostgres(url)) throw StorageError("unknown database URL " + redacted(url));
    try {
        auto postgres = std::make_unique<PgStorage>(url, connections);
        int version = postgres->schemaVersion();
        return {std::move(postgres), version};
    } catch (const StorageError& failure) {
        // libpq does not echo passwords, but a malformed URL's complaint might quote it.
        throw StorageError(withoutSecret(failure.what(), passwordOf(url)));
    }
}
