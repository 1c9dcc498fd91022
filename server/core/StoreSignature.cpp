/*
 * Verifies a purchase signature with OpenSSL: the PEM text becomes a key, the Base64 text becomes
 * raw bytes, and both go into one SHA-256 digest check. The deleters free each OpenSSL object on
 * whichever return path is taken.
 */
#include "server/core/StoreSignature.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>
#include <optional>

#include "engine/net/Base64.h"

namespace {

struct PkeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct BioFree {
    void operator()(BIO* bio) const { BIO_free(bio); }
};
struct MdCtxFree {
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};
using PkeyPtr = std::unique_ptr<EVP_PKEY, PkeyFree>;

PkeyPtr readPublicKey(const std::string& pem) {
    if (pem.empty()) return nullptr;
    // The BIO reads straight from the string's memory without copying it, so the string must
    // outlive the BIO.
    std::unique_ptr<BIO, BioFree> bio{BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()))};
    if (!bio) return nullptr;
    return PkeyPtr{PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr)};
}

}  // namespace

bool StoreSignature::readable(const std::string& publicPem) {
    return readPublicKey(publicPem) != nullptr;
}

bool StoreSignature::verify(const std::string& publicPem, std::string_view text,
                            std::string_view signatureBase64) {
    PkeyPtr key = readPublicKey(publicPem);
    std::optional<std::string> signature = engine::Base64::decode(signatureBase64);
    if (!key || !signature || signature->empty()) return false;
    std::unique_ptr<EVP_MD_CTX, MdCtxFree> ctx{EVP_MD_CTX_new()};
    // No padding is set, so an RSA key is checked with OpenSSL's default, PKCS#1 v1.5.
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1) return false;
    // Compare with 1, since OpenSSL can report errors as negative values, which would convert to
    // true.
    return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature->data()),
                            signature->size(), reinterpret_cast<const unsigned char*>(text.data()),
                            text.size()) == 1;
}
