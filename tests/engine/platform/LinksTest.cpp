#include "engine/platform/Links.h"

#include "support/EngineFixture.h"

using namespace engine;

using LinksTest = EngineFixture;

TEST_F(LinksTest, OnlyWebMailAndStoreLinksOpen) {
    std::vector<std::string> opened;
    Links::Intercept([&](const std::string& link) { opened.push_back(link); });

    for (const char* link : {"", ":", "file:///etc/passwd", "javascript:x", "--help", "?utm=http://a", " http://a"}) {
        EXPECT_FALSE(Links::Open(link)) << link;
    }
    for (const char* link : {"HTTPS://a.example/b c", "mailto:a@b.example", "market://details?id=a", "amzn://apps"}) {
        EXPECT_TRUE(Links::Open(link)) << link;
    }
    ASSERT_EQ(opened.size(), 4u);
    EXPECT_EQ(opened[0], "HTTPS://a.example/b%20c");
}
