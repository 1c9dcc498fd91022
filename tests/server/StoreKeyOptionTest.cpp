// --store-public-key: the option is taken and only a readable PEM public key is accepted.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "engine/store/SandboxStore.h"
#include "server/core/ServerOptions.h"
#include "server/core/StoreSignature.h"

// Checks the store key from command line to use: the option's path is parsed, the file is read
// only if it holds a public key, and that key verifies signatures over an exact text. Key pairs
// are generated afresh in each test, so no key file has to be shipped.
TEST(StoreKeyOption, ParsedAndReadOnlyWhenItIsAPublicKey) {
    std::string error;
    auto options = ServerOptions::parse(
        {"--db", "sqlite:x.db", "--key-file", "k", "--store-public-key", "/etc/store.pem"}, error);
    ASSERT_TRUE(options.has_value()) << error;
    EXPECT_EQ(options->storePublicKeyFile, "/etc/store.pem");

    std::string folder = (std::filesystem::temp_directory_path() / "pb-storekey-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX in place, so it needs the string's writable buffer, and
    // folder then holds the real name.
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    engine::SandboxStoreKeys keys = engine::SandboxStoreKeys::generate();
    struct Case {
        const char* what;
        std::string content;
        bool accepted;
    };
    const Case cases[] = {{"public key", keys.publicPem, true},
                          {"private key", keys.privatePem, false},
                          {"not PEM", "hello", false},
                          {"empty", "", false}};
    for (const Case& c : cases) {
        const std::string path = folder + "/key.pem";
        // The temporary stream closes at the end of this statement, so the content is on file
        // before it is read; each case overwrites the previous one.
        std::ofstream(path, std::ios::binary) << c.content;
        // Cleared so that a message left by an earlier case cannot satisfy the check below.
        error.clear();
        std::optional<std::string> read = ServerOptions::readStorePublicKey(path, error);
        EXPECT_EQ(read.has_value(), c.accepted) << c.what;
        EXPECT_EQ(error.empty(), c.accepted) << c.what;
    }
    EXPECT_FALSE(ServerOptions::readStorePublicKey(folder + "/missing.pem", error).has_value());
    std::filesystem::remove_all(folder);
}

TEST(StoreSignatureVerify, AcceptsOnlyTheStoresSignatureOfTheExactText) {
    engine::SandboxStoreKeys keys = engine::SandboxStoreKeys::generate();
    engine::SandboxStoreSigner signer(keys.privatePem);
    const std::string text =
        engine::SandboxStoreSigner::originalJson({"GPA.1", "p", "jpcd_1000", 1, 0, "d", "t", ""});
    const std::string signature = signer.signText(text);
    EXPECT_TRUE(StoreSignature::verify(keys.publicPem, text, signature));
    EXPECT_FALSE(StoreSignature::verify(keys.publicPem, text + " ", signature));
    // A genuine signature by the same key, but over a text one space longer.
    EXPECT_FALSE(StoreSignature::verify(keys.publicPem, text, signer.signText(text + " ")));
    EXPECT_FALSE(StoreSignature::verify(keys.publicPem, text, ""));
    EXPECT_FALSE(StoreSignature::verify("", text, signature));
    EXPECT_FALSE(StoreSignature::verify(keys.privatePem, text, signature));
}
