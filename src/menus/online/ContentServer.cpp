#include "menus/online/ContentServer.h"

#include "assets/web/WWWUtility.h"
#include "engine/core/Core.h"
#include "engine/net/Url.h"

using namespace engine;

namespace PW::ContentServer {

Task<std::optional<std::string>> Fetch(std::string address) {
    std::optional<std::string> text;
    const auto keep = [&](const std::string& body) {
        if (body.size() > kMaxTextSize) return Log::Warning("The text at {} is too large", address);
        text = body;
    };
    const Functions::WWWUtility::TextAction onDownloaded(kNoOwner, keep);
    co_await Functions::WWWUtility::DownloadTextCR(address, onDownloaded);
    co_return text;
}

std::optional<Json::Array> Records(const Json& list) {
    if (!list.IsArray() || list.Items().size() > kMaxListLength) return std::nullopt;
    Json::Array records;
    std::ranges::copy_if(list.Items(), std::back_inserter(records), &Json::IsObject);
    if (records.empty() && !list.Items().empty()) return std::nullopt;
    return records;
}

std::optional<Json::Array> Records(std::string_view text, std::string_view key) {
    const std::optional<Json> document = text.size() <= kMaxTextSize ? Json::Parse(text) : std::nullopt;
    return document ? Records((*document)[key]) : std::nullopt;
}

std::optional<std::string> PathSegment(std::string_view name) {
    if (name.empty() || name == "." || name.find("..") != name.npos) return std::nullopt;
    return Url::Escape(name);
}

std::string FileAddress(const std::string& folder, std::string_view name, std::string_view extension) {
    const std::optional<std::string> segment = PathSegment(name);
    return segment ? fmt::format("{}{}{}", folder, *segment, extension) : std::string();
}

}  // namespace PW::ContentServer
