/*
 * Turns JSON text into Json values and back, with the nlohmann library doing the parsing and
 * printing. Parse feeds the parser's events to Builder, which keeps the containers still open on a
 * stack and puts a finished value into the innermost one. Write goes the other way: JsonWriter
 * copies the value into the library's ordered tree, which prints itself. Lookups that miss return
 * shared empty values, so they can be chained without a check between them.
 */
#include "engine/net/Json.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <tuple>

namespace engine {
namespace {

/// Copying, writing and destroying a value all recurse, so depth is what a hostile text could crash us with.
constexpr size_t kMaxDepth = 64;
constexpr int kIndentWidth = 2;

// Lookups return references, so a miss needs an object that outlives the call.
const Json kNull;

/// Builds a value from the parser's events, whose names are the library's.
class Builder : public nlohmann::json_sax<nlohmann::json> {
public:
    Json result;
    std::string error;

    bool null() override { return Place({}); }
    bool boolean(bool value) override { return Place(value); }
    bool number_integer(number_integer_t value) override { return Place(std::int64_t{value}); }
    bool number_unsigned(number_unsigned_t value) override {
        // Integers above the int64 range become doubles and lose their low digits: 2^64 - 1 is
        // held as 2^64.
        return std::in_range<std::int64_t>(value) ? Place(static_cast<std::int64_t>(value))
                                                  : Place(static_cast<double>(value));
    }
    bool number_float(number_float_t value, const string_t&) override { return Place(value); }
    bool string(string_t& value) override { return Place(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(true); }
    bool start_array(size_t) override { return Open(false); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    // Adds the member with a null value that a later Place fills, at once or when a nested
    // container closes. A repeated key is kept as a second member.
    bool key(string_t& name) override {
        // The value is made in its place and not moved there from a temporary, whose move GCC takes for a read of
        // storage that no alternative has set.
        m_open.back().members.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::move(name)),
                                           std::forward_as_tuple());
        return true;
    }
    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& exception) override {
        error = exception.what();
        return false;
    }

private:
    struct Container {
        bool isObject = false;
        Json::Members members;
        Json::Array items;
    };

    bool Open(bool isObject) {
        // Level 64 still opens and level 65 is refused. Returning false stops the parser without a
        // call to parse_error, so this message stays.
        if (m_open.size() == kMaxDepth) {
            error = Json::kTooDeep;
            return false;
        }
        m_open.emplace_back().isObject = isObject;
        return true;
    }

    bool Close() {
        // Popped before Place, so that the closed container lands in its parent, or in `result`
        // when it was the outermost.
        Container closed = std::move(m_open.back());
        m_open.pop_back();
        return Place(closed.isObject ? Json(std::move(closed.members)) : Json(std::move(closed.items)));
    }

    bool Place(Json value) {
        if (m_open.empty()) {
            result = std::move(value);
        } else if (m_open.back().isObject) {
            // The member that key() added last is the one waiting for this value.
            m_open.back().members.back().second = std::move(value);
        } else {
            m_open.back().items.push_back(std::move(value));
        }
        return true;
    }

    std::vector<Container> m_open;
};

}  // namespace

// Visits the stored alternative and builds the library's tree from it. It stands outside the
// unnamed namespace because Json names engine::JsonWriter as its friend.
struct JsonWriter {
    using Tree = nlohmann::ordered_json;

    static Tree Convert(const Json& json) { return std::visit(JsonWriter{}, json.m_value); }

    Tree operator()(std::monostate) const { return nullptr; }
    Tree operator()(const auto& scalar) const { return scalar; }
    Tree operator()(const Json::Array& items) const {
        Tree array = Tree::array();
        for (const Json& item : items) array.push_back(Convert(item));
        return array;
    }
    Tree operator()(const Json::Members& members) const {
        // Appended, because inserting looks through all earlier keys, and a server may send many thousands.
        Tree::object_t object;
        object.reserve(members.size());
        for (const auto& [key, value] : members) object.emplace_back(key, Convert(value));
        return object;
    }
};

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
    Builder builder;
    if (nlohmann::json::sax_parse(text, &builder)) return std::move(builder.result);
    if (error) *error = std::move(builder.error);
    return std::nullopt;
}

std::string Json::Write(bool indented) const {
    // An indent of -1 puts everything on one line. With the library's default handler, invalid
    // UTF-8 would throw instead of being replaced.
    return JsonWriter::Convert(*this).dump(indented ? kIndentWidth : -1, ' ', /*ensure_ascii=*/true,
                                           JsonWriter::Tree::error_handler_t::replace);
}

bool Json::AsBool(bool fallback) const {
    return IsBool() ? std::get<bool>(m_value) : fallback;
}

int Json::AsInt(int fallback) const {
    if (!IsNumber()) return fallback;
    const double number =
        IsInteger() ? static_cast<double>(std::get<std::int64_t>(m_value)) : std::get<double>(m_value);
    // Tested before the cast, which is undefined out of range; NaN fails both tests. The cast cuts
    // towards zero: 2.9 gives 2.
    const bool fits = number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
    return fits ? static_cast<int>(number) : fallback;
}

float Json::AsFloat(float fallback) const {
    if (IsInteger()) return static_cast<float>(std::get<std::int64_t>(m_value));
    const double* number = std::get_if<double>(&m_value);
    // The limit turns away NaN and infinity as well as numbers like 1e300.
    return number && std::abs(*number) <= std::numeric_limits<float>::max() ? static_cast<float>(*number) : fallback;
}

double Json::AsDouble(double fallback) const {
    if (IsInteger()) return static_cast<double>(std::get<std::int64_t>(m_value));
    const double* number = std::get_if<double>(&m_value);
    return number ? *number : fallback;
}

std::string Json::AsString(std::string_view fallback) const {
    return IsString() ? std::get<std::string>(m_value) : std::string(fallback);
}

const Json::Array& Json::Items() const {
    static const Array kNone;
    return IsArray() ? std::get<Array>(m_value) : kNone;
}

const Json::Members& Json::Fields() const {
    static const Members kNone;
    return IsObject() ? std::get<Members>(m_value) : kNone;
}

const Json& Json::operator[](std::string_view key) const {
    // A linear search that stops at the first match, so the earlier of two equal keys is read.
    const auto member = std::ranges::find(Fields(), key, &Members::value_type::first);
    return member != Fields().end() ? member->second : kNull;
}

const Json& Json::operator[](size_t index) const {
    return index < Items().size() ? Items()[index] : kNull;
}

Json& Json::Set(std::string_view key, Json value) {
    // Emplacing destroys what was held before: setting a member on an array drops its items.
    Members& members = IsObject() ? std::get<Members>(m_value) : m_value.emplace<Members>();
    const auto member = std::ranges::find(members, key, &Members::value_type::first);
    if (member != members.end()) {
        member->second = std::move(value);
    } else {
        members.emplace_back(key, std::move(value));
    }
    return *this;
}

bool Json::Remove(std::string_view key) {
    Members* members = std::get_if<Members>(&m_value);
    // Erases repeated keys as well, not just the first.
    return members && std::erase_if(*members, [key](const auto& member) { return member.first == key; }) > 0;
}

Json& Json::Add(Json item) {
    (IsArray() ? std::get<Array>(m_value) : m_value.emplace<Array>()).push_back(std::move(item));
    return *this;
}

bool Json::operator==(const Json& other) const {
    // Type and order count too: 1 and 1.0 differ, and so do objects with the same members in
    // another order.
    return m_value == other.m_value;
}

}  // namespace engine
