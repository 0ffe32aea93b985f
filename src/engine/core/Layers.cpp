/*
 * Keeps two ordered lists of names, one for object layers and one for sorting layers, and turns
 * names into numbers by their place in the list. Loading replaces both lists whole, so a number
 * looked up earlier may then belong to another name.
 */
#include "engine/core/Layers.h"

#include <algorithm>
#include <vector>

#include "engine/content/Node.h"
#include "engine/core/Service.h"

namespace engine::Layers {
namespace {

constexpr std::string_view kDefault = "Default";

struct Names {
    std::vector<std::string> layers{std::string(kDefault)};
    std::vector<std::string> sorting{std::string(kDefault)};
};

std::optional<int> IndexOf(const std::vector<std::string>& names, std::string_view name) {
    const auto found = std::ranges::find(names, name);
    // An empty name is never found, even where the list holds an empty entry.
    if (name.empty() || found == names.end()) return std::nullopt;
    return static_cast<int>(found - names.begin());
}

std::vector<std::string> Texts(const Node& list) {
    std::vector<std::string> texts;
    for (const Node& item : list) texts.push_back(item.Text());
    return texts;
}

}  // namespace

std::optional<int> Find(std::string_view name) {
    return IndexOf(Service<Names>().layers, name);
}

std::string Name(int layer) {
    const auto& names = Service<Names>().layers;
    return layer >= 0 && layer < std::ssize(names) ? names[layer] : std::string();
}

std::optional<int> SortingRank(std::string_view name) {
    const auto& names = Service<Names>().sorting;
    const std::optional<int> index = IndexOf(names, name);
    // Back, Default, Front rank as -1, 0, 1; without a Default, the count starts at the first
    // entry.
    return index ? std::optional(*index - IndexOf(names, kDefault).value_or(0)) : std::nullopt;
}

void Load(const Node& names) {
    Service<Names>() = {Texts(names["layers"]), Texts(names["sorting"])};
}

int Read(const Node& node) {
    // A number needs no name, but both forms must be below kLayerCount: 32 is reported and gives
    // 0.
    const std::optional<int> layer = node.IsNumber() ? node.Int() : Find(node.Text());
    if (layer && *layer >= 0 && *layer < kLayerCount) return *layer;
    node.Error("unknown layer '{}'", node.Text());
    return 0;
}

}  // namespace engine::Layers
