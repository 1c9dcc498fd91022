#pragma once
// The store's signature over a purchase's original JSON: RSA-SHA256 (PKCS#1 v1.5), Base64, checked
// with the store's public key.
#include <string>
#include <string_view>

class StoreSignature {
  public:
    // True only when `publicPem` is a readable public key and `signatureBase64` is its valid
    // signature of exactly `text`. Never throws; a malformed key or signature is simply false.
    static bool verify(const std::string& publicPem, std::string_view text, std::string_view signatureBase64);
    // True when `publicPem` holds a public key OpenSSL can read (checked once at start-up).
    static bool readable(const std::string& publicPem);
};
