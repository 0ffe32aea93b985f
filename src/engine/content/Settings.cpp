#include "engine/content/Settings.h"

#include <algorithm>
#include <map>
#include <optional>

#include "engine/content/Node.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/platform/Files.h"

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

/// Numbers that the engine cannot work with, whatever a user's file says.
struct Limit {
    std::string_view key;
    double least;
    double most;
};

constexpr Limit kLimits[] = {
    {"device.dpi", 50, 1000},   // Phones and tablets lie between about 120 and 650.
    {"web.timeout", 0.1, 600},  // Seconds for a whole transfer.
};

/// Groups whose keys no default lists, since they stand for what a server would send.
constexpr std::string_view kOpenGroups[] = {"remote."};

bool IsInOpenGroup(std::string_view key) {
    return std::ranges::any_of(kOpenGroups, [key](std::string_view group) { return key.starts_with(group); });
}

bool IsFlag(const Node& node) {
    return node.IsScalar() && (node.Text() == "true" || node.Text() == "false");
}

/// True when some default lies below the key, as "device.dpi" lies below "device".
bool HasGroup(std::string_view key) {
    const auto& values = Service<Table>().values;
    const std::string group = std::string(key) + ".";
    const auto next = values.lower_bound(group);
    return next != values.end() && next->first.starts_with(group);
}

/// What is wrong with a user's value for a key that has a default; empty when nothing is.
std::string Fault(const std::string& key, const Node& value, const Node& fallback) {
    if (!value.IsScalar() && fallback.IsScalar()) return "expected a single value";
    if (fallback.IsNumber() && !value.IsNumber()) return "expected a number";
    if (IsFlag(fallback) && !IsFlag(value)) return "expected true or false";
    const auto limit = std::ranges::find(kLimits, key, &Limit::key);
    if (limit == std::end(kLimits)) return {};
    const double number = value.Double();
    if (number >= limit->least && number <= limit->most) return {};
    return fmt::format("expected a number from {} to {}", limit->least, limit->most);
}

/// Names the first faults of a file one by one and the others in one line, so that a file of thousands of mistakes
/// neither floods the log nor slows the launch.
class Faults {
public:
    void Report(const Node& entry, const std::string& key, const std::string& fault) {
        if (++m_count > kMostNamed) return;
        Log::Warning("{}: {}: {}, so the default stays", entry.Where(), key, fault);
    }
    void Sum(const std::filesystem::path& file) const {
        if (m_count <= kMostNamed) return;
        Log::Warning("{}: {} more settings are wrong, so their defaults stay", file.string(), m_count - kMostNamed);
    }

private:
    static constexpr int kMostNamed = 20;
    int m_count = 0;
};

void OverrideMap(const Node& map, const std::string& prefix, Faults& faults) {
    for (const Node& entry : map) {
        const std::string key = prefix + entry.Key();
        const Node& fallback = Find(key);
        if (entry.IsMap() && !fallback) {
            OverrideMap(entry, key + ".", faults);  // Names each unknown key of an unknown group.
            continue;
        }
        std::string fault;
        if (!fallback && IsInOpenGroup(key)) {
            fault = entry.IsScalar() ? "" : "expected a single value";
        } else if (!fallback) {
            fault = HasGroup(key) ? "expected named settings" : "no such setting";
        } else {
            fault = Fault(key, entry, fallback);
        }
        if (fault.empty()) {
            Service<Table>().values[key] = entry;
        } else {
            faults.Report(entry, key, fault);
        }
    }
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

/// More than any list of settings needs (the whole list takes 2 KB), and little enough to be read at once.
constexpr std::size_t kMostUserBytes = std::size_t{1} << 20;

/// YAML may be written in UTF-16 or UTF-32, which a byte-order mark announces; any other text holds no NUL.
bool IsText(std::string_view bytes) {
    constexpr std::string_view kWideMarks[] = {"\xFE\xFF", "\xFF\xFE", std::string_view("\0\0\xFE\xFF", 4)};
    return bytes.find('\0') == std::string_view::npos ||
           std::ranges::any_of(kWideMarks, [bytes](std::string_view mark) { return bytes.starts_with(mark); });
}

/// The text of a user's file; nothing, with a line that says why, when it has none that settings can be read from.
std::optional<std::string> ReadUsers(const std::filesystem::path& file) {
    std::string reason;
    std::optional<std::string> text = Files::Read(file, &reason, kMostUserBytes);
    if (!text && reason.empty()) reason = "there is no such file";
    if (text && !IsText(*text)) reason = "it is not text";
    if (reason.empty()) return text;
    Log::Error("{}: cannot be read, since {}, so the defaults apply", file.string(), reason);
    return std::nullopt;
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

void Override(const std::filesystem::path& file) {
    const std::optional<std::string> text = ReadUsers(file);
    if (!text) return;
    const Node document = Node::Parse(*text, file.string());
    if (document && !document.IsMap()) return document.Error("expected named settings");
    Faults faults;
    OverrideMap(document, {}, faults);
    faults.Sum(file);
}

}  // namespace engine::Settings
