#pragma once
// The named ways an operator's request fails. The admin API turns each into its HTTP status and a
// JSON error in one place; nothing was changed when one is thrown.
#include <stdexcept>
#include <string>

enum class ConsoleFailure {
    Unauthenticated,  // no session, or an expired one; also a wrong name or password
    Forbidden,        // a viewer asking for a change
    BadCsrf,          // a change without the session's CSRF token
    Invalid,          // malformed input
    NotFound,
    Conflict,     // already done (a handled message, a refunded order, a taken name)
    RateLimited,  // too many failed logins
};

class ConsoleError : public std::runtime_error {
  public:
    ConsoleError(ConsoleFailure failure, const std::string& detail)
        : std::runtime_error(detail), failure_(failure) {}
    ConsoleFailure failure() const { return failure_; }

  private:
    ConsoleFailure failure_;
};
