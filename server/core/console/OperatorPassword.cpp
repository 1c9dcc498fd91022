/*
 * Wraps libsodium's password hashing, starting the library before each use and keeping salt, cost
 * and hash in one string.
 */
#include "server/core/console/OperatorPassword.h"

#include <sodium.h>

#include <stdexcept>

namespace {

// sodium_init returns 1 when the library is already running, so repeated calls are harmless; only
// a negative result is a failure.
void startSodium() {
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

}  // namespace

std::string OperatorPassword::hash(const std::string& password) {
    startSodium();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("out of memory while hashing a password");
    return out;
}

bool OperatorPassword::verify(const std::string& hash, const std::string& password) {
    startSodium();
    // crypto_pwhash_STRBYTES counts the closing NUL, so a genuine hash is always shorter.
    if (hash.size() >= crypto_pwhash_STRBYTES) return false;
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

void OperatorPassword::verifyNothing(const std::string& password) {
    // Made once, on first use, and then reused.
    static const std::string dummy = hash("not any operator's password");
    verify(dummy, password);
}
