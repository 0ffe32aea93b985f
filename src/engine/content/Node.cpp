#include "engine/content/Node.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>
#include <unordered_set>

#include "engine/core/Log.h"

namespace engine {
namespace {

const Node kMissing;

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool isWhole = error == std::errc() && end == text.data() + text.size();
    return isWhole && value == value ? std::optional(value) : std::nullopt;
}

template <class Number>
Number ReadNumber(const Node& node, Number fallback, const char* expected) {
    if (!node) return fallback;
    const auto number = node.IsScalar() ? ParseNumber<Number>(node.Text()) : std::nullopt;
    if (!number) node.Error("expected {}", expected);
    return number.value_or(fallback);
}

}  // namespace

/// Copies the parser's tree, in which aliases may form loops and are used where they stand: each use of one is
/// counted again, as it is copied again.
class NodeBuilder {
public:
    struct TooLarge {};

    explicit NodeBuilder(std::string file) : m_file(std::make_shared<const std::string>(std::move(file))) {}

    Node Build(const YAML::Node& yaml, const std::string& key, int depth) {
        if (depth > kDeepest) throw YAML::Exception(yaml.Mark(), "too deep");
        Spend(kNodeCost + key.size() + (yaml.IsScalar() ? yaml.Scalar().size() : 0));
        Afford(yaml.size() * kNodeCost);  // The room for a list's or map's entries is made before they are counted.
        Node node;
        node.m_file = m_file;
        node.m_line = yaml.Mark().line + 1;
        node.m_key = key;
        node.m_children.reserve(yaml.size());
        if (yaml.IsScalar()) {
            node.m_kind = Node::Kind::Scalar;
            node.m_text = yaml.Scalar();
        } else if (yaml.IsSequence()) {
            node.m_kind = Node::Kind::List;
            for (const auto& item : yaml) node.m_children.push_back(Build(item, key, depth + 1));
        } else if (yaml.IsMap()) {
            node.m_kind = Node::Kind::Map;
            for (const auto& entry : yaml) AddEntry(node, Build(entry.second, entry.first.Scalar(), depth + 1));
            KeepLastOfEachKey(node.m_children);
        }
        return node;
    }

    /// The most that a document may take once each alias is copied out where it is used, which aliases of a long value
    /// or of a big map soon pass. Any settings file of at most 1 MiB fits without them, and the largest of the game's
    /// own files takes under 100 KB.
    static constexpr std::size_t kMostBytes = std::size_t{64} << 20;

private:
    static constexpr int kDeepest = 100;
    /// What a node takes besides its texts, so that a tree of many short values is bounded as one of a few long ones.
    static constexpr std::size_t kNodeCost = sizeof(Node);

    /// Counts what a node will take before it is copied, so that a file is refused before it grows past the bound.
    void Spend(std::size_t bytes) {
        Afford(bytes);
        m_spent += bytes;
    }
    void Afford(std::size_t bytes) const {
        if (bytes > kMostBytes - m_spent) throw TooLarge();
    }

    /// `<<: *anchor` brings in another map's entries, which later keys replace.
    static void AddEntry(Node& map, Node entry) {
        if (entry.m_key == "<<") {
            for (Node& merged : entry.m_children) AddEntry(map, std::move(merged));
            return;
        }
        map.m_children.push_back(std::move(entry));
    }

    /// A key written again replaces the earlier entry, which leaves its place. A map may hold many thousands of keys,
    /// so one pass from the end finds every entry that a later one replaces.
    static void KeepLastOfEachKey(std::vector<Node>& entries) {
        if (entries.size() < 2) return;
        std::unordered_set<std::string_view> later;
        later.reserve(entries.size());
        std::vector<bool> isReplaced(entries.size());
        for (std::size_t i = entries.size(); i-- > 0;) isReplaced[i] = !later.insert(entries[i].m_key).second;
        if (later.size() == entries.size()) return;

        std::size_t kept = 0;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (isReplaced[i]) continue;
            if (kept != i) entries[kept] = std::move(entries[i]);
            ++kept;
        }
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(kept), entries.end());
    }

    std::shared_ptr<const std::string> m_file;
    std::size_t m_spent = 0;
};

Node Node::Load(const std::filesystem::path& file) {
    std::error_code ignored;
    if (std::filesystem::is_directory(file, ignored)) {
        Log::Error("{}: cannot be read, since it is a folder", file.string());
        return {};
    }
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    if (stream) text << stream.rdbuf();
    if (!stream || stream.bad()) {
        Log::Error("{}: cannot be read", file.string());
        return {};
    }
    return Parse(text.str(), file.string());
}

Node Node::Parse(const std::string& text, std::string fileName) {
    try {
        return NodeBuilder(fileName).Build(YAML::Load(text), {}, 0);
    } catch (const YAML::Exception& error) {
        Log::Error("{}:{}: {}", fileName, error.mark.line + 1, error.msg);
        return {};
    } catch (const NodeBuilder::TooLarge&) {
        Log::Error("{}: cannot be read, since it is larger than {} MiB once its aliases are expanded", fileName,
                   NodeBuilder::kMostBytes >> 20);
        return {};
    }
}

Node Node::Scalar(std::string key, std::string text) {
    Node node;
    node.m_kind = Kind::Scalar;
    node.m_key = std::move(key);
    node.m_text = std::move(text);
    return node;
}

bool Node::IsNumber() const {
    return IsScalar() && ParseNumber<double>(m_text);
}

const std::string& Node::Text() const {
    if (IsList() || IsMap()) Error("expected a single value");
    return m_text;
}

float Node::Float(float fallback) const {
    return ReadNumber(*this, fallback, "a number");
}
double Node::Double(double fallback) const {
    return ReadNumber(*this, fallback, "a number");
}
int Node::Int(int fallback) const {
    return ReadNumber(*this, fallback, "a whole number");
}

bool Node::Bool(bool fallback) const {
    if (m_text == "true" || m_text == "false") return m_text == "true";
    if (*this) Error("expected true or false");
    return fallback;
}

const Node& Node::operator[](std::string_view key) const {
    const auto found = IsMap() ? std::ranges::find(m_children, key, &Node::m_key) : end();
    return found == end() ? kMissing : *found;
}

const Node& Node::At(std::size_t index) const {
    return index < size() ? m_children[index] : kMissing;
}

void Node::ExpectKeys(std::initializer_list<std::string_view> keys) const {
    if (*this && !IsMap()) return Error("expected named fields");
    for (const Node& entry : m_children) {
        if (std::ranges::find(keys, entry.m_key) == keys.end()) entry.Error("unknown field");
    }
}

std::string Node::Where() const {
    return fmt::format("{}:{}", m_file ? *m_file : "<unknown>", m_line);
}

void Node::Report(fmt::string_view format, fmt::format_args args) const {
    Log::Error("{}: {}{}{}", Where(), m_key, m_key.empty() ? "" : ": ", fmt::vformat(format, args));
}

}  // namespace engine
