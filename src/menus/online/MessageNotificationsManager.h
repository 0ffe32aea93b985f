#pragma once

#include <optional>
#include <vector>

#include "framework/Singleton.h"
#include "menus/online/MessageNotificationElement.h"
#include "menus/online/SeenIds.h"

namespace PW {

/// The maker's popup messages. They are fetched at every start and wait in a queue until somebody asks for the next;
/// one whose popup has been closed never comes again.
class MessageNotificationsManager : public Singleton<MessageNotificationsManager> {
public:
    using Message = MessageNotificationElement;

    bool HasNotifications() const { return !m_queue.empty(); }
    /// Null when the queue is empty.
    const Message* GetFirstMessage() const { return m_queue.empty() ? nullptr : &m_queue.front(); }
    /// From when its pictures are asked for until its popup closes; else null.
    const Message* OpenedMessage() const;
    /// Null unless a message is in the popup.
    const Message::Page* OpenedPage() const;
    /// A message is in the popup.
    bool WithDownloadedContent() const { return m_shownId.has_value(); }

    /// The popup opens once the message's pictures are there. False when the queue is empty.
    bool ShowNextNotificationIfFound();
    static void ShowNextNotificationIfFoundAfterTime(float time);
    engine::Routine DownloadTexturesAndShowAfterwards(Message message);
    void ShowNotificationWithMessage(const Message& message);
    /// Stores the message in the popup as seen, and lets go of its pictures.
    void UpdateAndCleanMessageNotificationsData();

private:
    void OnStart() override;
    engine::Routine FetchCR();
    void OnRemoteFound(std::string_view text);
    /// Asked when a message is to show rather than when it arrives, since its captions may be among the news' texts.
    void LeaveOutMessagesWithoutTexts();

    std::vector<Message> m_queue;
    SeenIds m_readIds{"popups.data"};
    std::optional<int> m_shownId;
    engine::RoutineHandle m_loadingPictures;
};

/// Asks for the next message a while after its scene has opened.
class MessageNotificationsLauncher : public engine::Component {
public:
    float delay = 2.0f;

    static void Describe(engine::Schema<MessageNotificationsLauncher>& schema);

private:
    void OnStart() override { MessageNotificationsManager::ShowNextNotificationIfFoundAfterTime(delay); }
};

}  // namespace PW
