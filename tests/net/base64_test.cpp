/*
 * Checks Base64 in both directions: known vectors, round trips over all byte values, and the
 * strictness of decoding, which returns nullopt for malformed text.
 */
#include "engine/net/Base64.h"

#include <gtest/gtest.h>

using engine::Base64;

TEST(Base64, EncodesAndDecodesRfc4648Vectors) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        SCOPED_TRACE(plain);
        EXPECT_EQ(Base64::encode(plain), encoded);
        EXPECT_EQ(Base64::decode(encoded), std::optional<std::string>(plain));
    }
}

TEST(Base64, RoundTripsEveryByteValue) {
    std::string bytes;
    for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
    for (size_t length : {size_t{1}, size_t{2}, size_t{3}, size_t{255}, size_t{256}}) {
        // Takes the last bytes of the table, so length 1 tests byte 255 alone. The lengths leave
        // remainders 0, 1 and 2 when divided by 3, which covers each form of padding.
        std::string slice = bytes.substr(256 - length);
        EXPECT_EQ(Base64::decode(Base64::encode(slice)), slice) << length;
    }
}

// Whitespace is accepted only around the text; inside it, as in "Zm 9v" below, it is an error.
TEST(Base64, ToleratesSurroundingWhitespace) {
    EXPECT_EQ(Base64::decode("Zm9vYmFy\n"), "foobar");
    EXPECT_EQ(Base64::decode("Zm8=\r\n"), "fo");
    EXPECT_EQ(Base64::decode("  Zg==  "), "f");
}

TEST(Base64, RejectsMalformedText) {
    for (const char* text : {"Zm9", "Zm9vY", "Zm9v!mFy", "Zm 9v", "Zg=a", "Z===", "Zg==Zg==", "=Zg=", "Zm9-",
                             "Zh==", "Zm9=" /* non-zero discarded bits */}) {
        EXPECT_EQ(Base64::decode(text), std::nullopt) << text;
    }
}
