#include "engine/content/Settings.h"

#include <map>

#include "engine/content/Node.h"
#include "engine/core/Service.h"

namespace engine::Settings {
namespace {

struct Table {
    std::map<std::string, Node, std::less<>> values;
};

const Node& Find(std::string_view key) {
    static const Node kUnset;
    const auto& values = Service<Table>().values;
    const auto found = values.find(key);
    return found == values.end() ? kUnset : found->second;
}

void MergeMap(const Node& map, const std::string& prefix) {
    for (const Node& entry : map) {
        if (entry.IsMap()) {
            MergeMap(entry, prefix + entry.Key() + ".");
        } else {
            Service<Table>().values[prefix + entry.Key()] = entry;
        }
    }
}

}  // namespace

bool Has(std::string_view key) {
    return bool(Find(key));
}
std::string String(std::string_view key, std::string_view fallback) {
    return Has(key) ? Find(key).Text() : std::string(fallback);
}
int Int(std::string_view key, int fallback) {
    return Find(key).Int(fallback);
}
float Float(std::string_view key, float fallback) {
    return Find(key).Float(fallback);
}
bool Bool(std::string_view key, bool fallback) {
    return Find(key).Bool(fallback);
}

void Set(std::string_view key, std::string_view value) {
    Service<Table>().values[std::string(key)] = Node::Scalar(std::string(key), std::string(value));
}

void Merge(const std::filesystem::path& file) {
    const Node document = Node::Load(file);
    if (document && !document.IsMap()) return document.Error("expected named settings");
    MergeMap(document, {});
}

}  // namespace engine::Settings
