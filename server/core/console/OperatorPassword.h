#pragma once
// Operator passwords as libsodium's Argon2id strings (salt and cost inside the string), so a stolen
// database gives no password back cheaply. Hashing costs about 64 MiB and a tenth of a second.
#include <string>

class OperatorPassword {
  public:
    // Throws std::runtime_error when libsodium cannot start or runs out of memory.
    static std::string hash(const std::string& password);
    // False for a wrong password and for a string that is no Argon2id hash.
    static bool verify(const std::string& hash, const std::string& password);
    // Burns the time of one verification, so an unknown name answers as slowly as a wrong password.
    static void verifyNothing(const std::string& password);
};
