#include "engine/platform/WriteNotices.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Service.h"

namespace engine::Files {

void TellShared(const WriteError& error, std::string_view unsaved) {
    if (!error.isDiskFull || std::exchange(Service<WriteNotices>().isDiskFullTold, true)) return;
    Log::Warning("The disk is full, so {}, and nothing else is saved either until there is room on it", unsaved);
}

}  // namespace engine::Files
