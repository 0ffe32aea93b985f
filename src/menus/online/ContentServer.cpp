/*
 * Downloads texts, checks the JSON in them and builds addresses from names. Records parses a text,
 * finds the list under a key and runs each record through a RecordCheck, leaving out those with a
 * fault. The methods of RecordCheck return the check itself, so a description is one chain of
 * calls, and only the first fault is kept.
 */
#include "menus/online/ContentServer.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "assets/web/WWWUtility.h"
#include "engine/core/Core.h"
#include "engine/net/Url.h"

using namespace engine;

namespace PW::ContentServer {

// Gives nothing when no text arrives or when the text is over kMaxTextSize. The address is taken
// by value, so the routine owns it while it waits for the download.
Task<std::optional<std::string>> Fetch(std::string address) {
    std::optional<std::string> text;
    // Captures locals by reference, which holds because they live in this routine until the
    // awaited download is over.
    const auto keep = [&](const std::string& body) {
        if (body.size() > kMaxTextSize) return ReportRefusal(address, "it is too large");
        text = body;
    };
    const Functions::WWWUtility::TextAction onDownloaded(kNoOwner, keep);
    co_await Functions::WWWUtility::DownloadTextCR(address, onDownloaded);
    co_return text;
}

void ReportRefusal(std::string_view address, std::string_view reason) {
    Log::Warning("The text at {} is refused: {}", address, reason);
}

namespace {

bool IsText(const Json& value) {
    return value.IsString();
}

bool IsFlag(const Json& value) {
    return value.IsBool();
}

bool IsRecord(const Json& value) {
    return value.IsObject();
}

bool IsWholeNumber(const Json& value) {
    // The fallback of 0.5 is not whole, so a value that is no number fails here as well. 3.0
    // passes, 3.5 does not, and 3000000000 is refused because it does not fit an int.
    const double number = value.AsDouble(0.5);
    return value.IsNumber() && number == std::floor(number) && number >= std::numeric_limits<int>::min() &&
           number <= std::numeric_limits<int>::max();
}

template <bool (*IsItemRight)(const Json&)>
bool IsListOf(const Json& value) {
    // An empty list passes.
    return value.IsArray() && std::ranges::all_of(value.Items(), IsItemRight);
}

/// Null when the record has no such field.
const Json* FindMember(const Json& record, std::string_view key) {
    const Json::Members& members = record.Fields();
    const auto found = std::ranges::find(members, key, &std::pair<std::string, Json>::first);
    return found == members.end() ? nullptr : &found->second;
}

// The caller may pass null when it doesn't want the reason. Returning nullopt lets a refusal be
// written as one return statement.
std::nullopt_t Refuse(std::string* fault, std::string reason) {
    if (fault) *fault = std::move(reason);
    return std::nullopt;
}

}  // namespace

RecordCheck::RecordCheck(const Json& record, std::string prefix) : m_record(record), m_prefix(std::move(prefix)) {}

RecordCheck& RecordCheck::Text(std::string_view key) {
    return Expect(key, IsText, "a text");
}

RecordCheck& RecordCheck::Flag(std::string_view key) {
    return Expect(key, IsFlag, "true or false");
}

RecordCheck& RecordCheck::Number(std::string_view key) {
    return Expect(key, IsWholeNumber, "a whole number");
}

RecordCheck& RecordCheck::Choice(std::string_view key, std::initializer_list<int> values) {
    const Json* value = Find(key);
    // A missing field passes, as in the other checks except Required. The test for a whole number
    // comes first, so AsInt only sees values that fit: with 1 and 2 allowed, 2.5 is reported as
    // "expected one of 1, 2".
    if (value && !(IsWholeNumber(*value) && std::ranges::count(values, value->AsInt()) > 0)) {
        Report(key, fmt::format("one of {}", fmt::join(values, ", ")));
    }
    return *this;
}

RecordCheck& RecordCheck::Texts(std::string_view key) {
    return Expect(key, IsListOf<IsText>, "a list of texts");
}

RecordCheck& RecordCheck::Numbers(std::string_view key) {
    return Expect(key, IsListOf<IsWholeNumber>, "a list of whole numbers");
}

RecordCheck& RecordCheck::Record(std::string_view key, Fields fields) {
    const Json* value = Expect(key, IsRecord, "a record").Find(key);
    // CheckNested overwrites m_fault, so it may run only while there is none. The same test keeps
    // a value of the wrong kind from being searched as a record.
    if (value && m_fault.empty()) CheckNested(key, *value, fields);
    return *this;
}

RecordCheck& RecordCheck::Records(std::string_view key, Fields fields) {
    const Json* value = Expect(key, IsListOf<IsRecord>, "a list of records").Find(key);
    // Stops at the first faulty record. A value that is no such list has already left a fault, so
    // its items are never visited.
    for (std::size_t index = 0; value && m_fault.empty() && index < value->Items().size(); ++index) {
        CheckNested(fmt::format("{}[{}]", key, index), value->Items()[index], fields);
    }
    return *this;
}

RecordCheck& RecordCheck::Required(std::string_view key) {
    if (!Find(key)) Fault(fmt::format("{}{}: missing", m_prefix, key));
    return *this;
}

// Runs the test even after an earlier fault, so isUsable must cope with missing fields and with
// fields of the wrong kind.
RecordCheck& RecordCheck::Whole(bool (*isUsable)(const Json& record), std::string_view fault) {
    if (!isUsable(m_record)) Fault(m_prefix + std::string(fault));
    return *this;
}

const Json* RecordCheck::Find(std::string_view key) const {
    return FindMember(m_record, key);
}

RecordCheck& RecordCheck::Expect(std::string_view key, bool (*isRight)(const Json& value), std::string_view what) {
    const Json* value = Find(key);
    if (value && !isRight(*value)) Report(key, what);
    return *this;
}

void RecordCheck::Report(std::string_view key, std::string_view what) {
    Fault(fmt::format("{}{}: expected {}", m_prefix, key, what));
}

void RecordCheck::Fault(std::string fault) {
    // Later faults are dropped, so the order of the calls decides which one is reported.
    if (m_fault.empty()) m_fault = std::move(fault);
}

void RecordCheck::CheckNested(std::string_view key, const Json& record, Fields fields) {
    // The prefix grows with the depth, so a fault inside the third of "items" reads
    // "items[2].title: expected a text" and needs no further wording from the outer check.
    RecordCheck nested(record, fmt::format("{}{}.", m_prefix, key));
    fields(nested);
    m_fault = nested.Fault();
}

// One bad record costs only itself: of three with one faulty, two are returned. If all are faulty
// the list is refused, while a list that was empty from the start gives an empty result.
std::optional<Json::Array> Records(const Json& list, RecordCheck::Fields fields, std::string_view name,
                                   std::string* fault) {
    if (!list.IsArray()) return Refuse(fault, fmt::format("{} is not a list", name));
    // A list that is too long is refused as a whole, not cut to the limit.
    if (list.Items().size() > kMaxListLength) {
        return Refuse(fault, fmt::format("{} holds more than {} records", name, kMaxListLength));
    }
    Json::Array records;
    for (std::size_t index = 0; index < list.Items().size(); ++index) {
        const Json& record = list.Items()[index];
        RecordCheck check(record);
        // Without a description of fields, being a record is enough.
        if (fields && record.IsObject()) fields(check);
        const std::string fault = record.IsObject() ? check.Fault() : "expected a record";
        if (fault.empty()) {
            records.push_back(record);
        } else {
            Log::Warning("The record at {} of {} is left out: {}", index, name, fault);
        }
    }
    if (records.empty() && !list.Items().empty()) return Refuse(fault, fmt::format("{} holds no usable record", name));
    return records;
}

std::optional<Json::Array> Records(std::string_view text, std::string_view key, RecordCheck::Fields fields,
                                   std::string* fault) {
    // Checked before parsing, so no work goes into a text that is too long.
    if (text.size() > kMaxTextSize) return Refuse(fault, "it is too large");
    std::string error;
    const std::optional<Json> document = Json::Parse(text, &error);
    // The parser's own words may quote the text, which could hold anything.
    if (!document) return Refuse(fault, error == Json::kTooDeep ? "it is nested too deeply" : "it is not JSON");
    // An empty key means that the document itself is the list.
    if (key.empty()) return Records(*document, fields, "the reply", fault);
    if (!FindMember(*document, key)) return Refuse(fault, fmt::format("it has no {}", key));
    return Records((*document)[key], fields, key, fault);
}

std::optional<std::string> PathSegment(std::string_view name) {
    // Two dots in a row are refused anywhere in the name, so "a..b" gives nothing while "a.b"
    // passes.
    if (name.empty() || name == "." || name.find("..") != name.npos) return std::nullopt;
    return Url::Escape(name);
}

// Joins the parts without adding a separator, so the folder must end with its own slash: "news/",
// "cat" and ".png" give "news/cat.png". A refused name gives an empty address, which the caller
// has to test for.
std::string FileAddress(const std::string& folder, std::string_view name, std::string_view extension) {
    const std::optional<std::string> segment = PathSegment(name);
    return segment ? fmt::format("{}{}{}", folder, *segment, extension) : std::string();
}

}  // namespace PW::ContentServer
