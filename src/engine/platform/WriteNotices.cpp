/*
 * Reports a cause that all failing writes share at most once per run, by keeping a told flag for
 * each cause in a service.
 */
#include "engine/platform/WriteNotices.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Service.h"

namespace engine::Files {

void TellShared(const WriteError& error, std::string_view unsaved) {
    WriteNotices& told = Service<WriteNotices>();
    // The cause is tested before the flag is exchanged, so a failure for another reason does not
    // use up the single warning.
    if (error.isDiskFull && !std::exchange(told.isDiskFullTold, true)) {
        Log::Warning("The disk is full, so {}, and nothing else is saved either until there is room on it", unsaved);
    }
    if (error.isPastSizeLimit && !std::exchange(told.isSizeLimitTold, true)) {
        Log::Warning(
            "The system limits the size of the files that the game writes, so {}, and nothing larger is saved "
            "either",
            unsaved);
    }
}

}  // namespace engine::Files
