#pragma once
// Operator accounts and their console sessions.
//
// - Names are 1 to 32 of A-Z a-z 0-9 . _ -; roles "admin" (may change) and "viewer" (reads only);
//   passwords at least 10 bytes (at most 1024), stored as Argon2id hashes (OperatorPassword).
// - A login gives a random session token (the cookie; only its SHA-256 is stored, so the database
//   holds nothing a thief could present) and a CSRF token every change must carry. Sessions live
//   in the database, so several server processes share them, and end after `sessionSeconds`.
// - Failed logins are counted per name and per client address: past `kNameFailures` per name or
//   `kAddressFailures` per address within `kFailureWindowSeconds`, logins are refused (RateLimited)
//   without checking the password until the failures age out.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "server/storage/AdminRecords.h"
#include "server/storage/Storage.h"

struct ConsoleLogin {
    std::string token;  // the session cookie's value
    OperatorSession session;
};

class OperatorAccounts {
  public:
    static constexpr int kNameFailures = 5;
    static constexpr int kAddressFailures = 20;
    static constexpr double kFailureWindowSeconds = 15 * 60;

    OperatorAccounts(Storage& storage, std::function<double()> now, double sessionSeconds = 8 * 3600)
        : storage_(storage), now_(std::move(now)), sessionSeconds_(sessionSeconds) {}

    // Throws ConsoleError: Invalid (name, role or password), Conflict (name taken).
    void add(const std::string& name, const std::string& role, const std::string& password);
    std::vector<Operator> list();
    // Throws ConsoleError NotFound when there is no such operator.
    void remove(const std::string& name);

    // Throws ConsoleError Unauthenticated (wrong name or password, one answer for both) or RateLimited.
    ConsoleLogin login(const std::string& name, const std::string& password, const std::string& address);
    // The live session of a cookie token, nullopt when unknown or expired.
    std::optional<OperatorSession> session(const std::string& token);
    void logout(const OperatorSession& session);
    int64_t openSessions();
    void pruneSessions();

    static bool validName(const std::string& name);
    static bool validRole(const std::string& role);
    static std::string tokenHash(const std::string& token);

  private:
    Storage& storage_;
    std::function<double()> now_;
    double sessionSeconds_;
};
