#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// A JSON value. Reading never fails: what is absent or of another type gives the fallback, so data from a server
/// needs no checks: `int id = json["items"][0]["id"].AsInt(-1);`
class Json {
public:
    using Array = std::vector<Json>;
    using Members = std::vector<std::pair<std::string, Json>>;  ///< In the order they were read or set.

    Json() = default;
    Json(bool value) : m_value(value) {}
    Json(int value) : m_value(std::int64_t{value}) {}
    Json(std::int64_t value) : m_value(value) {}
    Json(double value) : m_value(value) {}
    Json(std::string value) : m_value(std::move(value)) {}
    Json(std::string_view value) : m_value(std::string(value)) {}
    Json(const char* value) : m_value(std::string(value)) {}
    Json(Array items) : m_value(std::move(items)) {}
    Json(Members members) : m_value(std::move(members)) {}

    /// The error of a text nested more deeply than a value may be.
    static constexpr std::string_view kTooDeep = "nested too deeply";

    /// Nothing when the text is malformed or nested absurdly deep; `error` then says where.
    static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);

    /// ASCII text: other characters are escaped, and invalid UTF-8 is replaced.
    std::string Write(bool indented = false) const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(m_value); }
    bool IsBool() const { return std::holds_alternative<bool>(m_value); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(m_value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(m_value); }
    bool IsString() const { return std::holds_alternative<std::string>(m_value); }
    bool IsArray() const { return std::holds_alternative<Array>(m_value); }
    bool IsObject() const { return std::holds_alternative<Members>(m_value); }

    bool AsBool(bool fallback = false) const;
    int AsInt(int fallback = 0) const;  ///< A number that no int can hold gives the fallback too.
    float AsFloat(float fallback = 0.0f) const;
    double AsDouble(double fallback = 0.0) const;
    std::string AsString(std::string_view fallback = {}) const;
    const Array& Items() const;     ///< Empty unless this is an array.
    const Members& Fields() const;  ///< Empty unless this is an object.

    const Json& operator[](std::string_view key) const;  ///< Null when absent.
    const Json& operator[](size_t index) const;          ///< Null when out of range.

    /// Adds or replaces a member, making this an object if it is not one.
    Json& Set(std::string_view key, Json value);
    /// False when there was no such member.
    bool Remove(std::string_view key);
    /// Appends an item, making this an array if it is not one.
    Json& Add(Json item);

    bool operator==(const Json& other) const;

private:
    friend struct JsonWriter;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Members> m_value;
};

}  // namespace engine
