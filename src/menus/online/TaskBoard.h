#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"

/// The task-board service that lists the maker's other apps. Its address, board, key and token are the `taskBoard`
/// settings. Key and token are part of every address, so only the part before them and no reply may reach the log.
namespace PW::TaskBoard {

/// A list or card (id, name), an attachment (url) or a checklist (checkItems, each with a name).
struct Item {
    std::string id;
    std::string url;
    std::string name;
    std::vector<Item> checkItems;
};

/// Nothing when the request failed or its answer is refused, which the log says with the reason.
using Reply = std::optional<std::vector<Item>>;

bool IsConfigured();

engine::Task<Reply> Lists();
engine::Task<Reply> Cards(const Item& list);
engine::Task<Reply> Attachments(const Item& card);
engine::Task<Reply> Checklists(const Item& card);

}  // namespace PW::TaskBoard
