/*
 * Fetches the popup messages at the start, queues those that are in range and unread, and shows
 * them one at a time on request. A request starts the download of the front message's pictures,
 * and the popup opens when that routine is through. m_shownId then marks the message until the
 * popup's close signal stores its id as read and takes it out of the queue. The message stays in
 * m_queue while it is shown, which is how OpenedMessage can still find it.
 */
#include "menus/online/MessageNotificationsManager.h"

#include "assets/web/WWWUtility.h"
#include "engine/core/Core.h"
#include "framework/constants/Urls.h"
#include "menus/online/ContentServer.h"
#include "ui/UIManager.h"
#include "ui/popup/PopupPanel.h"

using namespace engine;

ENGINE_TYPE(PW::MessageNotificationsManager);
ENGINE_TYPE(PW::MessageNotificationsLauncher);

namespace PW {
namespace {

namespace RemoteUrls = Constants::RemoteUrls;

void Trace(std::string_view what, std::string_view detail = {}) {
    Log::Info("Network", "Popup {}{}", what, detail);
}

}  // namespace

// While pictures load, the message being prepared is the front one. Afterwards it is found by id;
// an empty m_shownId equals no id, so the result is null. The pointer leads into m_queue and is
// good only until the queue changes.
auto MessageNotificationsManager::OpenedMessage() const -> const Message* {
    if (m_loadingPictures.IsRunning()) return GetFirstMessage();
    const auto shown =
        std::ranges::find_if(m_queue, [this](const Message& message) { return message.uniqueId == m_shownId; });
    return shown == m_queue.end() ? nullptr : &*shown;
}

auto MessageNotificationsManager::OpenedPage() const -> const Message::Page* {
    const PopupPanelTools* popup = UIManager::PopupTools();
    return popup && m_shownId ? popup->PopupPanel()->OpenedPage() : nullptr;
}

bool MessageNotificationsManager::ShowNextNotificationIfFound() {
    // Not done during a download, since it could take away the front message that the running
    // routine is preparing.
    if (!m_loadingPictures.IsRunning()) LeaveOutMessagesWithoutTexts();
    if (!HasNotifications()) return false;
    Trace("Getting First Message found");
    // A request during a download starts no second one but still answers true. The routine
    // receives its own copy of the message, because the queue may change while it waits.
    if (!m_loadingPictures.IsRunning()) m_loadingPictures = Start(DownloadTexturesAndShowAfterwards(m_queue.front()));
    return true;
}

void MessageNotificationsManager::ShowNextNotificationIfFoundAfterTime(float time) {
    // Without an instance nothing is scheduled.
    if (auto* manager = Instance()) manager->After(time, &MessageNotificationsManager::ShowNextNotificationIfFound);
}

void MessageNotificationsManager::ShowNotificationWithMessage(const Message& message) {
    PopupPanelTools* popup = UIManager::PopupTools();
    // m_shownId stays unset here and the message stays in the queue, so a later request can try it
    // again.
    if (!popup) return;
    popup->OpenNotificationMessagePanel(message);
    m_shownId = message.uniqueId;

    Signal<>& onClosed = popup->PopupPanel()->onClosed;
    // Removing the earlier connection first keeps the handler from running twice per close when
    // the same panel shows several messages.
    onClosed.RemoveAll(this);
    onClosed.Add(this, &MessageNotificationsManager::UpdateAndCleanMessageNotificationsData);
}

void MessageNotificationsManager::UpdateAndCleanMessageNotificationsData() {
    // The id is cleared as it is taken, so a second close signal finds none and returns without
    // saving again.
    const std::optional<int> shownId = std::exchange(m_shownId, std::nullopt);
    if (!shownId) return;
    const int id = *shownId;
    Trace("serializing ids - ", std::to_string(id));
    m_readIds.Add(id);
    m_readIds.Save();
    // Takes out every queued message with this id, duplicates included.
    std::erase_if(m_queue, [id](const Message& message) { return message.uniqueId == id; });
    if (PopupPanelTools* popup = UIManager::PopupTools()) popup->NullifyDownloadedNotificationImage();
}

void MessageNotificationsManager::LeaveOutMessagesWithoutTexts() {
    std::erase_if(m_queue, [](const Message& message) {
        const std::string caption = message.MissingCaption();
        if (!caption.empty())
            Log::Warning("The message {} of id {} is left out: its caption {} is not among the texts", message.code,
                         message.uniqueId, caption);
        return !caption.empty();
    });
}

void MessageNotificationsManager::OnStart() {
    Start(FetchCR());
}

Routine MessageNotificationsManager::FetchCR() {
    Trace("start");
    Trace("path:", RemoteUrls::Popups());
    // On failure the queue stays empty, so requests answer false; the fetch is not repeated before
    // the next start.
    const auto text = co_await ContentServer::Fetch(RemoteUrls::Popups());
    text ? OnRemoteFound(*text) : Trace("Could not deserialize remote json");
}

void MessageNotificationsManager::OnRemoteFound(std::string_view text) {
    Trace("deserializing remote popups json data");
    std::string fault;
    // Records that fail CheckFields are already left out of the result, so FromJson below meets
    // only checked ones. The read ids have to be loaded before the loop, which asks them about
    // each message.
    const std::optional<Json::Array> records = ContentServer::Records(text, "Elements", Message::CheckFields, &fault);
    if (!records) {
        ContentServer::ReportRefusal(RemoteUrls::Popups(), fault);
        return Trace("could not deserialize remote json data!");
    }
    Trace("message container was properly initi");
    // Every first start is without the file of read ids, so its absence is news of nothing gone wrong.
    Trace(m_readIds.Load() ? "local ids found" : "no local ids yet");

    for (const Json& record : *records) {
        Message message = Message::FromJson(record);
        if (message.pages.empty() || !message.IsInRange()) {
            Trace("Message not in range found. Removing -> ", message.code);
        } else if (m_readIds.Contains(message.uniqueId)) {
            Trace("removing already read element - ", message.code);
        } else {
            // Messages keep the server's order, and the first one accepted is the first to show.
            m_queue.push_back(std::move(message));
        }
    }
}

Routine MessageNotificationsManager::DownloadTexturesAndShowAfterwards(Message message) {
    for (Message::Page& page : message.pages) {
        const std::string address = ContentServer::FileAddress(RemoteUrls::PopupThumbnails(), page.PictureName());
        // The reference to the page stays valid across the wait because the message is a
        // parameter, which lives in the coroutine's own frame. Pictures are fetched one after
        // another; a page with an empty address is passed over and the popup opens all the same.
        const Functions::WWWUtility::TextureAction keep(this, [&page](auto& picture) { page.imageTexture = picture; });
        if (!address.empty()) co_await Functions::WWWUtility::DownloadTextureCR(address, keep);
    }
    ShowNotificationWithMessage(message);
}

void MessageNotificationsLauncher::Describe(Schema<MessageNotificationsLauncher>& schema) {
    schema.Field("delay", &MessageNotificationsLauncher::delay);
}

}  // namespace PW
