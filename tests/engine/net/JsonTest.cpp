/*
 * Parses, reads and writes JSON, where reading never fails: a missing or unfit value yields the
 * caller's fallback, while Parse returns nothing and fills in an error for a malformed text.
 */
#include "engine/net/Json.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Json, ReadsWhatIsThereAndFallsBackForTheRest) {
    const Json json =
        Json::Parse(R"({"items": [{"id": 7, "name": "caf\u00e9", "huge": 1e300}], "on": true})").value_or(Json());
    const Json& item = json["items"][0];
    EXPECT_EQ(item["id"].AsInt(), 7);
    EXPECT_EQ(item["name"].AsString(), "café");
    EXPECT_TRUE(json["on"].AsBool());

    EXPECT_EQ(item["name"].AsInt(-1), -1);
    // 1e300 is a valid number but fits neither an int nor a float.
    EXPECT_EQ(item["huge"].AsInt(-1), -1);
    EXPECT_EQ(item["huge"].AsFloat(-1.0f), -1.0f);
    // A missing element can be indexed further, so a whole path needs only one fallback.
    EXPECT_EQ(json["items"][5]["deep"]["deeper"].AsString("none"), "none");
    EXPECT_TRUE(json["on"].Items().empty());
}

TEST(Json, RefusesMalformedAndHostileTexts) {
    // The brackets balance, so it is the depth alone that gets this text refused.
    const std::string abyss = std::string(500'000, '[') + std::string(500'000, ']');
    for (const std::string& text : std::vector<std::string>{"", "{", "[1,]", "{} x", "\"\xFF\"", "1e999", abyss}) {
        std::string error;
        EXPECT_FALSE(Json::Parse(text, &error)) << text.substr(0, 20);
        EXPECT_FALSE(error.empty());
    }
}

TEST(Json, WritesAsciiThatReadsBack) {
    Json json;
    // Setting b again replaces its value but keeps its place before a.
    json.Set("b", 1).Set("a", Json().Add("é\"").Add(0.5).Add(false)).Set("b", 2);
    EXPECT_EQ(json.Write(), R"({"b":2,"a":["\u00e9\"",0.5,false]})");
    EXPECT_TRUE(Json::Parse(json.Write(true)) == json);
    EXPECT_EQ(Json("\xFF").Write(), R"("\ufffd")");
}
