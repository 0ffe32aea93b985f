#pragma once

#include "framework/Singleton.h"

namespace PW {

/// The maker's news, from the content server.
class NewsManager : public Singleton<NewsManager> {};

}  // namespace PW
