/*
 * Asks a web service for lists, cards, attachments or checklists and turns the JSON answer into
 * items. The four public requests differ only in the path parts they hand to SendRequest, which
 * builds the address, waits for the answer, has the records checked and then converts them. A
 * failure at any of these steps goes through Refuse, so a caller gets nothing rather than a
 * partial result.
 */
#include "menus/online/TaskBoard.h"

#include "engine/content/Settings.h"
#include "engine/core/Core.h"
#include "engine/net/Url.h"
#include "engine/net/WebRequest.h"
#include "menus/online/ContentServer.h"

using namespace engine;

namespace PW::TaskBoard {
namespace {

std::string Setting(const std::string& name) {
    return Settings::String("taskBoard." + name);
}

// Reads the fields without checking them, so the records must have passed CheckItem first. The
// recursion ends at records whose checkItems are empty.
std::vector<Item> ReadItems(const Json::Array& records) {
    std::vector<Item> items;
    for (const Json& record : records) {
        items.push_back({record["id"].AsString(), record["url"].AsString(), record["name"].AsString(),
                         ReadItems(record["checkItems"].Items())});
    }
    return items;
}

// Hands itself on for the nested records, so checkItems at every depth meet the same rules.
void CheckItem(ContentServer::RecordCheck& item) {
    item.Text("id").Text("url").Text("name").Records("checkItems", CheckItem);
}

Reply Refuse(std::string_view reason) {
    Log::Info("Network", "{}. Fetching the board information failed, and the download ends.", reason);
    return std::nullopt;
}

// The strings are taken by value because the coroutine goes on after the call has returned: a
// reference to a temporary, such as the one Setting returns, could dangle after the wait. The base
// address needs its own closing slash, since kind "list", id "42" and wanted "cards" simply append
// "list/42/cards/".
Task<Reply> SendRequest(std::string kind, std::string id, std::string wanted) {
    const std::optional<std::string> segment = ContentServer::PathSegment(id);
    if (!segment) co_return Refuse("An id is unusable");

    // What follows it holds the key and the token, so only this may reach the log.
    const std::string address = fmt::format("{}{}/{}/{}/", Setting("baseUrl"), kind, *segment, wanted);
    // Escaping keeps a character such as "&" inside the key or token from ending its query value
    // early.
    WebRequest request(
        fmt::format("{}?url&key={}&Token={}", address, Url::Escape(Setting("key")), Url::Escape(Setting("token"))));
    co_await request.Send();
    if (!request.Succeeded()) co_return Refuse(fmt::format("The request to {} failed: {}", address, request.Error()));

    std::string fault;
    const std::optional<Json::Array> records = ContentServer::Records(request.Body(), "", CheckItem, &fault);
    if (!records) co_return Refuse(fmt::format("The text at {} is refused: {}", address, fault));
    co_return ReadItems(*records);
}

}  // namespace

bool IsConfigured() {
    return !Setting("baseUrl").empty() && !Setting("boardId").empty();
}

Task<Reply> Lists() {
    return SendRequest("board", Setting("boardId"), "lists");
}

Task<Reply> Cards(const Item& list) {
    return SendRequest("list", list.id, "cards");
}

Task<Reply> Attachments(const Item& card) {
    return SendRequest("cards", card.id, "attachments");
}

Task<Reply> Checklists(const Item& card) {
    return SendRequest("cards", card.id, "checklists");
}

}  // namespace PW::TaskBoard
