#pragma once

#include <string_view>

#include "engine/platform/Files.h"

/// What is said of writes that fail for a reason that they all share.
namespace engine::Files {

/// What this run has told of failed writes.
struct WriteNotices {
    bool isDiskFullTold = false;
    bool isSizeLimitTold = false;
};

/// Every writer's report of a write that failed for a reason that all writes share, which would otherwise fill the log
/// with one line for each file: said once a run, in words for whoever looks after the device. A full disk is said as
/// "The disk is full, so " + `unsaved` and that nothing else is saved either, and a limit on the size of files that
/// the system sets for the run alike; a data folder that the run only reads was said at the start. For a failure that
/// `WriteError::IsShared`. From the main thread.
void TellShared(const WriteError& error, std::string_view unsaved);

}  // namespace engine::Files
