/*
 * Checks Url::parse() through tables of addresses: accepted ones are compared part by part,
 * refused ones must give nullopt and a reason.
 */
#include "engine/net/Url.h"

#include <gtest/gtest.h>

using engine::Url;

// A missing port becomes 80 or 443 by scheme, the scheme is lowercased, the fragment is dropped,
// and a query without a path gets a leading slash.
TEST(Url, ParsesSchemeHostPortAndPath) {
    struct Case {
        const char* text;
        const char* scheme;
        const char* host;
        int port;
        const char* path;
    } cases[] = {
        {"http://127.0.0.1:8080/login", "http", "127.0.0.1", 8080, "/login"},
        {"http://example.com", "http", "example.com", 80, "/"},
        {"HTTPS://example.com/a/b?x=1&y=2#top", "https", "example.com", 443, "/a/b?x=1&y=2"},
        {"http://localhost?q", "http", "localhost", 80, "/?q"},
        {"http://[::1]:9000/p", "http", "::1", 9000, "/p"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto url = Url::parse(c.text);
        ASSERT_TRUE(url);
        EXPECT_EQ(url->scheme, c.scheme);
        EXPECT_EQ(url->host, c.host);
        EXPECT_EQ(url->port, c.port);
        EXPECT_EQ(url->path, c.path);
    }
    // The host is stored without its IPv6 brackets, so origin() has to put them back.
    EXPECT_EQ(Url::parse("http://[::1]:9000/")->origin(), "http://[::1]:9000");
}

TEST(Url, RefusesMalformedAddresses) {
    // Ports must lie in 1 to 65535 and be all digits; user info, spaces and control characters are
    // refused too.
    for (const char* text : {"", "example.com/x", "ftp://example.com/", "file:///etc/passwd", "http://",
                             "http:///path", "http://host:0/", "http://host:65536/", "http://host:12ab/",
                             "http://host:/", "http://user:pw@host/", "http://ho st/", "http://host/a b",
                             "http://host/\n", "http://[::1/", "http://ho_st/", "http://[zz]/"}) {
        std::string error;
        EXPECT_EQ(Url::parse(text, &error), std::nullopt) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}
