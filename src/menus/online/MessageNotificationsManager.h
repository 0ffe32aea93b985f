#pragma once

#include "framework/Singleton.h"

namespace PW {

/// The maker's popup messages, from the content server.
class MessageNotificationsManager : public Singleton<MessageNotificationsManager> {};

}  // namespace PW
