/*
 * Checks how text is escaped for a URL and which host a URL leads to.
 */
#include "engine/net/Url.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Url, EscapesAndUnescapes) {
    EXPECT_EQ(Url::Escape("a b&c=é/\n~"), "a%20b%26c%3D%C3%A9%2F%0A~");
    EXPECT_EQ(Url::Unescape("a%20b%26c%3D%C3%A9%2F%0A"), "a b&c=é/\n");
    // A percent sign without two hex digits after it stays as it is.
    EXPECT_EQ(Url::Unescape("100% %zz %4"), "100% %zz %4");
    EXPECT_EQ(Url::EscapeIllegal("http://a/b c?d=%20\r\n"), "http://a/b%20c?d=%20%0D%0A");
}

TEST(Url, FindsTheHostThatWouldBeAsked) {
    EXPECT_EQ(Url::Host("https://Shop.example:8080/a"), "shop.example");
    // What stands before the @ is a user name and password, not the host.
    EXPECT_EQ(Url::Host("http://localhost:x@evil.example?@b"), "evil.example");
    EXPECT_EQ(Url::Host("http://[::1]:80/"), "[::1]");
    EXPECT_EQ(Url::Host("mailto:a@b"), "");
}
