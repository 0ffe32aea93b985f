#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A parsed piece of YAML that knows where it was written. Nothing here throws: a value of the wrong kind is
/// reported with its file, line and field, and reads as zero or empty.
class Node {
public:
    enum class Kind { Missing, Scalar, List, Map };

    /// Both report a broken or absent document and give a missing node.
    static Node Load(const std::filesystem::path& file);
    static Node Parse(const std::string& text, std::string fileName = "<text>");

    static Node Scalar(std::string key, std::string text);

    explicit operator bool() const { return m_kind != Kind::Missing; }
    bool IsScalar() const { return m_kind == Kind::Scalar; }
    bool IsList() const { return m_kind == Kind::List; }
    bool IsMap() const { return m_kind == Kind::Map; }
    bool IsNumber() const;

    /// The name of the field this node is, or is an item of.
    const std::string& Key() const { return m_key; }
    /// A missing node reads as the fallback.
    const std::string& Text() const;
    float Float(float fallback = 0.0f) const;
    double Double(double fallback = 0.0) const;
    int Int(int fallback = 0) const;
    bool Bool(bool fallback = false) const;

    /// A missing node when there is no such entry.
    const Node& operator[](std::string_view key) const;
    const Node& At(std::size_t index) const;
    /// A list's items or a map's values, in the file's order. A key written twice, or brought in by a merge and
    /// written again, stands once, with its last value and in its last place.
    std::size_t size() const { return m_children.size(); }
    auto begin() const { return m_children.begin(); }
    auto end() const { return m_children.end(); }

    /// Reports the entries of a map that have none of these keys.
    void ExpectKeys(std::initializer_list<std::string_view> keys) const;

    /// "file:line", for a message about this node.
    std::string Where() const;

    /// Logs "file:line: field: message" as an error.
    template <class... Args>
    void Error(fmt::format_string<Args...> format, Args&&... args) const {
        Report(format, fmt::make_format_args(args...));
    }

private:
    friend class NodeBuilder;
    void Report(fmt::string_view format, fmt::format_args args) const;

    Kind m_kind = Kind::Missing;
    int m_line = 0;
    std::shared_ptr<const std::string> m_file;
    std::string m_key;
    std::string m_text;
    std::vector<Node> m_children;
};

}  // namespace engine
