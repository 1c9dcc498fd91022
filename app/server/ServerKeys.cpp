/*
 * Prepares the embedded server's secrets on disk and returns them as read back from their files.
 * The folder comes first, then the payload key, then the store's pair; each step makes what is
 * missing and then reads the file, so a first start and a later one end in the same reading code.
 * A failure returns nullopt and leaves the files already written in place for the next start.
 */
#include "app/server/ServerKeys.h"

#include <stdexcept>

#include "engine/store/SandboxStore.h"
#include "server/core/OwnerOnlyFiles.h"
#include "server/core/PayloadKeyFile.h"
#include "server/core/ServerOptions.h"

namespace {

// The game's own folder (0700) keeps other users away from its key; the standalone server's stricter
// check of the file's own mode is not applied here.
std::optional<std::string> loadPayloadKey(const std::string& path, std::string& error) {
    // A false with an empty error is no failure: it falls through to reading the file, as when
    // another process has just created the key and this one must use that key rather than its own.
    if (!OwnerOnlyFiles::exists(path) &&
        !OwnerOnlyFiles::createExclusive(path, PayloadKeyFile::make(), error) && !error.empty())
        return std::nullopt;
    return ServerOptions::readKey(path, error);
}

// True does not mean that the pair made here is the one on disk, so loadPair reads both files
// afterwards instead of taking this pair.
bool createPair(const std::string& privatePath, const std::string& publicPath, std::string& error) {
    engine::SandboxStoreKeys pair;
    try {
        pair = engine::SandboxStoreKeys::generate();
    } catch (const std::exception& failure) {
        error = std::string("cannot make the store's key pair: ") + failure.what();
        return false;
    }
    // Only the process whose private key was published writes the public half, so a pair on disk
    // never mixes two generations.
    if (!OwnerOnlyFiles::createExclusive(privatePath, pair.privatePem, error)) return error.empty();
    return OwnerOnlyFiles::createExclusive(publicPath, pair.publicPem, error) || error.empty();
}

bool privateKeyParses(const std::string& pem) {
    try {
        engine::SandboxStoreSigner signer(pem);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool loadPair(const std::string& folder, ServerKeys& keys, std::string& error) {
    const std::string privatePath = folder + "/store_private.pem";
    const std::string publicPath = folder + "/store_public.pem";
    const bool hasPrivate = OwnerOnlyFiles::exists(privatePath);
    const bool hasPublic = OwnerOnlyFiles::exists(publicPath);
    if (!hasPrivate && !hasPublic && !createPair(privatePath, publicPath, error)) return false;
    // Asked afresh, since createPair may have added files. With only the private half present
    // nothing is created and true != false ends here, so an existing half is not completed with
    // one from another pair.
    if (OwnerOnlyFiles::exists(privatePath) != OwnerOnlyFiles::exists(publicPath)) {
        error = "only one half of the store's key pair exists in " + folder +
                "; delete store_private.pem and store_public.pem to make a new pair";
        return false;
    }
    std::optional<std::string> publicPem = ServerOptions::readStorePublicKey(publicPath, error);
    if (!publicPem) return false;
    std::optional<std::string> privatePem = OwnerOnlyFiles::read(privatePath, error);
    if (!privatePem) return false;
    if (!privateKeyParses(*privatePem)) {
        error = "the store's private key " + privatePath + " is not a readable PEM key";
        return false;
    }
    keys.storePrivatePem = std::move(*privatePem);
    keys.storePublicPem = std::move(*publicPem);
    return true;
}

}  // namespace

std::string ServerKeys::makePayloadKey() {
    return PayloadKeyFile::make();
}

std::optional<ServerKeys> ServerKeys::loadOrCreate(const std::string& folder, std::string& error) {
    if (!OwnerOnlyFiles::ensureFolder(folder, error)) return std::nullopt;
    ServerKeys keys;
    std::optional<std::string> payloadKey;
    try {
        payloadKey = loadPayloadKey(folder + "/payload.key", error);
    } catch (const std::exception& failure) {
        error = std::string("cannot make the payload key: ") + failure.what();
        return std::nullopt;
    }
    // A failed payload key stops here by short circuit, before the store's pair is looked at or
    // made.
    if (!payloadKey || !loadPair(folder, keys, error)) return std::nullopt;
    keys.payloadKey = std::move(*payloadKey);
    return keys;
}
