#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Routine.h"
#include "engine/net/Json.h"

/// What the readers of the maker's servers share. Nothing a server sends is trusted: not its size, nor its names.
namespace PW::ContentServer {

// Anything larger would hold up the frame that reads it.
inline constexpr std::size_t kMaxTextSize = 512 << 10;
inline constexpr std::size_t kMaxListLength = 100;

/// The text at an address that the game built itself. Nothing when that fails or the text is too large.
engine::Task<std::optional<std::string>> Fetch(std::string address);

/// Says in the log why the text at the address is not used.
void ReportRefusal(std::string_view address, std::string_view reason);

/// Checks that the fields of one record are of the kinds and within the values that its reader takes. A field that
/// is absent is fine, since it keeps its default; one that is null is of the wrong kind.
class RecordCheck {
public:
    using Fields = void (*)(RecordCheck& record);

    explicit RecordCheck(const engine::Json& record, std::string prefix = {});

    RecordCheck& Text(std::string_view key);
    RecordCheck& Flag(std::string_view key);
    /// A whole number that an int holds.
    RecordCheck& Number(std::string_view key);
    /// The number of one of an enumeration's values.
    RecordCheck& Choice(std::string_view key, std::initializer_list<int> values);
    RecordCheck& Texts(std::string_view key);
    RecordCheck& Numbers(std::string_view key);
    RecordCheck& Record(std::string_view key, Fields fields);
    RecordCheck& Records(std::string_view key, Fields fields);
    /// A field that has no default worth having.
    RecordCheck& Required(std::string_view key);
    /// What `isUsable` finds wrong with the record as a whole; `fault` says what that is.
    RecordCheck& Whole(bool (*isUsable)(const engine::Json& record), std::string_view fault);

    /// The first field that is wrong and what it should be; empty when all are right.
    const std::string& Fault() const { return m_fault; }

private:
    /// Null when the record has no such field.
    const engine::Json* Find(std::string_view key) const;
    RecordCheck& Expect(std::string_view key, bool (*isRight)(const engine::Json& value), std::string_view what);
    void Report(std::string_view key, std::string_view what);
    /// Keeps the first fault only.
    void Fault(std::string fault);
    void CheckNested(std::string_view key, const engine::Json& record, Fields fields);

    const engine::Json& m_record;
    std::string m_prefix;
    std::string m_fault;
};

/// The objects in a list, less those that `fields` finds wrong, which are logged. Nothing when it is no list, is too
/// long, or holds no usable record though it holds something; `fault` then says which.
std::optional<engine::Json::Array> Records(const engine::Json& list, RecordCheck::Fields fields = nullptr,
                                           std::string_view name = "the list", std::string* fault = nullptr);
/// The same for the list under one key of a JSON text, or for the whole text when the key is empty. Nothing too when
/// the text is too large, is no JSON or is nested too deeply.
std::optional<engine::Json::Array> Records(std::string_view text, std::string_view key, RecordCheck::Fields fields,
                                           std::string* fault = nullptr);

/// A name from a server as one step of an address. Nothing when it could lead elsewhere.
std::optional<std::string> PathSegment(std::string_view name);
/// Empty for a name that `PathSegment` refuses.
std::string FileAddress(const std::string& folder, std::string_view name, std::string_view extension = {});

}  // namespace PW::ContentServer
