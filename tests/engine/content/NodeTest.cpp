#include <gtest/gtest.h>

#include "engine/content/Node.h"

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

}  // namespace
