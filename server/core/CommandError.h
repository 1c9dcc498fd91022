#pragma once
// The named ways a command fails. The api layer turns each into its wire reply (see
// docs/protocol.md): KeyError → "keyerror", BannedUser → "banuser" with the reason, HackBanned →
// "hackbantime", Refused → the command's own result "0" with the reason as its one record.
#include <stdexcept>
#include <string>

enum class CommandFailure { KeyError, BannedUser, HackBanned, Refused };

class CommandError : public std::runtime_error {
  public:
    CommandError(CommandFailure failure, const std::string& detail)
        : std::runtime_error(detail), failure_(failure) {}
    CommandFailure failure() const { return failure_; }

  private:
    CommandFailure failure_;
};
