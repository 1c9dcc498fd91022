/*
 * Creates RSA key pairs, builds the JSON text of a purchase and signs it with OpenSSL. sign gets
 * the text from originalJson, passes that same string to signText and returns both, so the
 * signature covers the exact bytes handed out. A signer reads its key once, in the constructor,
 * and later calls just use it. Failures of OpenSSL calls surface as std::runtime_error.
 */
#include "engine/store/SandboxStore.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/net/Base64.h"

namespace engine {

namespace {

// This and the next three deleters let unique_ptr free OpenSSL objects with their own functions,
// also when a function throws halfway.
struct PkeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct PkeyCtxFree {
    void operator()(EVP_PKEY_CTX* ctx) const { EVP_PKEY_CTX_free(ctx); }
};
struct BioFree {
    void operator()(BIO* bio) const { BIO_free(bio); }
};
struct MdCtxFree {
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};
using PkeyPtr = std::unique_ptr<EVP_PKEY, PkeyFree>;
using BioPtr = std::unique_ptr<BIO, BioFree>;

// BIO_get_mem_data points into the buffer the BIO owns, so the text is copied before the BIO is
// freed.
std::string bioText(BIO* bio) {
    char* data = nullptr;
    long size = BIO_get_mem_data(bio, &data);
    return size > 0 ? std::string(data, static_cast<size_t>(size)) : std::string{};
}

PkeyPtr generateRsaKey() {
    std::unique_ptr<EVP_PKEY_CTX, PkeyCtxFree> ctx{EVP_PKEY_CTX_new_id(EVP_PKEY_RSA, nullptr)};
    EVP_PKEY* raw = nullptr;
    // The steps depend on each other and stop at the first failure. These calls can return
    // negative values as well as 0, hence the test for <= 0.
    if (!ctx || EVP_PKEY_keygen_init(ctx.get()) <= 0 ||
        EVP_PKEY_CTX_set_rsa_keygen_bits(ctx.get(), 2048) <= 0 || EVP_PKEY_keygen(ctx.get(), &raw) <= 0) {
        throw std::runtime_error("sandbox store: RSA key generation failed");
    }
    // keygen allocated the key, and from here the returned pointer owns it.
    return PkeyPtr{raw};
}

}  // namespace

// No cipher or passphrase is passed, so the private key comes out as unencrypted PEM.
SandboxStoreKeys SandboxStoreKeys::generate() {
    PkeyPtr key = generateRsaKey();
    BioPtr priv{BIO_new(BIO_s_mem())};
    BioPtr pub{BIO_new(BIO_s_mem())};
    if (!priv || !pub ||
        PEM_write_bio_PrivateKey(priv.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1 ||
        PEM_write_bio_PUBKEY(pub.get(), key.get()) != 1) {
        throw std::runtime_error("sandbox store: writing the key pair failed");
    }
    return SandboxStoreKeys{bioText(priv.get()), bioText(pub.get())};
}

// Defined here so that the header needs no OpenSSL types.
struct SandboxStoreSigner::Key {
    PkeyPtr pkey;
};

SandboxStoreSigner::SandboxStoreSigner(const std::string& privatePem) : key_(new Key) {
    // The BIO reads straight from privatePem without copying it, so the string must outlive it, as
    // it does here.
    BioPtr bio{BIO_new_mem_buf(privatePem.data(), static_cast<int>(privatePem.size()))};
    key_->pkey.reset(bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr) : nullptr);
    if (!key_->pkey) {
        // The destructor does not run when a constructor throws, so key_ has to be deleted by
        // hand.
        delete key_;
        throw std::runtime_error("sandbox store: the private key cannot be read");
    }
}

SandboxStoreSigner::~SandboxStoreSigner() {
    delete key_;
}

// ordered_json keeps the members in the order they are set, where plain json would sort them by
// name. Since this text is what gets signed, a change of order or spacing changes the signature
// too.
std::string SandboxStoreSigner::originalJson(const SandboxPurchase& purchase) {
    nlohmann::ordered_json json;
    json["orderId"] = purchase.orderId;
    json["packageName"] = purchase.packageName;
    json["productId"] = purchase.productId;
    json["purchaseTime"] = purchase.purchaseTime;
    json["purchaseState"] = purchase.purchaseState;
    json["developerPayload"] = purchase.developerPayload;
    json["purchaseToken"] = purchase.purchaseToken;
    if (!purchase.obfuscatedAccountId.empty()) json["obfuscatedAccountId"] = purchase.obfuscatedAccountId;
    return json.dump();
}

SignedPurchase SandboxStoreSigner::sign(const SandboxPurchase& purchase) const {
    std::string text = originalJson(purchase);
    // Signed before the text is moved into the result; afterwards text would no longer hold it.
    std::string signature = signText(text);
    return SignedPurchase{std::move(text), std::move(signature)};
}

std::string SandboxStoreSigner::signText(const std::string& text) const {
    std::unique_ptr<EVP_MD_CTX, MdCtxFree> ctx{EVP_MD_CTX_new()};
    size_t size = 0;
    // The first EVP_DigestSign call has no output buffer and just reports the size needed, 256
    // bytes for a 2048-bit key. The second one signs.
    if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, EVP_sha256(), nullptr, key_->pkey.get()) != 1 ||
        EVP_DigestSign(ctx.get(), nullptr, &size, reinterpret_cast<const unsigned char*>(text.data()),
                       text.size()) != 1) {
        throw std::runtime_error("sandbox store: signing failed");
    }
    std::string signature(size, '\0');
    if (EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(signature.data()), &size,
                       reinterpret_cast<const unsigned char*>(text.data()), text.size()) != 1) {
        throw std::runtime_error("sandbox store: signing failed");
    }
    // The second call sets size to the bytes it wrote, so any unused tail is cut off before
    // encoding.
    signature.resize(size);
    return Base64::encode(signature);
}

}  // namespace engine
