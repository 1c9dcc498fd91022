/*
 * Checks AES-256 in CBC mode against known ciphertexts, by round trips, and with input it must
 * refuse. Both directions return a result that holds either the bytes or an error text, so a
 * refusal is tested as a false result, not as an exception.
 */
#include "engine/net/Aes256Cbc.h"

#include <gtest/gtest.h>

#include "net/net_test_support.h"

using engine::Aes256Cbc;
using nettest::fromHex;
using nettest::toHex;

namespace {

// These 32 characters are used as the raw key bytes, 256 bits; they are not decoded as hex.
const std::string kKey = "0123456789abcdef0123456789abcdef";

}  // namespace

TEST(Aes256Cbc, MatchesNistVectorForTheFirstBlock) {
    // NIST SP 800-38A F.2.5 CBC-AES256.Encrypt, block 1; the second block is the padding block.
    std::string key = fromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    std::string iv = fromHex("000102030405060708090a0b0c0d0e0f");
    auto cipher = Aes256Cbc::encrypt(fromHex("6bc1bee22e409f96e93d7e117393172a"), key, iv);
    ASSERT_TRUE(cipher) << cipher.error();
    // The 16-byte input fills its block, so a whole padding block follows and the output is 32
    // bytes, 64 hex digits.
    EXPECT_EQ(toHex(*cipher), "f58c4c04d6e5f1ba779eabfb5f7bfbd6485a5c81519cf378fa36d42b8547edc0");
}

TEST(Aes256Cbc, MatchesOpensslCommandLineWithZeroIv) {
    // printf hello | openssl enc -aes-256-cbc -K <hex of kKey> -iv 0...0
    auto cipher = Aes256Cbc::encrypt("hello", kKey, Aes256Cbc::zeroIv());
    ASSERT_TRUE(cipher);
    EXPECT_EQ(toHex(*cipher), "a59c096412eecb79830021104f861307");
}

TEST(Aes256Cbc, RoundTripsAndPadsToWholeBlocks) {
    const std::string korean = "안녕하세요, 용사님! 검을 들어라.";
    for (const std::string& plain :
         {std::string(), std::string("a"), std::string(15, 'x'), std::string(16, 'y'), std::string(17, 'z'),
          std::string(1000, '\x7f'), korean, std::string("\0\x01\xff", 3)}) {
        SCOPED_TRACE("length " + std::to_string(plain.size()));
        auto cipher = Aes256Cbc::encrypt(plain, kKey, Aes256Cbc::zeroIv());
        ASSERT_TRUE(cipher);
        EXPECT_EQ(cipher->size(), (plain.size() / 16 + 1) * 16);
        auto back = Aes256Cbc::decrypt(*cipher, kKey, Aes256Cbc::zeroIv());
        ASSERT_TRUE(back) << back.error();
        EXPECT_EQ(*back, plain);
    }
}

TEST(Aes256Cbc, RefusesBadInputWithAReason) {
    // The text has 29 bytes, so the cipher is two blocks with 3 bytes of padding in the second.
    // Changing a byte of that block garbles all of it when decrypted, padding included.
    std::string good = *Aes256Cbc::encrypt("attack at dawn, bring potions", kKey, Aes256Cbc::zeroIv());
    std::string lastByteFlipped = good;
    lastByteFlipped.back() ^= 0x01;
    std::string wrongKey = kKey;
    // A wrong key shows up only through bad padding, which could by chance look valid; with fixed
    // inputs the outcome is the same on each run.
    wrongKey[0] = 'X';
    struct Case {
        const char* name;
        std::string cipher;
        std::string key;
        std::string iv;
    } cases[] = {
        {"empty cipher", "", kKey, Aes256Cbc::zeroIv()},
        {"not whole blocks", good.substr(0, 20), kKey, Aes256Cbc::zeroIv()},
        {"damaged padding", lastByteFlipped, kKey, Aes256Cbc::zeroIv()},
        {"wrong key", good, wrongKey, Aes256Cbc::zeroIv()},
        {"short key", good, kKey.substr(0, 16), Aes256Cbc::zeroIv()},
        {"short iv", good, kKey, std::string(8, '\0')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto result = Aes256Cbc::decrypt(c.cipher, c.key, c.iv);
        EXPECT_FALSE(result);
        EXPECT_FALSE(result.error().empty());
    }
    EXPECT_FALSE(Aes256Cbc::encrypt("x", "short", Aes256Cbc::zeroIv()));
}
