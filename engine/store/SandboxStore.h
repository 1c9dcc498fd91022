#pragma once
// A stand-in for the store billing service's server side: it issues purchases the way a real store
// does (the purchase's JSON text plus an RSA-SHA256 signature of that exact text, Base64), so the
// game server's purchase check can run against something that behaves like the real thing.
#include <cstdint>
#include <string>

namespace engine {

// An RSA key pair in PEM text (PKCS#8 private key, SubjectPublicKeyInfo public key).
struct SandboxStoreKeys {
    std::string privatePem;
    std::string publicPem;

    // A fresh 2048-bit RSA pair. Throws std::runtime_error when OpenSSL fails.
    static SandboxStoreKeys generate();
};

// What the store knows about one purchase.
struct SandboxPurchase {
    std::string orderId;
    std::string packageName;
    std::string productId;
    std::int64_t purchaseTime = 0;  // milliseconds since 1970 UTC
    int purchaseState = 0;          // 0 purchased, 1 cancelled, 2 refunded
    std::string developerPayload;
    std::string purchaseToken;
    // The buyer: the game's user id of the account that bought, which the game hands the store with
    // the purchase (as a real store's obfuscated account id); left out of the JSON when empty. The
    // game server credits a purchase that names its buyer to that account only.
    std::string obfuscatedAccountId{};
};

// The signed form the store hands to the app: the JSON text and its Base64 signature.
struct SignedPurchase {
    std::string originalJson;
    std::string signature;
};

class SandboxStoreSigner {
  public:
    // Takes the private key in PEM text. Throws std::runtime_error when the key cannot be read.
    explicit SandboxStoreSigner(const std::string& privatePem);
    ~SandboxStoreSigner();
    SandboxStoreSigner(const SandboxStoreSigner&) = delete;
    SandboxStoreSigner& operator=(const SandboxStoreSigner&) = delete;

    // The purchase's JSON text, members in the store's order (orderId, packageName, productId,
    // purchaseTime, purchaseState, developerPayload, purchaseToken, then obfuscatedAccountId when set).
    static std::string originalJson(const SandboxPurchase& purchase);

    // The JSON text and its RSA-SHA256 signature (PKCS#1 v1.5), Base64.
    SignedPurchase sign(const SandboxPurchase& purchase) const;

    // Signs any text, so tests can sign a JSON text they built themselves.
    std::string signText(const std::string& text) const;

  private:
    struct Key;
    Key* key_;
};

}  // namespace engine
