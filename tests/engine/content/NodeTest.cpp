#include <gtest/gtest.h>

#include "engine/content/Node.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

/// A map's or list's entries in their order, as "{key: value, ...}" or "[value, ...]".
std::string Show(const Node& node) {
    if (!node.IsMap() && !node.IsList()) return node.IsScalar() ? node.Text() : "~";
    std::string shown = node.IsMap() ? "{" : "[";
    for (const Node& entry : node) {
        if (shown.size() > 1) shown += ", ";
        shown += node.IsMap() ? entry.Key() + ": " + Show(entry) : Show(entry);
    }
    return shown + (node.IsMap() ? "}" : "]");
}

TEST(Node, ALaterKeyReplacesAnEarlierOneAndMergedEntriesGiveWayToTheMapsOwn) {
    const std::pair<const char*, const char*> cases[] = {
        {"{a: 1, b: 2, a: 3}", "{b: 2, a: 3}"},
        {"{a: 1, b: 2, a: 3, c: 4, a: 5, b: 6}", "{c: 4, a: 5, b: 6}"},
        {"{a: 1, a: }", "{a: ~}"},
        {"{base: &base {x: 1, y: 2}, own: {<<: *base, y: 5, z: 6}}", "{base: {x: 1, y: 2}, own: {x: 1, y: 5, z: 6}}"},
        {"{a: &a {x: 1}, b: &b {<<: *a, y: 2}, c: {<<: *b, x: 3}}", "{a: {x: 1}, b: {x: 1, y: 2}, c: {y: 2, x: 3}}"},
        {"{a: &a {x: 1, y: 1}, b: &b {y: 2, z: 2}, c: {<<: [*a, *b], w: 3}}",
         "{a: {x: 1, y: 1}, b: {y: 2, z: 2}, c: {x: 1, y: 2, z: 2, w: 3}}"},
        {"{<<: 1, a: [{k: 1, k: 2}]}", "{a: [{k: 2}]}"},
    };
    for (const auto& [yaml, expected] : cases) EXPECT_EQ(Show(Node::Parse(yaml)), expected) << yaml;

    const Node twice = Node::Parse("{a: 1, b: 2, a: 3, b: 4}");
    EXPECT_EQ(twice["a"].Int(), 3);
    EXPECT_EQ(twice["b"].Int(), 4);
    EXPECT_EQ(twice.size(), 2u);
}

/// A value of the length, aliased `fan` times in a list, and that list in the next, `levels` times over.
std::string AliasLadder(std::size_t length, int levels, int fan = 10) {
    std::string text = "l0: &l0 " + std::string(length, 'x') + "\n";
    for (int level = 1; level <= levels; ++level) {
        std::string items = fmt::format("*l{}", level - 1);
        for (int i = 1; i < fan; ++i) items += fmt::format(", *l{}", level - 1);
        text += fmt::format("l{0}: &l{0} [{1}]\n", level, items);
    }
    return text;
}

/// How many single values a list holds, in it and in the lists within it, once its aliases are copied out.
std::size_t CountCopies(const Node& node) {
    if (!node.IsList()) return node.IsScalar() ? 1 : 0;
    std::size_t copies = 0;
    for (const Node& item : node) copies += CountCopies(item);
    return copies;
}

TEST(Node, AFileIsReadOnlyIfItsAliasesExpandToAFairSize) {
    struct Case {
        const char* name;
        std::string yaml;
        std::size_t copies;  ///< Zero when the file is refused.
    };
    std::string zeros = "l0: [0";  // A settings file of 1 MiB without aliases, of the most nodes that it can hold.
    for (int i = 1; i < 524'000; ++i) zeros += ",0";
    const Case cases[] = {
        {"OrdinaryAliases", AliasLadder(1000, 2), 100},
        {"MegabyteTwentyTimes", AliasLadder(1'000'000, 1, 20), 20},
        {"DenseMebibyte", zeros + "]", 524'000},
        {"LongTextsPerUse", AliasLadder(1000, 5), 0},  // 100 MB of text in 111,111 nodes.
        {"ManyNodesPerUse", AliasLadder(1, 6), 0},     // 1.1 million nodes of one letter each.
        {"WideListsPerUse", AliasLadder(1, 2, 1000), 0},
    };
    for (const Case& test : cases) {
        LogCapture log;
        const Node document = Node::Parse(test.yaml, "aliases.yaml");
        EXPECT_EQ(CountCopies(document.At(document.size() - 1)), test.copies) << test.name;
        EXPECT_EQ(
            log.TakeError("aliases.yaml: cannot be read, since it is larger than 64 MiB once its aliases are expanded"),
            test.copies == 0)
            << test.name;
        EXPECT_TRUE(log.Errors().empty()) << test.name;
    }
}

}  // namespace
